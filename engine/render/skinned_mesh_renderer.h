#pragma once
// Draws a mesh morphed by its blend shapes. There is no skeleton: "skinned" is the blend-shape
// renderer, and the morph is applied on the CPU.
//
// Weights run 0..100 per shape (100 adds the shape's whole offsets; values outside the range
// extrapolate). The drawn pose is baked lazily and cached until a weight or the mesh changes.
//
// Scale: BakeMesh writes the pose in this renderer's local space and leaves the transform out,
// scale included. The backend draws the same vertices through the object's matrix, and the
// physics module scales a mesh collider by its object's world scale, so a collider built from
// the baked mesh on the same object matches the drawn part at any scale (the game's bodies are
// built at a 0.34 body scale and bake this way). Scaling the baked vertices by hand would
// apply the scale twice.

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

struct SkinnedMeshRendererFields {
  std::shared_ptr<Mesh> sharedMesh;  // a shared asset; Instantiate copies the reference
  // One weight per blend shape of sharedMesh; missing entries count as 0. Instantiate copies
  // them. Prefer Set/GetBlendShapeWeight, which check the index.
  std::vector<float> blendShapeWeights;
};

class SkinnedMeshRenderer : public Behaviour<SkinnedMeshRenderer, Renderer>,
                            public SkinnedMeshRendererFields {
 public:
  using Fields = SkinnedMeshRendererFields;

  // 0 for an index the mesh does not have.
  [[nodiscard]] float GetBlendShapeWeight(int index) const;
  // Ignored for an index the mesh does not have.
  void SetBlendShapeWeight(int index, float weight);

  // The current pose (base positions plus each shape's offsets times weight / 100) as a new
  // mesh in `out`, in local space, unscaled (see the note above). `out` keeps its storage, so
  // baking every frame into the same mesh does not allocate. Without a mesh, `out` is cleared.
  void BakeMesh(Mesh& out) const;

  // The posed mesh; sharedMesh itself when every weight is 0; null without a mesh.
  [[nodiscard]] const Mesh* drawnMesh() const override;

 private:
  [[nodiscard]] bool AllWeightsZero() const;

  // Cache of the drawn pose: valid while the same mesh, at the same version, has the same
  // weights.
  mutable Mesh posed_;
  mutable std::weak_ptr<const Mesh> posedFrom_;
  mutable uint64_t posedVersion_ = 0;
  mutable std::vector<float> posedWeights_;
};

}  // namespace engine
