#pragma once
// The settings panel: a close button and the vibration toggle, which switches the haptics on and
// off (and at creation applies the stored setting). The music slider is shown but left
// unconnected, as designed: nothing in the game plays music yet.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace game {

struct SettingsUIFields {
  engine::Ref<engine::GameObject> uiCanvas;  // the panel
  engine::Ref<engine::Button> uiCloseButton;
  engine::Ref<engine::Toggle> uiVibrationToggle;
  engine::Ref<engine::Slider> uiMusicSlider;
};

class SettingsUI : public engine::Behaviour<SettingsUI>, public SettingsUIFields {
 public:
  using Fields = SettingsUIFields;

  // Connects the close button, closes the panel, shows the vibration setting on the toggle and
  // connects the toggle. The connections name this component, so they end with it.
  void Awake() override;

  // Bound in the scene to the settings button.
  void Open();
  void Close();

  void OnVibrationToggled(bool on);
  // Sets the music volume from the slider; not connected to it.
  void OnMusicVolumeChanged(float value);
};

}  // namespace game
