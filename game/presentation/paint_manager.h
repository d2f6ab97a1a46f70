#pragma once
// Draws paint into paintable surfaces: one command list and two materials (the paint shader
// and the island-growing shader) serve every surface of the scene. A stamp is recorded,
// executed at once and the list cleared, so nothing is allocated per stamp.

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/command_list.h"
#include "engine/render/material.h"
#include "game/frame/singleton.h"

namespace game {

class Paintable;

struct PaintManagerFields {
  std::string texturePaint = "Paint";           // the paint shader
  std::string extendIslands = "ExtendIslands";  // the island-growing shader
};

class PaintManager : public Singleton<PaintManager>, public PaintManagerFields {
 public:
  using Fields = PaintManagerFields;

  void Awake() override;

  // Clears the surface's textures and draws where its mesh's UV islands lie.
  void initTextures(Paintable& paintable);
  // One stamp at the world point `pos`; red without a colour.
  void paint(Paintable& paintable, const glm::vec3& pos, float radius = 1.0f, float hardness = 0.5f,
             float strength = 0.5f, std::optional<glm::vec4> color = std::nullopt);

  [[nodiscard]] const engine::CommandList& commandList() const { return command_; }
  [[nodiscard]] const std::shared_ptr<engine::Material>& paintMaterial() const {
    return paintMaterial_;
  }

 private:
  // The surface's mesh drawn by the paint passes: the mesh filter's shared mesh.
  [[nodiscard]] static std::shared_ptr<engine::Mesh> MeshOf(const Paintable& paintable);
  void DrawSurface(const Paintable& paintable, const std::shared_ptr<engine::Mesh>& mesh);

  std::shared_ptr<engine::Material> paintMaterial_;
  std::shared_ptr<engine::Material> extendMaterial_;
  engine::CommandList command_;
};

}  // namespace game
