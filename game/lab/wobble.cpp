/*
 * Each frame first fades the two amplitudes, then writes their sine swing to the shared material,
 * and last adds the motion since the previous frame. A movement therefore shows in the surface
 * from the next frame on.
 */
#include "game/lab/wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/time/time.h"

namespace game {

void Wobble::Start() {
  rend = gameObject().GetComponent<engine::Renderer>();
}

void Wobble::Update() {
  const float dt = engine::Time::deltaTime();
  // Written as a negation so that a NaN is turned away along with zero and negative times.
  if (!(dt > 0.0f)) return;
  time += dt;

  // The clamp stops a long frame from flipping the wobble's sign: at Recovery 1, a 0.02 s frame
  // keeps 0.98 of it and a 2 s frame keeps 0.
  const float keep = 1.0f - std::clamp(dt * Recovery, 0.0f, 1.0f);
  wobbleAmountToAddX *= keep;
  wobbleAmountToAddZ *= keep;

  pulse = 2.0f * std::numbers::pi_v<float> * WobbleSpeed;
  const float swing = std::sin(pulse * time);
  wobbleAmountX = wobbleAmountToAddX * swing;
  wobbleAmountZ = wobbleAmountToAddZ * swing;

  if (engine::Renderer* r = rend.Get()) {
    if (std::shared_ptr<engine::Material> shared = r->sharedMaterial()) {
      shared->SetFloat(wobbleXId_, wobbleAmountX);
      shared->SetFloat(wobbleZId_, wobbleAmountZ);
    }
  }

  const engine::Transform& t = transform();
  const glm::vec3 position = t.position();
  const glm::vec3 euler = t.eulerAngles();
  velocity = (lastPos - position) / dt;
  angularVelocity = euler - lastRot;

  // Only what this frame adds is bounded; the sum may grow past MaxWobble.
  wobbleAmountToAddX +=
      std::clamp((velocity.x + 0.2f * angularVelocity.z) * MaxWobble, -MaxWobble, MaxWobble);
  wobbleAmountToAddZ +=
      std::clamp((velocity.z + 0.2f * angularVelocity.x) * MaxWobble, -MaxWobble, MaxWobble);

  lastPos = position;
  lastRot = euler;
}

}  // namespace game
