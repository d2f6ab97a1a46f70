/*
 * Picks the course's track and then fills it, in two steps that depend on their order. OnEnable
 * draws ind_ and switches the other tracks off, so the points under those are inactive by the time
 * Start gathers the live ones. Start draws templates without repeats and makes each copy a child
 * of its point. The sensorsOff_ flag links Start with SwitchOffSensors, so either may run first.
 */
#include "game/fight/spawn_manager.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

constexpr int kTrackDraws = 4;

}  // namespace

void SpawnManager::OnEnable() {
  ind_ = engine::Random::Range(0, kTrackDraws);
  index_ = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    engine::Spline* track = paths[i].Get();
    if (track == nullptr) continue;
    const bool chosen = static_cast<int>(i) == ind_;
    track->gameObject().SetActive(chosen);
    if (!chosen) continue;
    PutFollowersOn(*track, followers.size());
    index_ = static_cast<int>(i);
  }
}

void SpawnManager::PutFollowersOn(engine::Spline& track, size_t count) {
  for (size_t f = 0; f < count && f < followers.size(); ++f) {
    if (engine::PathFollower* follower = followers[f].Get()) {
      follower->spline = &track;
      // Rebuild follows the assignment so that it works from the new track.
      follower->Rebuild();
    }
  }
}

engine::Spline* SpawnManager::track() const {
  if (paths.empty() || static_cast<size_t>(index_) >= paths.size()) return nullptr;
  return paths[static_cast<size_t>(index_)].Get();
}

std::vector<SpawnPoint*> SpawnManager::LivePoints() const {
  // A point under a track that was switched off stays listed; only live ones are filled.
  std::vector<SpawnPoint*> live;
  for (const engine::Ref<SpawnPoint>& ref : points)
    if (SpawnPoint* p = ref.Get(); p != nullptr && p->gameObject().activeInHierarchy())
      live.push_back(p);
  return live;
}

const std::vector<engine::Ref<engine::GameObject>>& SpawnManager::ListFor(Size which) const {
  if (which == Size::Large) return largeList;
  if (which == Size::Coin) return coinList;
  return mediumList;
}

void SpawnManager::Start() {
  engine::Spline* chosen = track();
  if (chosen != nullptr) {
    // With three tracks a draw of 3 matches none: OnEnable switches them all off, index_ stays 0,
    // and this line brings track 0 back.
    chosen->gameObject().SetActive(true);
    PutFollowersOn(*chosen, 2);
  }
  size_ = SizeForLevel(GameController::Level(), sizes);
  std::vector<SpawnPoint*> live = LivePoints();
  if (live.empty() || chosen == nullptr) return;
  // The order decides which points go without when templates run out: with six points and four
  // templates, the last two stay empty.
  A::SortBySiblingIndex(live);
  instantiated_.clear();
  // A copy, because used templates are erased from it and the designer's list must stay whole.
  std::vector<engine::Ref<engine::GameObject>> working = ListFor(size_);
  // Empty references go first, since the loop below dereferences Get() without a check.
  std::erase_if(working,
                [](const engine::Ref<engine::GameObject>& t) { return t.Get() == nullptr; });
  engine::World& world = engine::World::Current();
  for (SpawnPoint* point : live) {
    if (working.empty()) break;
    const int pick = engine::Random::Range(0, static_cast<int>(working.size()));
    const engine::GameObject& original = *working[static_cast<size_t>(pick)].Get();
    engine::Transform& at = point->transform();
    engine::GameObject* copy = world.Instantiate(original, at.position(), at.rotation(), &at);
    copy->SetActive(true);
    instantiated_.push_back(copy);
    working.erase(working.begin() + pick);
  }
  // Covers a switch-off requested before this fill, which could not reach copies that did not
  // exist yet.
  if (sensorsOff_) SwitchOffSensors();
}

void SpawnManager::SwitchOffSensors() {
  sensorsOff_ = true;
  for (const engine::Ref<engine::Spline>& ref : paths) {
    const engine::Spline* track = ref.Get();
    if (track == nullptr) continue;
    const engine::GameObject& object = track->gameObject();
    for (engine::Collider* c : object.GetComponentsInChildren<engine::Collider>(true))
      c->SetEnabled(false);
    for (engine::Rigidbody* b : object.GetComponentsInChildren<engine::Rigidbody>(true))
      b->SetEnabled(false);
  }
}

}  // namespace game
