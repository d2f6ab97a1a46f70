#pragma once
// Batched ray casts on the physics service's worker threads.
//
//   RaycastBatch batch(64);                      // buffers sized once, reused every frame
//   batch.commands()[i] = {origin, direction, maxDistance};
//   JobHandle job = batch.Schedule();            // syncs transforms, then casts on workers
//   ...                                          // other main-thread work
//   job.Complete();                              // waits (and helps); hits() is ready
//   if (Collider* c = batch.hits()[i].collider()) ...
//
// Rules, because the casts read the Bullet world from other threads while it must not change:
// - Schedule on the main thread, between fixed steps (from Update, LateUpdate, a task...), and
//   complete before the next fixed step or scene load. Anything that would change the physics
//   world (a step, a query's sync, a collider or body entering or leaving, a body call) first
//   waits for pending batches, so a forgotten Complete costs time but never corrupts anything.
// - Do not touch commands() or hits() between Schedule and Complete.
// - A hit resolves its collider only when read on the main thread: collider() is null when the
//   collider has been destroyed since the cast.
// Results do not depend on the number of threads: each cast is the same as Physics::Raycast.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace engine {

namespace detail {
class Job;
}

struct RaycastCommand {
  glm::vec3 from{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // need not be normalised
  float distance = Physics::kInfinity;
  uint32_t layerMask = Physics::kDefaultRaycastLayers;
  QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;
};

struct RaycastHitData {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  int triangleIndex = -1;

  // Whether the cast hit anything (even if that collider is gone now).
  [[nodiscard]] bool hit() const { return colliderId_.generation != 0; }
  // Main thread only. Null when nothing was hit or the collider has been destroyed since.
  [[nodiscard]] Collider* collider() const;

 private:
  friend class RaycastBatch;
  ObjectId colliderId_;
  Collider* collider_ = nullptr;  // only dereferenced after colliderId_ is checked alive
};

class JobHandle {
 public:
  JobHandle() = default;
  // Waits until the job has finished, helping with its work meanwhile. Safe to call twice.
  void Complete();
  [[nodiscard]] bool IsCompleted() const;

 private:
  friend class RaycastBatch;
  explicit JobHandle(std::shared_ptr<detail::Job> job) : job_(std::move(job)) {}
  std::shared_ptr<detail::Job> job_;
};

class RaycastBatch {
 public:
  explicit RaycastBatch(size_t size);
  ~RaycastBatch();  // completes a pending job
  RaycastBatch(const RaycastBatch&) = delete;
  RaycastBatch& operator=(const RaycastBatch&) = delete;

  [[nodiscard]] std::vector<RaycastCommand>& commands() { return commands_; }
  [[nodiscard]] const std::vector<RaycastHitData>& hits() const { return hits_; }

  // Casts every command against the current world; hits() matches commands() by index. Casts
  // are handed to workers in runs of at least `minCommandsPerJob`.
  JobHandle Schedule(size_t minCommandsPerJob = 8);

 private:
  std::vector<RaycastCommand> commands_;
  std::vector<RaycastHitData> hits_;
  JobHandle pending_;
};

}  // namespace engine
