/*
 * Computes world poses on demand from stored local values and moves objects between the lists that
 * own them. World getters climb the parent chain; world setters convert into the parent's space
 * and store only the local result. Reparenting hands the owning pointer from the old parent or
 * scene to the new one, then tells the current World so that running states can follow.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::parent() const {
  return owner_->transform_.parent_ ? &owner_->transform_.parent_->transform_ : nullptr;
}

Transform& Transform::GetChild(size_t index) const {
  return children_.at(index)->transform_;
}

// A root's siblings are its scene's root list. A detached root has no list and reports 0.
int Transform::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->transform_.children_ : nullptr;
  if (list == nullptr) {
    Scene* s = owner_->scene_;
    if (s == nullptr) return 0;
    list = &s->roots_;
  }
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->transform_.children_ : nullptr;
  if (list == nullptr) {
    Scene* s = owner_->scene_;
    if (s == nullptr) return;
    list = &s->roots_;
  }
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list->size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  auto moving = std::move((*list)[static_cast<size_t>(from)]);
  list->erase(list->begin() + from);
  // The target index counts positions after the removal: moving A to 2 in A, B, C leaves B, C, and
  // inserting at 2 gives B, C, A.
  list->insert(list->begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
  // SetSiblingIndex clamps this to the last position, whatever the list's length.
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& name) const {
  for (const auto& child : children_)
    if (child->name() == name) return &child->transform_;
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* newParentObject = newParent ? newParent->owner_ : nullptr;
  // Nothing to do when the parent is unchanged. A detached root given a null parent passes this
  // test but leaves at the ownership check below.
  if (newParentObject == parent_ && (newParent != nullptr || owner_->scene_ != nullptr)) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle

  // The world pose and the scene are found by climbing the current parent chain, so they must be
  // read before the links change.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  Scene* scene = owner_->scene();

  std::unique_ptr<GameObject> self;
  if (parent_ != nullptr) {
    auto& list = parent_->transform_.children_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == owner_; });
    assert(it != list.end());
    self = std::move(*it);
    list.erase(it);
  } else if (owner_->scene_ != nullptr) {
    auto& list = owner_->scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == owner_; });
    assert(it != list.end());
    self = std::move(*it);
    list.erase(it);
    owner_->scene_ = nullptr;
  } else {
    return;  // a detached root is owned by whoever created it and cannot be moved
  }

  if (newParent != nullptr) {
    parent_ = newParentObject;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // A child leaving a detached tree has no scene to return to, so it becomes a root of the
    // active scene.
    if (scene == nullptr) {
      World* world = World::TryCurrent();
      assert(world != nullptr);
      scene = &world->activeScene();
    }
    owner_->scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    // The setters now work against the new parent. Scale is divided per axis: world scale 2 under
    // a parent scale of 4 stores 0.5, and a zero parent axis stores 0 instead of dividing by zero.
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    MarkChanged();
  }
  // MarkChanged would stop at once if this transform were already marked, leaving its new
  // ancestors clear, so the upward walk is called directly.
  MarkChangedUp();
  if (World* world = World::TryCurrent()) world->OnParentChanged(*owner_);
}

void Transform::MarkChangedUp() {
  changed_ = true;
  for (GameObject* p = parent_; p != nullptr && !p->transform_.changed_; p = p->transform_.parent_)
    p->transform_.changed_ = true;
}

glm::vec3 Transform::localEulerAngles() const {
  return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = glm::quat(glm::radians(degrees));
  MarkChanged();
}

glm::mat4 Transform::localMatrix() const {
  // Points are scaled first, then rotated, then translated; another order would let scale or
  // rotation distort the local position.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  // Scales multiply per axis and ignore rotation, so the skew from a rotated child under an
  // unevenly scaled parent is not represented.
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::eulerAngles() const {
  return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  MarkChanged();
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = parent();
  // World rotation is parent times local, so local is the inverse of the parent's rotation times
  // the world one, in that order.
  localRotation_ = p ? glm::inverse(p->rotation()) * world : world;
  MarkChanged();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(glm::quat(glm::radians(degrees)));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  SetPosition(p);
  SetRotation(r);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // The w of 1 makes the matrix's translation apply to the point.
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  // Only rotation is applied, so a direction keeps its length under scaled parents.
  return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction to normalize, so the rotation
  // is left as it was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  // The left-handed form turns +Z towards the target, matching forward().
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  localRotation_ = localRotation_ * glm::quat(glm::radians(eulerDegrees));
  MarkChanged();
}

}  // namespace engine
