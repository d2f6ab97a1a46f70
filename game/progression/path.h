#pragma once
// The map of levels: the designer's sprite-shape path, whose control points are the level
// points in level order (point i is the 0-based level index i, labelled i + 1). Each enabling
// builds the map: the numbered points, the walked look of the segments already walked, every
// boss point's larger look with its stand and connector, the bosses near the current point
// (silhouettes ahead, revealed behind), the scenery block and the collection book's button.
// The live map publishes itself in Instance for the token and the camera.
//
// Saved values read: "level" (the next level to play) and "LastLevel" (the level just played
// as of the last map visit); the map writes neither (the token does).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/spline/sprite_shape.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_records.h"

namespace game::Progression {

struct PathFields {
  engine::Ref<engine::SpriteShapeController> shapeController;  // the path
  engine::Ref<engine::GameObject> point;   // level point template: renderer, particles, label child
  engine::Ref<engine::GameObject> circle;  // boss stand template
  std::shared_ptr<const engine::SpriteShapeProfile> circlePoint;  // the connector's look
  std::vector<std::shared_ptr<engine::Material>> bossMaterial;
  std::vector<engine::Ref<BodyData>> enemiesDataByIndex;  // by boss number
  std::vector<bool> isEnemyInstantiated;                  // by boss number
  engine::Ref<engine::GameObject> Dummies;                // parent of the placed bosses
  engine::Ref<engine::GameObject> environment;            // the scenery block
  float minReach = -4.0f;  // world z relative to the current point: the boss window
  float maxReach = 12.0f;
  engine::Ref<engine::GameObject> _pokedex;
  engine::Ref<engine::GameObject> _tapIntro;
  engine::Ref<engine::GameObject> _swipeIntro;
  engine::Ref<engine::GameObject> _upgradeIntro;
  bool test = false;
  int testLevel = 0;      // replaces saved "level" + 1
  int testLastLevel = 0;  // replaces saved "LastLevel" + 2
};

class Path : public engine::Behaviour<Path>, public PathFields {
 public:
  using Fields = PathFields;

  // The live map; null when none.
  static inline engine::Ref<Path> Instance;

  // The map's designer numbers.
  static constexpr int kWalkedVariant = 1;  // the profile variant of a walked segment
  static constexpr float kBossScale = 1.2f;
  static constexpr float kStandSide = 1.5f;
  static constexpr float kSecondEnvironmentZ = 50.0f;
  static constexpr float kSecondEnvironmentFrom = 42.0f;  // current z from which block one moves

  // A level point index is a boss point (the boss-level test).
  [[nodiscard]] static bool IsBossPoint(int i) { return i >= 0 && i % 4 == 2; }
  // Its boss number: 0 for point 2, 1 for point 6...
  [[nodiscard]] static int BossNumber(int i) { return (i - 2) / 4; }
  // How many boss points a path of `points` points holds.
  [[nodiscard]] static int BossCount(int points) { return points > 2 ? (points - 3) / 4 + 1 : 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The value clamped to the path's points [0, 51].
  [[nodiscard]] static int PathClamp(int value);
  // The value clamped to the points this map holds (0 for an unbuilt map).
  [[nodiscard]] int ClampPoint(int value) const;
  // Places boss k as a silhouette, once, without making it nextOpponent.
  void EnemyInstantiateByIndex(int k);
  // Adds the second scenery block once (the camera calls it past its reach).
  void SecondEnvironment(bool instantiate);

  // The boss placed for level point `i`, or null (not a boss point, or not placed).
  [[nodiscard]] BodyDataController* BossAt(int i) const;
  // The number of level points built.
  [[nodiscard]] int pointCount() const { return static_cast<int>(_splinePos.size()); }

  // Run-time state, read by the token and the camera.
  int _Level = 0;
  int _LastLevel = 0;
  int level = 0;
  int lastLevel = 0;
  std::vector<glm::vec3> _splinePos;
  std::vector<engine::Ref<engine::GameObject>> points;
  std::vector<glm::vec3> circlesPos;
  std::vector<engine::Ref<engine::GameObject>> circles;
  std::vector<glm::vec3> enemiesDataPositionByindex;
  engine::Ref<engine::GameObject> nextOpponent;  // the boss the token faces (its object)
  engine::Ref<engine::GameObject> enemy;
  float bottom = 0.0f;
  float current = 0.0f;
  float top = 0.0f;
  bool secondEnv = false;

 private:
  void ReadSavedValues();
  void ShowBookButton() const;
  void BuildPoint(int i, engine::Transform& path);
  void BuildBossPoint(int i, engine::GameObject& pointObject);
  void AddConnector(int i, int k);
  void PlaceBosses();
  BodyDataController* PlaceBoss(int k);
  void PlaceEnvironment();
  void CheckDesignerTables(int bosses);

  std::vector<engine::Ref<BodyDataController>> placed_;  // by boss number
};

}  // namespace game::Progression
