#pragma once
// A small toolkit for the game's low-poly, flat-shaded meshes: convex primitives whose faces
// each get one colour (from a paint function of the face's centre), and the two blend shapes
// the body's morph drives:
//   "Features" (only when features were added): every feature face retracts into its anchor,
//              so at weight 100 ears, fins and crests are gone into the part;
//   "Shrink":  every vertex moves onto the part's core (SetShrinkCore); by default the core
//              is 2 % of the vertex's distance from the part's origin, so at weight 100 the
//              part has shrunk away.
// Weight 0 on every shape is the built pose.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game::art {

// Colour of a face by its centre, in the builder's coordinates.
using Paint = std::function<glm::vec4(const glm::vec3& faceCenter)>;
[[nodiscard]] Paint Solid(const glm::vec4& color);

class MeshBuilder {
 public:
  // Faces added until EndFeature belong to a feature that retracts into `anchor`.
  void BeginFeature(const glm::vec3& anchor);
  void EndFeature();

  // A low-poly ellipsoid (`segments` around, `rings` from pole to pole).
  void Ellipsoid(const glm::vec3& center, const glm::vec3& radii, const Paint& paint,
                 int segments = 8, int rings = 5, const glm::quat& rotation = Identity());
  void Box(const glm::vec3& center, const glm::vec3& halfExtents, const Paint& paint,
           const glm::quat& rotation = Identity());
  // A capped frustum from `from` (radius r0) to `to` (radius r1); a cone when r1 is 0.
  void Tube(const glm::vec3& from, const glm::vec3& to, float r0, float r1, const Paint& paint,
            int segments = 6);
  // A flat wedge: a triangle (a, b, c) given thickness along its normal.
  void Wedge(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float thickness,
             const Paint& paint);

  // Where each vertex goes in "Shrink", from its built position (builder coordinates). A body
  // part shrinks onto a thin likeness of itself, so a morph never leaves a blob or a gap.
  using ShrinkCore = std::function<glm::vec3(const glm::vec3& position)>;
  void SetShrinkCore(ShrinkCore core) { shrinkCore_ = std::move(core); }

  [[nodiscard]] bool hasFeatures() const { return hasFeatures_; }
  [[nodiscard]] size_t triangleCount() const { return positions_.size() / 3; }

  // The mesh, every position (and anchor) multiplied by `scale`, with "Features" (when any)
  // and "Shrink" blend shapes, in that order.
  [[nodiscard]] std::shared_ptr<engine::Mesh> Build(std::string name, float scale = 1.0f) const;

  [[nodiscard]] static glm::quat Identity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

 private:
  // One convex piece: triangles wound outwards from `center`.
  void Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& center,
            const Paint& paint);

  std::vector<glm::vec3> positions_;
  std::vector<glm::vec4> colors_;
  std::vector<glm::vec3> anchors_;  // where each vertex goes in "Features"
  std::vector<bool> feature_;
  ShrinkCore shrinkCore_;
  glm::vec3 anchor_{0.0f};
  bool inFeature_ = false;
  bool hasFeatures_ = false;
};

// Gives `object` a mesh filter with `mesh` and a mesh renderer drawing it with the shared
// `material`; returns the renderer.
engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material);

}  // namespace game::art
