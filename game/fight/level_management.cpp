/*
 * Dresses the scene for a level and relays the frame's start signals. OnEnable subscribes with
 * this object as owner, and OnDisable drops the subscriptions by that same owner.
 * ChangeEnvironment brings a level index, which ThemeForLevel turns into a theme; that one number
 * then picks from each theme table through Entry. Entry gives null for an index outside its table,
 * so a short table skips its own part of the look and leaves the rest to be applied.
 */
#include "game/fight/level_management.h"

#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "game/fight/fight_data.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

// The pointer leads into the list itself, so it holds only until the list is resized.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

engine::PropertyId WaterColorId() {
  static const engine::PropertyId id = engine::Shader::PropertyToID("_WaterColor");
  return id;
}

}  // namespace

int LevelManagement::ThemeForLevel(int levelIndex) {
  if (levelIndex <= 1) return 0;
  if (levelIndex <= 6) return 1;
  // Tested before the block formula, which would also give 0 at 47, as (2 + 10) % 4, but would go
  // on to theme 1 at 51.
  if (levelIndex >= 47) return 0;
  // From 7 on, blocks of four levels: 7-10 theme 2, 11-14 theme 3, 15-18 theme 0 ...
  return (2 + (levelIndex - 7) / 4) % kThemeCount;
}

void LevelManagement::OnEnable() {
  GameController::ChangeEnvironment.Subscribe([this](int level) { EnvironmentChange(level); },
                                              this);
  GameController::StartWithoutRun.Subscribe([this] { StartWithoutRun(); }, this);
  GameController::StartRun.Subscribe([this] { StartRun(); }, this);
  GameController::RemoveUIAction.Subscribe([this] { RemoveUI(); }, this);
  GameController::RemoveBackgroundAction.Subscribe([this] { RemoveBackground(); }, this);
}

void LevelManagement::OnDisable() {
  GameController::ChangeEnvironment.UnsubscribeAll(this);
  GameController::StartWithoutRun.UnsubscribeAll(this);
  GameController::StartRun.UnsubscribeAll(this);
  GameController::RemoveUIAction.UnsubscribeAll(this);
  GameController::RemoveBackgroundAction.UnsubscribeAll(this);
}

void LevelManagement::EnvironmentChange(int levelIndex) {
  const int theme = ThemeForLevel(levelIndex);
  if (const glm::vec4* color = Entry(_waterColors, theme)) {
    if (engine::MeshRenderer* water = _water.Get()) {
      if (std::shared_ptr<engine::Material> m = water->material())
        m->SetColor(WaterColorId(), *color);
    }
  }
  // Scenery is only switched on here, which relies on the other themes' objects being inactive
  // already.
  if (const auto* scenery = Entry(environment, theme)) {
    if (engine::GameObject* object = scenery->Get()) object->SetActive(true);
  }
  if (const auto* sky = Entry(skybox, theme)) engine::RenderSettings::SetSkybox(*sky);
  const auto* roadMaterial = Entry(road, theme);
  // The search sees the roads active at this moment, so one switched on after this call keeps the
  // material it had.
  engine::Renderer* active = ActiveChecker();
  if (roadMaterial != nullptr && *roadMaterial != nullptr && active != nullptr) {
    // Every slot gets its own copy, so the theme's material asset stays as authored.
    std::vector<std::shared_ptr<engine::Material>> slots;
    // A renderer that lists no shared materials still gets one slot.
    const size_t count = std::max<size_t>(1, active->sharedMaterials.size());
    for (size_t i = 0; i < count; ++i)
      slots.push_back(std::make_shared<engine::Material>(**roadMaterial));
    active->SetMaterials(std::move(slots));
  }
}

void LevelManagement::RemoveUI() {
  for (const auto& object : hideUI)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void LevelManagement::RemoveBackground() {
  for (const auto& object : hideBackground)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

engine::Renderer* LevelManagement::ActiveChecker() const {
  engine::Renderer* found = nullptr;
  for (const auto& r : roads) {
    engine::Renderer* renderer = r.Get();
    if (renderer != nullptr && renderer->gameObject().activeInHierarchy()) found = renderer;
  }
  return found;
}

bool LevelManagement::CheckDesign() const {
  const auto need = static_cast<size_t>(kThemeCount);
  bool ok = CheckTableSize("LevelManagement", "_waterColors", _waterColors.size(), need);
  // The check stands to the left of "&& ok", so it runs and reports even when an earlier table was
  // short.
  ok = CheckTableSize("LevelManagement", "skybox", skybox.size(), need) && ok;
  ok = CheckTableSize("LevelManagement", "road", road.size(), need) && ok;
  ok = CheckTableSize("LevelManagement", "environment", environment.size(), need) && ok;
  return ok;
}

}  // namespace game
