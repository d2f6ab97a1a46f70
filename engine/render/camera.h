#pragma once
// Camera: what part of the world the backend draws, and conversions between world, viewport
// and screen.
//
// Spaces: viewport (0,0) is the bottom-left and (1,1) the top-right of the view; screen points
// are pixels with the origin at the bottom-left. In both, z is the distance in world units in
// front of the camera along its forward axis (+Z of its transform; the transform's scale is
// ignored). The camera sees the whole screen, or its target texture when it has one.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags : uint8_t { Skybox, SolidColor, Depth, Nothing };

struct CameraFields {
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // Cleared to with SolidColor; its alpha counts only when drawing into a target texture.
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;                            // cameras draw in increasing depth
  uint32_t cullingMask = 0xffffffffu;            // bit n set: layer n is drawn
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
};

class Camera : public Behaviour<Camera>, public CameraFields {
 public:
  using Fields = CameraFields;

  // The first enabled camera tagged "MainCamera" among loaded objects (in hierarchy order);
  // null when there is none or no world exists.
  [[nodiscard]] static Camera* main();
  // Enabled cameras on active objects, in drawing order (increasing depth).
  [[nodiscard]] static std::vector<Camera*> allCameras();

  // Size of what the camera draws into, in pixels, and its width / height.
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  [[nodiscard]] float aspect() const;

  // For the backend, in OpenGL conventions: the view matrix maps world space to a
  // right-handed eye space looking down -Z (our +Z forward flipped), and the projection maps
  // that to clip space with depth -1..1. Triangles keep their screen winding (clockwise front).
  [[nodiscard]] glm::mat4 worldToCameraMatrix() const;
  [[nodiscard]] glm::mat4 projectionMatrix() const;

  [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // z of the argument: distance in front of the camera.
  [[nodiscard]] glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  [[nodiscard]] glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  [[nodiscard]] glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // A ray from the near plane through the point (perspective: away from the camera's
  // position; orthographic: along forward). The direction has unit length.
  [[nodiscard]] Ray ViewportPointToRay(const glm::vec2& viewport) const;
  [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at distance 1 (perspective) or in world units (ortho).
  [[nodiscard]] glm::vec2 HalfExtent() const;
};

}  // namespace engine
