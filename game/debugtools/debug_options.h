#pragma once
// The options the debug panel shows: every tester's switch of the game, grouped under its
// category, in panel order. The options read and write the current scene's game controller
// (its mirrors and the preset record that carries them to the next scene) and the test
// opponent; in a scene without a controller they read its defaults and change nothing.
//
// One options object sits in every scene; it adds its options to the panel when it is enabled
// and takes them away when it goes.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/debugpanel/debug_panel.h"
#include "game/body/body_types.h"
#include "game/debugtools/core_options.h"

namespace game {

struct DebugOptionsFields {
  engine::Ref<engine::GameObject> fpsLabel;  // optional; shown while Test is on
  std::string workshopScene = "Workshop";    // the developers' scene the panel opens
};

class DebugOptions : public engine::Behaviour<DebugOptions>, public DebugOptionsFields {
 public:
  using Fields = DebugOptionsFields;

  // The level the "Level" buttons load (shown 1-based, as the map labels its points).
  int level = 0;
  // Raised after every setter with the option's name ("TestTest" ...).
  engine::Event<const std::string&> PropertyChanged;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // ---- The setters (the panel calls them; tests may too) ----
  void SetTestTest(bool value);
  // Enumerations by number; a number outside the enumeration is ignored.
  void SetEnemySize(int value);
  void SetEnemyPart(BodyType part, int animal);
  void SetFullMutant(bool value);
  void SetAds(bool value);
  void SetCoin(int value);
  void SetLevelLevelID(int value);
  void SetToolsUnlockAllPotion(bool value);
  void SetToolsRemoveBackground(bool value);
  void SetToolsRemoveUI(bool value);
  void SetToolsRemoveIcons(bool value);
  void SetToolsColorBackgroundRGB(const std::string& value);
  void SetColorBackgroundTop(const std::string& value);
  void SetColorBackgroundBottom(const std::string& value);
  void SetVertical(float value);
  void SetBackgroundType(int value);

  // ---- Buttons ----
  void DeleteAllPrefs();
  // Hides the panel, stores "level" as the chosen level - 1 (at least 0) and leaves the scene
  // as after a win.
  void LoadLevel();
  // Hides the panel and reloads the scene.
  void RestartLevel();
  // Hides the panel and opens the developers' workshop scene.
  void OpenWorkshop();

  // The option names of one part's opponent choice ("EnemyHeadPart" ...).
  [[nodiscard]] static const char* EnemyPartOption(BodyType part);
  // The 24 animal names, by number, as the panel's choices.
  [[nodiscard]] static std::vector<std::string> AnimalNames();

 private:
  void Register(engine::DebugPanel& panel);
  void Changed(const std::string& name);

  engine::DebugGroupId group_ = 0;
};

}  // namespace game
