#pragma once
// Material: a shader name, a render queue and named property values. Materials are shared
// assets (std::shared_ptr); a renderer that needs its own copy makes one with
// Renderer::material(), which uses the copy constructor.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/shader.h"

namespace engine {

class Texture;

// Draw order: lower queues draw first. Queues above kOpaqueLast are transparent: drawn after
// the opaque ones, back to front, blended.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kOpaqueLast = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Material {
 public:
  // A new material has a white main colour ("_Color") and the geometry queue.
  explicit Material(std::string shader = "Standard", std::string name = {});
  // A copy is an independent instance with the same shader, queue and values; textures are
  // shared, as they are assets.
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  [[nodiscard]] int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  [[nodiscard]] bool isTransparent() const { return renderQueue_ > RenderQueue::kOpaqueLast; }
  // Moves the material to the transparent queue, or back to the geometry queue.
  void SetTransparent(bool transparent) {
    renderQueue_ = transparent ? RenderQueue::kTransparent : RenderQueue::kGeometry;
  }

  // Named values. Colours and vectors share their storage (four floats); a getter of another
  // kind than the one set, or of an unset name, returns 0 / transparent black / null.
  void SetFloat(PropertyId id, float value) { properties_.SetFloat(id, value); }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  [[nodiscard]] float GetFloat(PropertyId id) const;
  [[nodiscard]] float GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
  }
  void SetColor(PropertyId id, const glm::vec4& color) { properties_.SetVector(id, color); }
  void SetColor(std::string_view name, const glm::vec4& color) {
    SetColor(Shader::PropertyToID(name), color);
  }
  [[nodiscard]] glm::vec4 GetColor(PropertyId id) const { return GetVector(id); }
  [[nodiscard]] glm::vec4 GetColor(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
  }
  void SetVector(PropertyId id, const glm::vec4& value) { properties_.SetVector(id, value); }
  void SetVector(std::string_view name, const glm::vec4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  [[nodiscard]] glm::vec4 GetVector(PropertyId id) const;
  [[nodiscard]] glm::vec4 GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
  }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    properties_.SetTexture(id, std::move(texture));
  }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }
  [[nodiscard]] std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  // Whether a value of any kind has been given under this name.
  [[nodiscard]] bool HasProperty(PropertyId id) const { return properties_.Has(id); }
  [[nodiscard]] bool HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
  }

  // The main colour and texture ("_Color", "_MainTex").
  [[nodiscard]] glm::vec4 color() const { return GetColor(ColorId()); }
  void SetColor(const glm::vec4& color) { SetColor(ColorId(), color); }
  [[nodiscard]] std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTexId(), std::move(texture));
  }

  // For the backend: every value set on this material.
  [[nodiscard]] const PropertyTable& properties() const { return properties_; }

  [[nodiscard]] static PropertyId ColorId();
  [[nodiscard]] static PropertyId MainTexId();

 private:
  std::string shader_;
  std::string name_;
  int renderQueue_ = RenderQueue::kGeometry;
  PropertyTable properties_;
};

}  // namespace engine
