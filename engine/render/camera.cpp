/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices, taking the camera's pose from its transform's position and rotation. World and
 * viewport points are related through HalfExtent, and screen points go through viewport space,
 * scaled by the pixel size of the target texture or the screen. Enabling a camera registers it
 * with the render service, which the static lookups query.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::TryCurrent();
  if (world == nullptr) return nullptr;
  const RenderService* render = world->TryService<RenderService>();
  return render ? render->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  World* world = World::TryCurrent();
  if (world == nullptr) return {};
  const RenderService* render = world->TryService<RenderService>();
  return render ? render->CamerasByDepth() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
  World::Current().Service<RenderService>().Register(*this);
}

void Camera::OnDisable() {
  if (auto* render = World::Current().TryService<RenderService>()) render->Unregister(*this);
}

int Camera::pixelWidth() const {
  return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
  return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::vec2 Camera::HalfExtent() const {
  // A 60 degree field of view gives tan(30 degrees), about 0.577; at 16:9 the half width is then
  // about 1.026.
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
  return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The rightmost matrix applies first: the position is subtracted before the inverse rotation,
  // the reverse of how the pose places the camera.
  const glm::mat4 toCamera = glm::mat4_cast(glm::inverse(transform().rotation())) *
                             glm::translate(glm::mat4(1.0f), -transform().position());
  // A point 5 units ahead has z = 5 after toCamera and -5 after this flip, as the right-handed
  // projections expect.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * toCamera;
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const glm::vec2 h = HalfExtent();
    return glm::orthoRH_NO(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  glm::vec2 ndc = glm::vec2(local) / HalfExtent();
  if (!orthographic) {
    // A point in the camera's plane has no projection; keep the sign and stay finite.
    const float z = std::abs(local.z) > 1e-7f ? local.z : std::copysign(1e-7f, local.z);
    ndc /= z;
  }
  // Maps -1..1 to 0..1, so with orthographicSize 5 a point 2.5 above the axis gets y = 0.75. The
  // unprojected distance is kept as z because ViewportToWorldPoint needs it to go back; it is
  // negative behind the camera.
  return {ndc * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  glm::vec2 xy = ndc * HalfExtent();
  // In perspective the half extent holds at distance 1, so it grows with z; at z = 0 every
  // viewport point lands on the camera's position.
  if (!orthographic) xy *= viewport.z;
  return transform().position() + transform().rotation() * glm::vec3(xy, viewport.z);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
          screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  const glm::vec3 origin = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane));
  // The perspective origin lies on the near plane, so its offset from the camera gives the
  // direction; this needs nearClipPlane above 0, where the two points differ.
  const glm::vec3 direction =
      orthographic ? transform().forward() : glm::normalize(origin - transform().position());
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

}  // namespace engine
