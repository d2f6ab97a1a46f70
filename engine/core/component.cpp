#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/task/routine.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World* world = World::TryCurrent(); world != nullptr && gameObject_ != nullptr)
    world->OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (World* world = World::TryCurrent()) world->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (World* world = World::TryCurrent()) world->routines().StopOwnedBy(this);
}

void Component::CopyDesignFrom(const Component& source) {
  enabled_ = source.enabled_;
}

}  // namespace engine
