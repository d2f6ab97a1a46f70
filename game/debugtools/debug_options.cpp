/*
 * Puts the debug options into the engine's debug panel and passes each edit on to the running
 * game. Enabling the component registers one group of options and disabling it removes that group.
 * The panel shows values through getters that read the game's current state, and an edit goes
 * through a setter here, which hands the value to the scene's controller or the enemy's part
 * setter and then announces the option by name. The level number is the exception: it is kept on
 * this object until the load button uses it. Each option's name ties its registration to its
 * announcement, so the two strings must stay the same.
 */
#include "game/debugtools/debug_options.h"

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/debugtools/enemy_mutant_setter.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

// Must match the number of values in the enum, because the setters check against it before casting
// an int. With 3, the values 0 to 2 pass and 3 is refused.
constexpr int kEnemySizeCount = 3;
constexpr int kBackgroundTypeCount = 3;
// Vertical, the sky's gradient height, moves in steps of 10.
constexpr engine::DebugRange kVerticalRange{-100000.0, 100000.0, 10.0};
// The upper end of 1e9 still fits the 32-bit int that the coin setter takes.
constexpr engine::DebugRange kCoinRange{0.0, 1e9, 100.0};
constexpr engine::DebugRange kLevelRange{0.0, 10000.0, 1.0};

// The options act on the current scene's controller; the boot and map scenes have none.
template <class F>
void WithController(F&& act) {
  // Without a controller the action is dropped, not kept for the next scene, and the calling
  // setter still goes on to announce the option.
  if (GameController* c = GameController::Instance()) act(*c);
}

// Looked up again for each use rather than stored, and null when there is no current world, so
// callers test the result.
engine::DebugPanel* Panel() {
  engine::World* world = engine::World::TryCurrent();
  return world != nullptr ? &world->Service<engine::DebugPanel>() : nullptr;
}

}  // namespace

// Gives both the name registered for a part and the name announced after a change. LEGS shares the
// last return with any value outside the enum.
const char* DebugOptions::EnemyPartOption(BodyType part) {
  switch (part) {
    case BodyType::HEAD:
      return "EnemyHeadPart";
    case BodyType::BODY:
      return "EnemyBodyPart";
    case BodyType::ARMS:
      return "EnemyArmsPart";
    case BodyType::LEGS:
      break;
  }
  return "EnemyLegsPart";
}

// The position in this list is the number the panel hands back, and SetEnemyPart uses it as the
// index into _MutationsData. Choosing row 2, shown as AnimalAt(2), reads _MutationsData[2], so
// both must keep the same order.
std::vector<std::string> DebugOptions::AnimalNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kMutatedPartsCount; ++i) names.emplace_back(ToString(AnimalAt(i)));
  return names;
}

// ---- Registration ------------------------------------------------------------------------

void DebugOptions::OnEnable() {
  if (engine::DebugPanel* panel = Panel()) Register(*panel);
}

void DebugOptions::OnDisable() {
  // Zero means nothing is registered, which makes a repeated call harmless. The group has to go
  // when the component is disabled because its callbacks hold this object's pointer.
  if (group_ == 0) return;
  if (engine::DebugPanel* panel = Panel()) panel->RemoveGroup(group_);
  group_ = 0;
}

void DebugOptions::Update() {
  if (engine::GameObject* label = fpsLabel.Get()) {
    const bool shown = GameController::Test();
    // Compared first, so SetActive runs only when the test flag has changed and not on each frame.
    if (label->activeSelf() != shown) label->SetActive(shown);
  }
}

