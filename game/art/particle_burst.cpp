/*
 * Hangs a new child object under the parent and sets up a one-shot particle system on it,
 * returning the component so the caller can play or adjust it.
 */
#include "game/art/particle_burst.h"

#include <memory>

#include "engine/render/material.h"

namespace game::art {

engine::ParticleSystem* AddBurst(engine::GameObject& parent, const std::string& name,
                                 const BurstDef& def) {
  engine::GameObject* object = parent.AddChild(name);
  object->transform().SetLocalPosition(def.at);
  auto* p = object->AddComponent<engine::ParticleSystem>();
  p->looping = false;
  p->playOnAwake = def.playOnAwake;
  p->duration = def.duration;
  // With no steady rate, the burst at time 0 is the sole source of particles.
  p->rateOverTime = 0.0f;
  p->bursts = {{0.0f, def.count}};
  p->startLifetime = def.lifetime;
  p->startSpeed = def.speed;
  p->startSize = def.size;
  p->startColor = def.color;
  p->gravityModifier = def.gravity;
  p->simulationSpace = def.worldSpace ? engine::ParticleSimulationSpace::World
                                      : engine::ParticleSimulationSpace::Local;
  p->shape = engine::ParticleShape::Sphere;
  p->shapeRadius = def.radius;
  // The default count of 20 gives room for 40, so a second burst fits while the first one's sparks
  // still live.
  p->maxParticles = def.count * 2;
  p->material = std::make_shared<engine::Material>("Particle", name);
  return p;
}

}  // namespace game::art
