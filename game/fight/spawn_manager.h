#pragma once
// The runner course's track and segments. When enabled it draws one of the tracks at random,
// switches it on (the others off) and puts the course's path followers on it; at its first
// frame it fills the spawn points of the chosen track, in sibling order, with segments of the
// level's size (boss levels: the coin segments), each template used at most once.
//
// One per fight scene; it registers at the first Instance() look-up (its creation step is its
// own and empty), which is the first spawn point's.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/spline/path_follower.h"
#include "engine/spline/spline.h"
#include "game/fight/course_rules.h"
#include "game/fight/spawn_point.h"
#include "game/frame/singleton.h"

namespace game {

struct SpawnManagerFields {
  std::vector<engine::Ref<engine::Spline>> paths;            // the tracks
  std::vector<engine::Ref<engine::PathFollower>> followers;  // 0 the fighter's, 1 the camera's
  std::vector<engine::Ref<SpawnPoint>> points;               // listed by the points themselves
  std::vector<engine::Ref<engine::GameObject>> mediumList;
  std::vector<engine::Ref<engine::GameObject>> largeList;
  std::vector<engine::Ref<engine::GameObject>> coinList;
  std::vector<SpawnSize> sizes;  // by level index 0 to 10
};

class SpawnManager : public Singleton<SpawnManager>, public SpawnManagerFields {
 public:
  using Fields = SpawnManagerFields;
  using Size = SpawnSize;

  // Registers at the first look-up instead of here.
  void Awake() override {}
  // Draws and switches on the track.
  void OnEnable() override;
  // Fills the course.
  void Start() override;
  // Nothing on the course can be met any more (the run is over, or the level has none): the
  // tracks' sensors and the kinematic bodies under them leave the physics world, so the duel's
  // steps and casts do not keep syncing the pick-ups lying along the track. They still show. A
  // fill after this call comes switched off too.
  void SwitchOffSensors();
  [[nodiscard]] bool sensorsOff() const { return sensorsOff_; }

  [[nodiscard]] int index() const { return index_; }
  [[nodiscard]] int ind() const { return ind_; }
  [[nodiscard]] Size size() const { return size_; }
  [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& instantiated() const {
    return instantiated_;
  }
  // The chosen track, or null without tracks.
  [[nodiscard]] engine::Spline* track() const;

 private:
  void PutFollowersOn(engine::Spline& track, size_t count);
  [[nodiscard]] std::vector<SpawnPoint*> LivePoints() const;
  [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& ListFor(Size size) const;

  std::vector<engine::Ref<engine::GameObject>> instantiated_;
  Size size_ = Size::Medium;
  int index_ = 0;
  int ind_ = 0;
  bool sensorsOff_ = false;
};

}  // namespace game
