/*
 * Gives each physics test an empty world, helpers that place a named object and hang a collider or
 * body on it, and a listener that turns callbacks into strings. SetUp fixes the clock first; a
 * test then builds its scene, usually steps `world`, and checks queries or the log. The helpers
 * return raw pointers into the world, valid while the fixture and the object live. EventLog writes
 * to one static list shared by its instances, so the order between two listeners can be checked.
 * That list outlives a test, so clear it before relying on its contents.
 */
#pragma once
// A world stepped at 60 frames and 60 fixed steps per second, and shorthands for the colliders
// the physics tests build their scenes from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using engine::GameObject;

class PhysicsTest : public ::testing::Test {
 protected:
  // A fixture that overrides this has to call it first: the clock and the layer names are static
  // and keep what an earlier test set.
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
    engine::LayerMask::ResetNames();
  }

  GameObject* Object(const std::string& name, const glm::vec3& position,
                     engine::Transform* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetPosition(position);
    return o;
  }
  // `size` is the full edge length: the default box at z = 5 has its near face at 4.5.
  engine::BoxCollider* Box(const std::string& name, const glm::vec3& position,
                           const glm::vec3& size = glm::vec3(1.0f)) {
    auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }
  engine::SphereCollider* Sphere(const std::string& name, const glm::vec3& position,
                                 float radius = 0.5f) {
    auto* sphere = Object(name, position)->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    return sphere;
  }
  // A body with one sphere collider.
  engine::Rigidbody* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    engine::SphereCollider* sphere = Sphere(name, position, radius);
    return sphere->gameObject().AddComponent<engine::Rigidbody>();
  }

  // Name of the object the ray hits first, or "" for a miss.
  static std::string FirstHit(const glm::vec3& from, const glm::vec3& direction,
                              float maxDistance = engine::Physics::kInfinity,
                              uint32_t mask = engine::LayerMask::kEverything) {
    engine::RaycastHit hit;
    // No trigger mode is passed, so the global setting decides whether a trigger counts as a hit.
    if (!engine::Physics::Raycast(from, direction, hit, maxDistance, mask)) return "";
    return hit.collider() != nullptr ? hit.collider()->name() : "<destroyed>";
  }

  engine::World world;
};

// Writes every trigger and collision callback it receives as "label:Event:other".
class EventLog : public engine::Behaviour<EventLog>, public engine::PhysicsListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
  // Stays are counted, not written, so an expected log does not grow with the number of steps.
  void OnTriggerStay(engine::Collider&) override { ++stays; }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", *c.collider);
    // Kept so that a test can look at the contacts after the callback has returned.
    lastEnter = c;
  }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }
  void OnCollisionStay(const engine::Collision&) override { ++stays; }

  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  std::string label = "log";
  int stays = 0;
  engine::Collision lastEnter;

 private:
  void Note(const char* what, const engine::Collider& other) {
    Log().push_back(label + ":" + what + ":" + other.name());
  }
};

// Test names for tables whose cases have a `name`.
struct CaseNameGenerator {
  // GoogleTest needs these names to be unique within a suite and made of letters, digits and
  // underscores.
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& p) const {
    return p.param.name;
  }
};
inline constexpr CaseNameGenerator CaseName{};

inline EventLog* Listen(GameObject* o, const std::string& label) {
  auto* log = o->AddComponent<EventLog>();
  log->label = label;
  return log;
}

}  // namespace physics_test
