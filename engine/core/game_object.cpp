/*
 * Builds and owns the object tree: a parent owns its children and an object its components.
 * Changes are reported to the world only when the object belongs to a scene, so a detached tree
 * can be assembled without callbacks.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {
namespace {
uint64_t g_nextSerial = 1;  // creation order of components, for start ordering
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go before components, so nothing below sees a half-destroyed parent.
  transform_.children_.clear();
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::make_unique<GameObject>(std::move(name));
}

GameObject* GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = child.get();
  // Linked and stored before the world is told, so the child already resolves to its scene. The
  // returned pointer is not owning.
  child->transform_.parent_ = this;
  transform_.children_.push_back(std::move(child));
  if (World* world = World::TryCurrent(); world != nullptr && scene() != nullptr)
    world->OnParentChanged(*raw);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->transform_.parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (World* world = World::TryCurrent(); world != nullptr && scene() != nullptr)
    world->OnActiveChanged(*this);
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->transform_.parent_ != nullptr) o = o->transform_.parent_;
  // Only the root's scene pointer counts; it is null for a detached tree.
  return o->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  // Serials follow the order of attachment, not construction.
  c.serial_ = g_nextSerial++;
  components_.push_back(std::move(component));
  if (World* world = World::TryCurrent(); world != nullptr && scene() != nullptr)
    world->OnComponentAdded(c);
}

}  // namespace engine
