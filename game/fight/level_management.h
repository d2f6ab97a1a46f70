#pragma once
// The fight scene's look and start: applies the level's environment theme (water colour,
// scenery, sky, road) and turns the frame's start signals into the scene's designer-bound start
// events. It is the only listener of those signals, so the fight scene must hold one, enabled,
// before the frame's start step runs.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace game {

struct LevelManagementFields {
  std::vector<glm::vec4> _waterColors;  // by theme
  engine::Ref<engine::MeshRenderer> _water;
  std::vector<engine::Ref<engine::Renderer>> roads;          // the course's road renderers
  std::vector<std::shared_ptr<engine::Material>> skybox;     // by theme
  std::vector<std::shared_ptr<engine::Material>> road;       // by theme
  std::vector<engine::Ref<engine::GameObject>> environment;  // by theme; all start inactive
  engine::EventList<> _start;                                // the run begins
  engine::EventList<> _Tutorial;                             // the fight begins without a run
  std::vector<engine::Ref<engine::GameObject>> hideBackground;
  std::vector<engine::Ref<engine::GameObject>> hideUI;
};

class LevelManagement : public engine::Behaviour<LevelManagement>, public LevelManagementFields {
 public:
  using Fields = LevelManagementFields;
  static constexpr int kThemeCount = 4;

  // The theme of a 0-based level index: 0 up to 1, 1 for 2 to 6, then blocks of four levels
  // cycling 2, 3, 0, 1 ... up to 46, and 0 from 47 on.
  [[nodiscard]] static int ThemeForLevel(int levelIndex);

  // Subscribes to the frame's five start signals; OnDisable leaves them.
  void OnEnable() override;
  void OnDisable() override;

  // Applies the theme of the level; a theme entry the designer left out is skipped.
  void EnvironmentChange(int levelIndex);
  void StartWithoutRun() { _Tutorial.Invoke(); }
  void StartRun() { _start.Invoke(); }
  void RemoveUI();
  void RemoveBackground();
  // The last road renderer whose object is active in the hierarchy, or null.
  [[nodiscard]] engine::Renderer* ActiveChecker() const;

  // Whether every theme-indexed table holds a theme for each of the four themes; messages on
  // stderr name what is short. Called by the scene builder.
  bool CheckDesign() const;
};

}  // namespace game
