/*
 * Casts an array of rays on worker threads, leaving one result per command at the same index.
 * Schedule waits for the previous run, syncs the scene, then submits a job that works on the
 * batch's own arrays. Batch and caller each hold a handle to that job, so either can wait for it.
 */
#include "engine/physics/raycast_batch.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_scene.h"

namespace engine {

Collider* RaycastHitData::collider() const {
  return Object::IsAlive(colliderId_) ? collider_ : nullptr;
}

void JobHandle::Complete() {
  if (!job_) return;
  job_->Wait();
  // Drops this handle's reference only; other copies keep theirs and can still wait.
  job_.reset();
}

bool JobHandle::IsCompleted() const {
  return !job_ || job_->finished();
}

RaycastBatch::RaycastBatch(size_t size) : commands_(size), hits_(size) {}

RaycastBatch::~RaycastBatch() {
  // The job's lambda captures this, so the arrays must outlive it.
  pending_.Complete();
}

JobHandle RaycastBatch::Schedule(size_t minCommandsPerJob) {
  // Must precede the resize below, which could move memory that workers are still writing.
  pending_.Complete();
  detail::PhysicsScene& scene = Physics::Get().scene();
  scene.Sync();
  hits_.resize(commands_.size());
  const bool globalTriggers = scene.queriesHitTriggers();
  // Runs on worker threads: reads the commands, the scene's records and Bullet, writes one hit
  // per command, and touches nothing else (no handles, no transforms).
  auto work = [this, &scene, globalTriggers](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const RaycastCommand& c = commands_[i];
      RaycastHitData& out = hits_[i];
      out = RaycastHitData{};
      const float length = glm::length(c.direction);
      // The negated comparisons also reject NaN. A skipped command keeps the blank hit set above,
      // while an infinite distance passes.
      if (!(length > 0.0f) || !std::isfinite(length) || !(c.distance >= 0.0f)) continue;
      detail::RayQuery q;
      q.from = detail::ToBt(c.from);
      // Unit length keeps distance in world units: direction (0,0,2) with distance 10 reaches 10,
      // not 20.
      q.direction = detail::ToBt(c.direction / length);
      q.maxDistance = c.distance;
      q.layerMask = c.layerMask;
      q.hitTriggers = c.queryTriggerInteraction == QueryTriggerInteraction::UseGlobal
                          ? globalTriggers
                          : c.queryTriggerInteraction == QueryTriggerInteraction::Collide;
      detail::RayResult r;
      if (!scene.RaycastClosest(q, r)) continue;
      out.point = detail::ToGlm(r.point);
      out.normal = detail::ToGlm(r.normal);
      out.distance = r.distance;
      out.triangleIndex = r.triangle;
      out.colliderId_ = r.rec->id;
      out.collider_ = r.rec->collider;
    }
  };
  auto job = std::make_shared<detail::Job>(commands_.size(), minCommandsPerJob, std::move(work));
  scene.Submit(job);
  pending_ = JobHandle(job);
  return pending_;
}

}  // namespace engine
