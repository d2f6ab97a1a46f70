#pragma once
// Position, rotation and scale of a game object relative to its parent, and the parent/child
// links. A parent owns its children; the Transform lives inside its GameObject.

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] Transform* parent() const;
  [[nodiscard]] size_t childCount() const { return children_.size(); }
  [[nodiscard]] Transform& GetChild(size_t index) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // First direct child with this name, or null.
  [[nodiscard]] Transform* Find(const std::string& name) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  // Moves this object under `parent` (null: to the root of the scene of its current root).
  // With worldPositionStays the world pose is kept, otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  // Local values, relative to the parent.
  [[nodiscard]] const glm::vec3& localPosition() const { return localPosition_; }
  [[nodiscard]] const glm::quat& localRotation() const { return localRotation_; }
  [[nodiscard]] const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkChanged();
  }
  void SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    MarkChanged();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkChanged();
  }
  [[nodiscard]] glm::vec3 localEulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  [[nodiscard]] glm::vec3 position() const;
  [[nodiscard]] glm::quat rotation() const;
  [[nodiscard]] glm::vec3 lossyScale() const;
  [[nodiscard]] glm::vec3 eulerAngles() const;  // degrees
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  [[nodiscard]] glm::mat4 localMatrix() const;
  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
  [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& delta) {
    localPosition_ += delta;
    MarkChanged();
  }
  void Rotate(const glm::vec3& eulerDegrees);  // in local space

  // Change tracking for caches of what a subtree's poses imply (the interface's screen
  // rectangles). Every change of the local values or of the parent marks this transform and
  // its ancestors up to the first one already marked, so a clear mark says nothing below has
  // changed since the mark was cleared. Owners of such caches mark what else their values read
  // (a rectangle's size) and clear the marks of the subtrees they have caught up with.
  [[nodiscard]] bool changed() const { return changed_; }
  void MarkChanged() {
    if (!changed_) MarkChangedUp();
  }
  void ClearChanged() { changed_ = false; }

  // Owned children, in sibling order. Only GameObject and World change this list.
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const {
    return children_;
  }

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  bool changed_ = false;  // a new transform has nothing cached from it yet

  // Marks this transform and its ancestors up to the first one already marked.
  void MarkChangedUp();
};

}  // namespace engine
