#pragma once
// One burst of round sparks: the look of every short particle effect the game fires on a blow,
// a pick-up, a broken brick or a cheer. A definition in, the configured system out.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace game::art {

struct BurstDef {
  glm::vec4 color{1.0f};
  int count = 20;         // particles in the one burst
  glm::vec3 at{0.0f};     // where on the parent, local units
  float duration = 0.5f;  // seconds the system counts as emitting
  engine::ParticleRange lifetime{0.4f, 0.9f};
  engine::ParticleRange speed{2.0f, 5.0f};
  engine::ParticleRange size{0.08f, 0.18f};
  float radius = 0.3f;       // the sphere the sparks start from
  float gravity = 0.0f;      // times the world's gravity
  bool playOnAwake = false;  // true: bursts whenever its object is switched on
  bool worldSpace = false;   // true: the sparks stay where they flew off a moving parent
};

// Adds a child `name` under `parent` with a non-looping burst as `def` describes; the system
// room is twice the burst.
engine::ParticleSystem* AddBurst(engine::GameObject& parent, const std::string& name,
                                 const BurstDef& def);

}  // namespace game::art