void DebugOptions::Register(engine::DebugPanel& panel) {
  // Registering again replaces the old group, so the options never appear twice.
  if (group_ != 0) panel.RemoveGroup(group_);
  group_ = panel.AddGroup();
  const engine::DebugGroupId g = group_;
  panel.AddBool(
      g, "Test", "TestTest", [] { return GameController::Test(); },
      [this](bool v) { SetTestTest(v); });
  panel.AddChoice(
      g, "Enemy status", "EnemySize", {"MEDIUM", "SMALL", "BIG"},
      [] { return static_cast<int>(GameController::EnemySize()); },
      [this](int v) { SetEnemySize(v); });
  for (int i = 0; i < kBodyTypeCount; ++i) {
    // A fresh copy for each turn of the loop, captured by value, because the callbacks run long
    // after the loop has ended.
    const auto part = static_cast<BodyType>(i);
    panel.AddChoice(
        g, "Enemy", EnemyPartOption(part), AnimalNames(),
        [part] {
          const EnemyMutantSetter* setter = EnemyMutantSetter::Instance();
          // Scenes without an enemy setter show the first animal in the list.
          return setter != nullptr ? Index(setter->Shown(part)) : 0;
        },
        [this, part](int v) { SetEnemyPart(part, v); });
  }
  panel.AddBool(
      g, "Tools", "FullMutant", [] { return GameController::FullMutant(); },
      [this](bool v) { SetFullMutant(v); });
  panel.AddBool(
      g, "Tools", "Ads", [] { return GameController::Ads(); }, [this](bool v) { SetAds(v); });
  panel.AddInt(
      g, "Setup", "Coin", [] { return GameController::Coin(); }, [this](int v) { SetCoin(v); },
      kCoinRange);
  panel.AddButton(g, "Setup", "DeleteAllPrefs", [this] { DeleteAllPrefs(); });
  panel.AddInt(
      g, "Level", "LevelLevelID", [this] { return level; }, [this](int v) { SetLevelLevelID(v); },
      kLevelRange);
  panel.AddButton(g, "Level", "LoadLevel", [this] { LoadLevel(); });
  panel.AddButton(g, "Level", "RestartLevel", [this] { RestartLevel(); });
  panel.AddBool(
      g, "Tools", "ToolsUnlockAllPotion", [] { return GameController::UnlockAllPotions(); },
      [this](bool v) { SetToolsUnlockAllPotion(v); });
  panel.AddBool(
      g, "Tools", "ToolsRemoveBackground", [] { return GameController::RemoveBackground(); },
      [this](bool v) { SetToolsRemoveBackground(v); });
  panel.AddBool(
      g, "Tools", "ToolsRemoveUI", [] { return GameController::RemoveUI(); },
      [this](bool v) { SetToolsRemoveUI(v); });
  panel.AddBool(
      g, "Tools", "ToolsRemoveIcons", [] { return GameController::RemoveIcon(); },
      [this](bool v) { SetToolsRemoveIcons(v); });
  panel.AddButton(g, "Tools", "OpenWorkshop", [this] { OpenWorkshop(); });
  panel.AddText(
      g, "Tools", "ToolsColorBackgroundRGB", [] { return GameController::ColorRGB(); },
      [this](std::string v) { SetToolsColorBackgroundRGB(v); });
  panel.AddText(
      g, "Background - Fight", "ColorBackgroundTop",
      [] { return GameController::ColorBackgroundTop(); },
      [this](std::string v) { SetColorBackgroundTop(v); });
  panel.AddText(
      g, "Background - Fight", "ColorBackgroundBottom",
      [] { return GameController::ColorBackgroundBottom(); },
      [this](std::string v) { SetColorBackgroundBottom(v); });
  panel.AddFloat(
      g, "Background - Fight", "Vertical", [] { return GameController::ColorTop(); },
      [this](float v) { SetVertical(v); }, kVerticalRange);
  panel.AddChoice(
      g, "Background - Fight", "BackgroundType", {"BACK_1", "BACK_2", "BACK_3"},
      [] { return static_cast<int>(GameController::BackgroundType()); },
      [this](int v) { SetBackgroundType(v); });
}

// Called after the new value has been handed over, so a listener that reads it back sees the
// change. The panel hears first, then the subscribers of PropertyChanged.
void DebugOptions::Changed(const std::string& name) {
  if (engine::DebugPanel* panel = Panel()) panel->NotifyPropertyChanged(name);
  PropertyChanged.Raise(name);
}

// ---- Setters -----------------------------------------------------------------------------

void DebugOptions::SetTestTest(bool value) {
  WithController([&](GameController& c) { c.SetTest(value); });
  Changed("TestTest");
}

void DebugOptions::SetEnemySize(int value) {
  if (value < 0 || value >= kEnemySizeCount) return;
  WithController([&](GameController& c) { c.SetEnemySize(static_cast<game::EnemySize>(value)); });
  Changed("EnemySize");
}

