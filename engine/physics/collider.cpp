#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {
uint64_t g_nextColliderIndex = 1;  // main thread only, like the scene graph
}

Collider::Collider() : creationIndex_(g_nextColliderIndex++) {}

Collider::~Collider() {
  // The world always disables a collider before it goes, which takes it out; this is a guard,
  // and a half-destroyed collider is no one's news.
  if (record_ != nullptr) record_->scene->Unregister(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (record_ != nullptr) return record_->scene->AttachedBody(*record_);
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parentObject())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb != nullptr && rb->enabled()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  if (record_ != nullptr) return record_->scene->BoundsOf(*record_);
  return {transform().position(), glm::vec3(0.0f)};
}

void Collider::OnEnable() {
  Physics::Get().scene().Register(*this);
}

void Collider::OnDisable() {
  if (record_ != nullptr) record_->scene->Unregister(*this);
}

void Collider::CopyDesignFrom(const Component& source) {
  Component::CopyDesignFrom(source);
  static_cast<ColliderFields&>(*this) =
      static_cast<const ColliderFields&>(static_cast<const Collider&>(source));
}

}  // namespace engine
