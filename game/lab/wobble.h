#pragma once
// Makes a liquid's surface slosh when its object moves or turns: the motion adds to two
// amplitudes (about x and z) that decay over time and swing at WobbleSpeed. The values go into
// the renderer's shared material ("_WobbleX", "_WobbleZ"), so every liquid sharing it sloshes
// alike.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace game {

struct WobbleFields {
  float MaxWobble = 0.03f;   // bound of one frame's added wobble, and gain of the motion
  float WobbleSpeed = 1.0f;  // oscillations per second
  float Recovery = 1.0f;     // decay rate of the wobble per second
};

class Wobble : public engine::Behaviour<Wobble>, public WobbleFields {
 public:
  using Fields = WobbleFields;

  // Takes the renderer of its own object.
  void Start() override;
  // One frame of sloshing; a frame with no elapsed time is skipped (motion over it would divide
  // by zero and leave a NaN in the amplitudes for good).
  void Update() override;

  [[nodiscard]] float amountX() const { return wobbleAmountX; }
  [[nodiscard]] float amountZ() const { return wobbleAmountZ; }
  [[nodiscard]] float amountToAddX() const { return wobbleAmountToAddX; }
  [[nodiscard]] float amountToAddZ() const { return wobbleAmountToAddZ; }

 private:
  engine::Ref<engine::Renderer> rend;
  float time = 0.5f;
  glm::vec3 lastPos{0.0f};
  glm::vec3 lastRot{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};
  float wobbleAmountToAddX = 0.0f;
  float wobbleAmountToAddZ = 0.0f;
  float wobbleAmountX = 0.0f;
  float wobbleAmountZ = 0.0f;
  float pulse = 0.0f;
  engine::PropertyId wobbleXId_ = engine::Shader::PropertyToID("_WobbleX");
  engine::PropertyId wobbleZId_ = engine::Shader::PropertyToID("_WobbleZ");
};

}  // namespace game
