#pragma once
// CPU particles as data. The render service advances every enabled system at the animation
// stage; the backend draws `particles()` with `material`.
//
// Positions and velocities are in the simulation space: the emitter's local space (drawn
// through the object's matrix, so particles follow the emitter) or world space (particles
// stay where they were emitted).
//
// States: Play starts emitting; Stop ends emission and lets the particles live out; the
// system counts as playing until its last particle has died. A system that is not looping
// stops emitting once `duration` has passed. Disabling the component clears it; enabling it
// plays it again when `playOnAwake` is set.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Material;

enum class ParticleSimulationSpace : uint8_t { Local, World };
enum class ParticleShape : uint8_t { Sphere, Cone };
enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

// A value drawn per particle, uniformly between min and max; a plain number is a constant.
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  ParticleRange() = default;
  ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: reads naturally
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};

struct ParticleSystemFields {
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5.0f};  // seconds
  ParticleRange startSpeed{5.0f};     // units per second, along the shape's direction
  ParticleRange startSize{1.0f};
  glm::vec4 startColor{1.0f};    // the main colour; changing it affects particles emitted later
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards in world space
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  float simulationSpeed = 1.0f;
  int maxParticles = 1000;
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;  // cone: half-angle of the spread in degrees, around local +Z
  float shapeRadius = 1.0f;  // cone: emitting disc; sphere: emitting ball
  uint32_t randomSeed = 1;   // the same seed gives the same particles
  std::shared_ptr<Material> material;
};

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float age = 0.0f;  // seconds since emission
  float lifetime = 1.0f;
};

class ParticleSystem : public Behaviour<ParticleSystem>, public ParticleSystemFields {
 public:
  using Fields = ParticleSystemFields;

  // Starts emitting from the start of a cycle; nothing changes while it is already emitting.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every live particle.
  void Clear();
  // Emits `count` particles now (capped by maxParticles), playing or not.
  void Emit(int count);
  // Moves the system on by `seconds` of its own time (the render service calls this every
  // frame with the frame's delta times simulationSpeed).
  void Advance(float seconds);

  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isEmitting() const { return emitting_; }
  [[nodiscard]] bool isStopped() const { return !playing_; }
  // Seconds into the current cycle.
  [[nodiscard]] float time() const { return time_; }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Age(float seconds);
  void EmitDue(float from, float to);
  void EmitOne();
  [[nodiscard]] float Random01();
  [[nodiscard]] float Pick(const ParticleRange& range);

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;  // fractional particles owed by the emission rate
  uint32_t random_ = 0;     // 0: not seeded yet
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
