/*
 * Scrolls the camera along z and lets the background follow it. Start links camera and map and
 * puts the camera at its rest, so the map's points must be built by then. Each LateUpdate shifts
 * the background by the camera's last movement, takes a new z from Scroll, eases the map's
 * `bottom` toward `current` and clamps the camera.
 */
#include "game/progression/parallax_background.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/progression/path.h"

namespace game {

void ParallaxBackground::Awake() {
  Instance = this;
}

void ParallaxBackground::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void ParallaxBackground::Start() {
  toBot = false;
  cam = engine::Camera::main();
  _path = Progression::Path::Instance.Get();
  if (!cam) return;
  cameraTransform = &cam->gameObject();
  glm::vec3 p = cameraTransform->transform().position();
  if (_path) p.z = _path->bottom - kRestBehind;
  cameraTransform->transform().SetPosition(p);
  // Counting from the rest position keeps this first jump out of the parallax.
  lastCameraPosition = p;
}

void ParallaxBackground::Parallax() {
  const glm::vec3 now = cameraTransform->transform().position();
  const glm::vec3 moved = now - lastCameraPosition;
  transform().SetPosition(transform().position() + glm::vec3(moved.x * parallaxEffectMultiplier.x,
                                                             0.0f,
                                                             moved.z * parallaxEffectMultiplier.y));
  lastCameraPosition = now;
}

float ParallaxBackground::Scroll(float z, float dt) {
  if (!toBot) return z + engine::Input::GetAxis("Vertical") * kDragFactor * dt * speed;
  // The clamp in LateUpdate stops the camera at bottom - 6, just past this limit of 5.99, so the
  // glide can end.
  if (z <= _path->bottom - kArrived) {
    toBot = false;
    return z;
  }
  return z + dt * kGlideFactor * speed;
}

void ParallaxBackground::LateUpdate() {
  Progression::Path* path = _path.Get();
  engine::GameObject* cameraObject = cameraTransform.Get();
  if (path == nullptr || cameraObject == nullptr) return;
  engine::Transform* camera = &cameraObject->transform();
  const float dt = engine::Time::deltaTime();
  Parallax();
  float z = camera->position().z;
  if (toBotbutton) {
    const bool ahead = path->current < z - 1.0f;
    if (toBotbutton->activeSelf() != ahead) toBotbutton->SetActive(ahead);
  }
  z = Scroll(z, dt);
  path->bottom = path->bottom + (path->current - path->bottom) * std::clamp(dt, 0.0f, 1.0f);
  if (z > reach) path->SecondEnvironment(true);
  const float rest = path->bottom - kRestBehind;
  // std::clamp needs low <= high: with bottom 0 and top 3 the far end would be -7, below the rest
  // at -6, so the rest serves as both.
  z = std::clamp(z, rest, std::max(rest, path->top - kTopBehind));
  glm::vec3 p = camera->position();
  p.z = z;
  camera->SetPosition(p);
}

}  // namespace game
