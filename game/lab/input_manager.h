#pragma once
// The laboratory's owner of the input mode (InputType), and of the interactable state of the
// fight button and the weapon button.
//
// Modes: the scene starts in SLIDE; a filled syringe turns it to INJECTION; an accepted release
// on a body part turns it to NONE (written by the tip sensor) until the morph has ended; the
// tournament bracket and the hints' freeze switch it from outside.
//
// A scene singleton whose own creation step replaces the base one: it registers at the first
// Instance() look-up.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/singleton.h"
#include "game/lab/input_type.h"

namespace game {

struct InputManagerFields {
  // Its integer value, taken as a float, is the reach of the tap's ray; it filters nothing.
  engine::LayerMask howerMask{1000u};
  float offset = 0.5f;                        // drop threshold of a held tap, world units along x
  engine::Ref<engine::ScrollView> _scroller;  // the shelf's carousel; its elements are the slots
  engine::Ref<engine::Button> _button;        // the fight button
  engine::Ref<engine::Button> _weapon;        // the weapon button
  engine::Ref<engine::GameObject> swipe;      // the hints' swipe hint
};

class InputManager : public Singleton<InputManager>, public InputManagerFields {
 public:
  using Fields = InputManagerFields;

  // Raised by nothing the laboratory runs; kept for liquid shaders that may listen.
  static inline engine::Event<float> Wobble;

  // The mode of the scene's instance; NONE without one. Read every frame by the syringe.
  [[nodiscard]] static InputType Type();
  // SLIDE first clears isSelected, switches the shelf's touch handling on and makes the weapon
  // button interactable; then the mode is stored.
  void SetType(InputType type);
  [[nodiscard]] InputType type() const { return _type; }

  // The fight button's interactable flag.
  void BtnEnabled();
  void BtnDisabled();

  // Takes the main camera; replaces the base creation step.
  void Awake() override;
  void Start() override;

  // A potion sequence has started; taps are ignored until the mode is next set to SLIDE.
  bool isSelected = false;

 private:
  // The weapon button, only while its object is active in the hierarchy.
  void WeaponEnabled();
  void WeaponDisabled();
  void SetWeaponInteractable(bool on);
  // An uncalled slosh source for potion shaders: raises Wobble with a remapped sine.
  void WobblePotionShader();

  InputType _type = InputType::NONE;
  engine::Ref<engine::Camera> _camera;

  float amplitude = 1.0f;
  float omega = 1.0f;
  float low = 0.0f;
  float max = 1.0f;
  float low1 = 0.0f;
  float max1 = 1.0f;
  float index = 0.0f;
};

}  // namespace game
