/*
 * Spreads batch updates over two lists that take turns, one per Update call. Registration picks
 * the list or lists, and entries whose engine object has been destroyed are purged before each
 * pass.
 */
#include "game/frame/update_manager.h"

#include <algorithm>

namespace game {

void UpdateManager::RegisterSlicedUpdate(IBatchUpdate* slicedUpdateBehaviour,
                                         UpdateMode updateMode) {
  if (slicedUpdateBehaviour == nullptr) return;
  switch (updateMode) {
    case UpdateMode::BucketA:
      Add(_slicedUpdateBehavioursBucketA, slicedUpdateBehaviour);
      break;
    // Being in both lists means a call on every Update, while a target in one list is called on
    // every second one.
    case UpdateMode::Always:
      Add(_slicedUpdateBehavioursBucketA, slicedUpdateBehaviour);
      Add(_slicedUpdateBehavioursBucketB, slicedUpdateBehaviour);
      break;
    case UpdateMode::BucketB:
    default:
      Add(_slicedUpdateBehavioursBucketB, slicedUpdateBehaviour);
      break;
  }
}

// The mode is not remembered, so both lists are searched.
void UpdateManager::DeregisterSlicedUpdate(IBatchUpdate* slicedUpdateBehaviour) {
  if (slicedUpdateBehaviour == nullptr) return;
  Remove(_slicedUpdateBehavioursBucketA, slicedUpdateBehaviour);
  Remove(_slicedUpdateBehavioursBucketB, slicedUpdateBehaviour);
}

void UpdateManager::Update() {
  PurgeDestroyed(_slicedUpdateBehavioursBucketA);
  PurgeDestroyed(_slicedUpdateBehavioursBucketB);
  // A snapshot: a call may register or deregister, which then counts from the next frame.
  const Bucket current =
      _isCurrentBucketA ? _slicedUpdateBehavioursBucketA : _slicedUpdateBehavioursBucketB;
  for (const Entry& e : current) {
    // An untracked target's end cannot be noticed here, so it must deregister before it is
    // destroyed and outlive any pass already holding it.
    if (e.tracked && !e.owner) continue;  // destroyed by an earlier call of this pass
    e.target->BatchUpdate();
  }
  _isCurrentBucketA = !_isCurrentBucketA;
}

void UpdateManager::PurgeDestroyed(Bucket& bucket) {
  std::erase_if(bucket, [](const Entry& e) { return e.tracked && !e.owner; });
}

void UpdateManager::Add(Bucket& bucket, IBatchUpdate* target) {
  // Purging first keeps a dead entry from passing as a duplicate when a new object reuses its
  // address.
  PurgeDestroyed(bucket);
  const bool present =
      std::any_of(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.target == target; });
  if (present) return;
  auto* object = dynamic_cast<engine::Object*>(target);
  // The flag tells a target that is no engine::Object from one that was destroyed, since both have
  // an empty owner.
  bucket.push_back({target, engine::Ref<engine::Object>(object), object != nullptr});
}

void UpdateManager::Remove(Bucket& bucket, IBatchUpdate* target) {
  std::erase_if(bucket, [&](const Entry& e) { return e.target == target; });
}

}  // namespace game
