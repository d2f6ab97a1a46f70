/*
 * Builds the level map from the spline's control points. OnEnable reads the saved progress, sizes
 * the per-point and per-boss tables, builds the points in order, and then places bosses and
 * scenery, which need the positions and the `current` depth found before. Boss tables are indexed
 * by boss number, level tables by point index. The depths `bottom`, `current` and `top` are shared
 * with the camera scroller, which later asks for the second scenery block.
 */
#include "game/progression/path.h"

#include <algorithm>
#include <iostream>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "game/frame/dvr.h"
#include "game/frame/on_launch.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/progression/point.h"

namespace game::Progression {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
constexpr int kLastPathPoint = 51;
constexpr float kBossBodyScale = 1.8f;
constexpr const char* kBossIdleState = "OrcIdle";

}  // namespace

void Path::Awake() {
  Instance = this;
  if (OnLaunch::isInstanceAlive()) enemy = OnLaunch::Instance()->GetChararacter();
}

void Path::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

int Path::PathClamp(int value) {
  return std::clamp(value, 0, kLastPathPoint);
}

int Path::ClampPoint(int value) const {
  // The inner max keeps the upper bound at 0 for an empty map, where pointCount() - 1 would be -1.
  return std::clamp(value, 0, std::max(pointCount() - 1, 0));
}

void Path::ReadSavedValues() {
  const engine::KeyValueStore& store = engine::Store();
  _Level = test ? testLevel : saved::ReadLevel(store) + 1;
  // Needs _Level, so it comes after the line that sets it.
  ShowBookButton();
  _LastLevel = test ? testLastLevel
                    : saved::ReadInt(store, saved::kLastLevel, saved::kLastLevelAbsent,
                                     {saved::kLastLevelAbsent, saved::kMaxLevelIndex}) +
                          2;
  // A saved level of 5 gives _Level 6 and level 4, the index of the point before the next one to
  // play. A saved 0 gives -1, which ClampPoint turns into point 0.
  level = _Level - 2;
  lastLevel = _LastLevel - 2;
}

void Path::ShowBookButton() const {
  const double intro = DVR::HERODEX_INTRODUCTION();
  const auto next = static_cast<double>(_Level);
  // The objects are switched on here but not off. With an introduction at 4, _Level 4 shows the
  // button and the tap hint, and _Level 5 the button alone.
  if (intro <= next && _pokedex) _pokedex->SetActive(true);
  if (intro == next && _tapIntro) _tapIntro->SetActive(true);
}

void Path::OnEnable() {
  ReadSavedValues();
  engine::SpriteShapeController* shape = shapeController.Get();
  if (shape == nullptr || !point) return;

  const int n = shape->spline.GetPointCount();
  const int bosses = BossCount(n);
  _splinePos.assign(static_cast<size_t>(n), glm::vec3(0.0f));
  points.assign(static_cast<size_t>(n), nullptr);
  circlesPos.assign(static_cast<size_t>(bosses), glm::vec3(0.0f));
  circles.assign(static_cast<size_t>(bosses), nullptr);
  placed_.assign(static_cast<size_t>(bosses), nullptr);
  // This table grows by push_back while the others are written by index, so it must start empty or
  // boss k would no longer sit at position k.
  enemiesDataPositionByindex.clear();
  CheckDesignerTables(bosses);

  // Ascending order matters: each boss point appends its boss position, and the k-th one appended
  // must belong to boss k.
  for (int i = 0; i < n; ++i) BuildPoint(i, transform());

  if (n > 0) {
    bottom = _splinePos.front().z;
    current = _splinePos[static_cast<size_t>(ClampPoint(level))].z;
    top = _splinePos.back().z;
  }
  PlaceBosses();
  PlaceEnvironment();
}

void Path::CheckDesignerTables(int bosses) {
  if (static_cast<int>(isEnemyInstantiated.size()) < bosses) {
    std::cerr << "Progression.Path: isEnemyInstantiated holds " << isEnemyInstantiated.size()
              << " flags for " << bosses << " boss points; the missing ones start cleared\n";
    // Missing flags can be filled in with false, but a missing record has no default, so PlaceBoss
    // skips that boss.
    isEnemyInstantiated.resize(static_cast<size_t>(bosses), false);
  }
  if (static_cast<int>(enemiesDataByIndex.size()) < bosses)
    std::cerr << "Progression.Path: enemiesDataByIndex holds " << enemiesDataByIndex.size()
              << " records for " << bosses << " boss points; bosses without one are not placed\n";
}

