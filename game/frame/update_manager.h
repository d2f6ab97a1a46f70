#pragma once
// One per-frame callback that calls many objects: each frame runs one of two buckets, in turn,
// so an object in one bucket runs every other frame and one registered in both every frame.
// The first frame runs bucket B.

#include <vector>

#include "engine/core/object.h"
#include "game/frame/batch_update.h"
#include "game/frame/singleton.h"

namespace game {

class UpdateManager : public Singleton<UpdateManager> {
 public:
  enum class UpdateMode { BucketA = 0, BucketB = 1, Always = 2 };

  // BucketA or BucketB adds to that bucket, Always to both, any other value to bucket B.
  // Registering an object again changes nothing.
  void RegisterSlicedUpdate(IBatchUpdate* slicedUpdateBehaviour, UpdateMode updateMode);
  // Removes the object from both buckets; null is ignored.
  void DeregisterSlicedUpdate(IBatchUpdate* slicedUpdateBehaviour);

  // Its own creation step is empty: it registers at the first Instance() look-up.
  void Awake() override {}
  void Update() override;

  [[nodiscard]] bool isCurrentBucketA() const { return _isCurrentBucketA; }

 private:
  struct Entry {
    IBatchUpdate* target;
    // The component behind the target, when it is one: a destroyed component is skipped.
    engine::Ref<engine::Object> owner;
    bool tracked;
  };
  using Bucket = std::vector<Entry>;  // insertion order, no duplicates

  static void Add(Bucket& bucket, IBatchUpdate* target);
  static void Remove(Bucket& bucket, IBatchUpdate* target);
  // Drops the entries of destroyed components, whose pointers must not be compared or called.
  static void PurgeDestroyed(Bucket& bucket);

  Bucket _slicedUpdateBehavioursBucketA;
  Bucket _slicedUpdateBehavioursBucketB;
  bool _isCurrentBucketA = false;
};

}  // namespace game
