#pragma once
// Scene-wide look: the sky material and the ambient light. Process-wide, like the global shader
// values; a scene builder sets them when it builds its scene.

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Material;

class RenderSettings {
 public:
  // The material the backend draws behind everything (usually a "Sky" shader); may be null.
  [[nodiscard]] static const std::shared_ptr<Material>& skybox() { return skybox_; }
  static void SetSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }
  [[nodiscard]] static const glm::vec4& ambientLight() { return ambient_; }
  static void SetAmbientLight(const glm::vec4& color) { ambient_ = color; }
  // Back to no sky and the default ambient (tests, a fresh start).
  static void Reset() {
    skybox_.reset();
    ambient_ = kDefaultAmbient;
  }

  static constexpr glm::vec4 kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};

 private:
  static inline std::shared_ptr<Material> skybox_;
  static inline glm::vec4 ambient_ = kDefaultAmbient;
};

}  // namespace engine