void DebugOptions::SetEnemyPart(BodyType part, int animal) {
  // Both numbers become array indices below, so a bad one returns before anything is read or
  // announced.
  if (!IsBodyType(part) || animal < 0 || animal >= kMutatedPartsCount) return;
  EnemyMutantSetter* setter = EnemyMutantSetter::Instance();
  const GameController* c = GameController::Instance();
  // The controller holds the table of parts and the setter puts one on the enemy, so both are
  // needed. The animal picks the row and the body part the entry within it.
  if (setter != nullptr && c != nullptr)
    setter->SetMutantPart(c->_MutationsData[animal]._Parts[Index(part)].Get(), part);
  Changed(EnemyPartOption(part));
}

void DebugOptions::SetFullMutant(bool value) {
  WithController([&](GameController& c) { c.OnFullMutant(value); });
  Changed("FullMutant");
}

void DebugOptions::SetAds(bool value) {
  WithController([&](GameController& c) { c.SetAds(value); });
  Changed("Ads");
}

void DebugOptions::SetCoin(int value) {
  WithController([&](GameController& c) { c.SetCoinValue(value); });
  Changed("Coin");
}

void DebugOptions::SetLevelLevelID(int value) {
  // Only remembers the number; no level loads until LoadLevel is pressed.
  level = value;
  Changed("LevelLevelID");
}

void DebugOptions::SetToolsUnlockAllPotion(bool value) {
  WithController([&](GameController& c) { c.SetUnlockAllPotion(value); });
  Changed("ToolsUnlockAllPotion");
}

void DebugOptions::SetToolsRemoveBackground(bool value) {
  WithController([&](GameController& c) { c.SetRemoveBackground(value); });
  Changed("ToolsRemoveBackground");
}

void DebugOptions::SetToolsRemoveUI(bool value) {
  WithController([&](GameController& c) { c.SetRemoveUI(value); });
  Changed("ToolsRemoveUI");
}

void DebugOptions::SetToolsRemoveIcons(bool value) {
  WithController([&](GameController& c) { c.SetRemoveIcon(value); });
  Changed("ToolsRemoveIcons");
}

void DebugOptions::SetToolsColorBackgroundRGB(const std::string& value) {
  WithController([&](GameController& c) { c.SetColorBG(value); });
  Changed("ToolsColorBackgroundRGB");
}

void DebugOptions::SetColorBackgroundTop(const std::string& value) {
  WithController([&](GameController& c) { c.SetColorBackgroundTop(value); });
  Changed("ColorBackgroundTop");
}

void DebugOptions::SetColorBackgroundBottom(const std::string& value) {
  WithController([&](GameController& c) { c.SetColorBackgroundBottom(value); });
  Changed("ColorBackgroundBottom");
}

void DebugOptions::SetVertical(float value) {
  WithController([&](GameController& c) { c.SetColorTop(value); });
  Changed("Vertical");
}

void DebugOptions::SetBackgroundType(int value) {
  // Refused values return before the cast and are not announced.
  if (value < 0 || value >= kBackgroundTypeCount) return;
  WithController(
      [&](GameController& c) { c.SetBackground(static_cast<game::BackgroundType>(value)); });
  Changed("BackgroundType");
}

// ---- Buttons -----------------------------------------------------------------------------

void DebugOptions::DeleteAllPrefs() {
  // Empties the whole store, not just what these options wrote, and reloads nothing afterwards.
  engine::Store().DeleteAll();
}

void DebugOptions::LoadLevel() {
  if (engine::DebugPanel* panel = Panel()) panel->Hide();
  WithController([&](GameController& c) {
    // The panel's number counts from one and the controller's from zero, so 5 loads index 4.
    // Refresh comes second so that it acts on the newly chosen level.
    c.LoadLevel(level - 1);
    c.Refresh();
  });
}

void DebugOptions::RestartLevel() {
  if (engine::DebugPanel* panel = Panel()) panel->Hide();
  WithController([](GameController& c) { c.Restart(); });
}

void DebugOptions::OpenWorkshop() {
  if (engine::DebugPanel* panel = Panel()) panel->Hide();
  // Goes straight to the world, so it also works in scenes without a controller.
  engine::World::Current().LoadScene(workshopScene);
}

}  // namespace game