void Path::BuildPoint(int i, engine::Transform& path) {
  engine::ShapeSpline& spline = shapeController->spline;
  if (i <= lastLevel) spline.SetSpriteIndex(i, kWalkedVariant);
  const glm::vec3 local = spline.GetPosition(i);
  // The spline is drawn in x and y and the map lies flat, so the spline's y becomes world z: (2,
  // 5) turns into (2, 0, 5).
  const glm::vec3 at{local.x, 0.0f, local.y};
  _splinePos[static_cast<size_t>(i)] = at;

  engine::GameObject* object = engine::World::Current().Instantiate(*point, at, kIdentity, &path);
  // Point::Start takes its number from the sibling index, so the index must equal i for the labels
  // to follow the level order.
  object->transform().SetSiblingIndex(i);
  object->AddComponent<Point>();
  points[static_cast<size_t>(i)] = object;
  if (IsBossPoint(i) && BossNumber(i) < static_cast<int>(circles.size()))
    BuildBossPoint(i, *object);
}

void Path::BuildBossPoint(int i, engine::GameObject& pointObject) {
  const int k = BossNumber(i);
  const glm::vec3 p = _splinePos[static_cast<size_t>(i)];
  pointObject.transform().SetLocalScale(glm::vec3(kBossScale));
  if (auto* renderer = pointObject.GetComponent<engine::Renderer>();
      renderer && !bossMaterial.empty())
    renderer->SetSharedMaterials(bossMaterial);
  if (auto* particles = pointObject.GetComponent<engine::ParticleSystem>()) particles->Play();

  // The stand goes toward the middle of the map.
  const glm::vec3 side = p.x > 0.0f ? kLeft : kRight;
  // For a point at (2, 0, 10) the side is left, so the stand lands at (0.5, 0.05, 10.4).
  const glm::vec3 stand = p + side * kStandSide + kUp * 0.05f + kForward * 0.4f;
  circlesPos[static_cast<size_t>(k)] = stand;
  if (circle)
    circles[static_cast<size_t>(k)] =
        engine::World::Current().Instantiate(*circle, stand, kIdentity, &pointObject.transform());
  // Added even without a stand template, which keeps the table in step with the boss numbers. The
  // boss stands 0.1 above the stand's position.
  enemiesDataPositionByindex.push_back(stand + kUp * 0.1f);
  AddConnector(i, k);
}

void Path::AddConnector(int i, int k) {
  engine::GameObject* stand = circles[static_cast<size_t>(k)].Get();
  if (stand == nullptr) return;
  const glm::vec3 p = _splinePos[static_cast<size_t>(i)];
  const glm::vec3 c = circlesPos[static_cast<size_t>(k)];
  const float sideX = p.x > 0.0f ? -1.0f : 1.0f;

  engine::GameObject* shape = engine::World::Current().CreateObject("shape");
  shape->transform().SetParent(&stand->transform(), true);
  // The connector takes the map's rotation because its points below are given like the map's own
  // spline, with world z in the y place.
  shape->transform().SetRotation(transform().rotation());
  auto* controller = shape->AddComponent<engine::SpriteShapeController>();
  controller->spriteShape = circlePoint;
  controller->splineDetail = 16;
  engine::ShapeSpline& spline = controller->spline;
  spline.InsertPointAt(0, {p.x, p.z, 0.0f});
  // The line ends 0.17 short of the stand's centre, on the level point's side: with p.x 2 and c.x
  // 0.5 it ends at x 0.67.
  spline.InsertPointAt(1, {c.x - 0.17f * sideX, c.z, i == 2 ? -0.2f : -0.4f});
  spline.SetTangentMode(0, engine::ShapeTangentMode::Broken);
  // Broken mode lets the left tangent be set without bending the right one.
  spline.SetTangentMode(1, engine::ShapeTangentMode::Broken);
  spline.SetLeftTangent(1, {p.x > 0.0f ? 0.5f : -0.5f, -0.4f, 0.0f});
  controller->BakeMesh();
}

