/*
 * Simulates particles on the CPU. Advance ages and moves the living ones first and then emits what
 * the elapsed part of the cycle owes, so new particles start unmoved at age zero. Emission and
 * playing are separate flags: the second stays set until emission has ended and the list is empty.
 * Bursts, rate and manual calls all end in EmitOne, whose draws share one seeded generator, so
 * their order affects the result.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_service.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Play() {
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  // Living particles and the generator's state are kept, so a second run continues the random
  // sequence.
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0.0f) return;
  Age(seconds);
  if (emitting_) {
    const float from = time_;
    float to = time_ + seconds;
    if (to >= duration && !looping) {
      to = duration;
      EmitDue(from, to);
      time_ = duration;
      emitting_ = false;
    } else {
      // A long frame may span several cycles; each one's bursts and rate are due.
      float start = from;
      // With duration 2, time 1.5 and a step of 3, this emits for 1.5 to 2 and 0 to 2, then leaves
      // 0 to 0.5 for the call below. The duration test prevents an endless loop at zero.
      while (duration > 0.0f && to >= duration) {
        EmitDue(start, duration);
        to -= duration;
        start = 0.0f;
      }
      EmitDue(start, to);
      time_ = to;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float seconds) {
  std::erase_if(particles_, [&](Particle& p) {
    p.age += seconds;
    return p.age >= p.lifetime;
  });
  glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local velocities need gravity in the emitter's axes, so that it still pulls down in the world
  // when the object is tilted.
  if (simulationSpace == ParticleSimulationSpace::Local)
    gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
}

void ParticleSystem::EmitDue(float from, float to) {
  // Bursts at exactly the start of a cycle fire when the cycle begins.
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // At 10 per second, a step of 0.25 owes 2.5: two are emitted and 0.5 carries over, so the next
  // such step emits three.
  rateCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
  const int due = static_cast<int>(std::floor(rateCarry_));
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
}

float ParticleSystem::Random01() {
  // Xorshift can never leave zero, so a zero seed is replaced.
  if (random_ == 0) random_ = randomSeed != 0 ? randomSeed : 0x9e3779b9u;
  // xorshift32: small, fast and the same on every machine.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, which keeps the result below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Pick(const ParticleRange& range) {
  // A constant uses up no random number, so turning a range into one shifts the later draws.
  if (range.min == range.max) return range.min;
  return range.min + (range.max - range.min) * Random01();
}

void ParticleSystem::EmitOne() {
  if (particleCount() >= maxParticles) return;
  glm::vec3 position(0.0f);
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  const float turn = 2.0f * std::numbers::pi_v<float> * Random01();
  if (shape == ParticleShape::Cone) {
    // Uniform over the disc; the further out a particle starts, the more it leans outwards.
    const float r = std::sqrt(Random01());
    const float lean = glm::radians(shapeAngle) * r;
    position = glm::vec3(std::cos(turn), std::sin(turn), 0.0f) * (r * shapeRadius);
    direction =
        glm::vec3(std::cos(turn) * std::sin(lean), std::sin(turn) * std::sin(lean), std::cos(lean));
  } else {
    const float z = 2.0f * Random01() - 1.0f;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = glm::vec3(ring * std::cos(turn), ring * std::sin(turn), z);
    // The cube root spreads particles evenly through the ball's volume; without it they would
    // crowd the centre.
    position = direction * (shapeRadius * std::cbrt(Random01()));
  }
  Particle p;
  p.velocity = direction * Pick(startSpeed);
  p.position = position;
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.size = Pick(startSize);
  p.lifetime = Pick(startLifetime);
  p.color = startColor;
  if (p.lifetime <= 0.0f) return;
  particles_.push_back(p);
  playing_ = true;
}

void ParticleSystem::OnEnable() {
  World::Current().Service<RenderService>().Register(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (auto* render = World::Current().TryService<RenderService>()) render->Unregister(*this);
  Stop(ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