void Path::PlaceBosses() {
  if (!enemy || _splinePos.empty()) return;
  const float cur = _splinePos[static_cast<size_t>(ClampPoint(level))].z;
  for (int k = 0; k < static_cast<int>(enemiesDataPositionByindex.size()); ++k) {
    const float z = enemiesDataPositionByindex[static_cast<size_t>(k)].z;
    // Both ends are excluded: with the default reach and cur 20, a boss is placed when its z lies
    // between 16 and 32.
    if (!(cur + minReach < z && z < cur + maxReach)) continue;
    BodyDataController* boss = PlaceBoss(k);
    if (boss == nullptr) continue;
    // A boss stands a little ahead of its own point, so by depth alone the boss of the level
    // just won would still count as ahead and stay a silhouette on every later visit: a boss
    // whose level is won shows revealed.
    const bool beaten = 4 * k + 2 <= level;
    // Boss k belongs to point 4k + 2, so boss 1 counts as beaten from level 6 on; at level 5 it
    // stays a silhouette. If several bosses qualify, the one with the highest number ends up as
    // nextOpponent.
    if (z >= cur && !beaten) {
      nextOpponent = &boss->gameObject();
    } else {
      boss->DefaultMaterial();
    }
  }
}

void Path::EnemyInstantiateByIndex(int k) {
  // PlaceBoss dereferences `enemy` without a test of its own, so its callers check it first.
  if (enemy) PlaceBoss(k);
}

BodyDataController* Path::PlaceBoss(int k) {
  if (k < 0 || k >= static_cast<int>(enemiesDataPositionByindex.size())) return nullptr;
  if (k >= static_cast<int>(enemiesDataByIndex.size()) ||
      !enemiesDataByIndex[static_cast<size_t>(k)])
    return nullptr;
  if (k >= static_cast<int>(isEnemyInstantiated.size()) ||
      isEnemyInstantiated[static_cast<size_t>(k)])
    return nullptr;
  // Set before the body is created, so a body without a BodyDataController is not tried again.
  isEnemyInstantiated[static_cast<size_t>(k)] = true;

  const glm::quat facing(glm::radians(glm::vec3(-20.0f, 180.0f, 0.0f)));
  engine::GameObject* body = engine::World::Current().Instantiate(
      *enemy, enemiesDataPositionByindex[static_cast<size_t>(k)], facing,
      Dummies ? &Dummies->transform() : nullptr);
  body->SetActive(true);
  body->transform().SetLocalScale(glm::vec3(kBossBodyScale));
  auto* controller = body->GetComponent<BodyDataController>();
  if (controller == nullptr) return nullptr;
  controller->SetBodyData(enemiesDataByIndex[static_cast<size_t>(k)].Get(), true);
  if (engine::Animator* animator = controller->GetAnimator()) animator->Play(kBossIdleState);
  if (k < static_cast<int>(placed_.size())) placed_[static_cast<size_t>(k)] = controller;
  return controller;
}

BodyDataController* Path::BossAt(int i) const {
  // This also turns away negative indices, so k below is never negative. Point 10 gives boss 2.
  if (!IsBossPoint(i)) return nullptr;
  const int k = BossNumber(i);
  if (k >= static_cast<int>(placed_.size())) return nullptr;
  return placed_[static_cast<size_t>(k)].Get();
}

void Path::PlaceEnvironment() {
  if (!environment) return;
  engine::World& w = engine::World::Current();
  if (current < kSecondEnvironmentFrom) {
    w.Instantiate(*environment, glm::vec3(0.0f), kIdentity);
  } else {
    w.Instantiate(*environment, {0.0f, 0.0f, kSecondEnvironmentZ}, kIdentity);
    // The single block already stands at the far place, so a later request from the camera must
    // add nothing.
    secondEnv = true;
  }
}

void Path::SecondEnvironment(bool instantiate) {
  if (secondEnv) return;
  // The flag is set even when `instantiate` is false, so such a call rules out the block for later
  // calls too.
  secondEnv = true;
  if (instantiate && environment)
    engine::World::Current().Instantiate(*environment, {0.0f, 0.0f, kSecondEnvironmentZ},
                                         kIdentity);
}

}  // namespace game::Progression
