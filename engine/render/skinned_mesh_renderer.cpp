/*
 * Keeps one weight per blend shape and turns the weights into a posed mesh, baked into the
 * caller's mesh on request or cached between draws.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || sharedMesh == nullptr || index >= sharedMesh->blendShapeCount()) return 0.0f;
  const auto i = static_cast<size_t>(index);
  return i < blendShapeWeights.size() ? blendShapeWeights[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || sharedMesh == nullptr || index >= sharedMesh->blendShapeCount()) return;
  const auto i = static_cast<size_t>(index);
  // Grows the list only as far as needed: setting index 3 on an empty list stores 0, 0, 0 and the
  // weight.
  if (i >= blendShapeWeights.size()) blendShapeWeights.resize(i + 1, 0.0f);
  blendShapeWeights[i] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (sharedMesh == nullptr) {
    out.Clear();
    return;
  }
  sharedMesh->ApplyBlendShapes(blendShapeWeights, out);
}

// Reads sharedMesh without a null test, so callers must rule that out first, as drawnMesh does.
bool SkinnedMeshRenderer::AllWeightsZero() const {
  const size_t shapes =
      std::min(blendShapeWeights.size(), static_cast<size_t>(sharedMesh->blendShapeCount()));
  for (size_t i = 0; i < shapes; ++i)
    if (blendShapeWeights[i] != 0.0f) return false;
  return true;
}

const Mesh* SkinnedMeshRenderer::drawnMesh() const {
  const Mesh* mesh = sharedMesh.get();
  if (mesh == nullptr) return nullptr;
  if (AllWeightsZero()) return mesh;
  const uint64_t version = mesh->version();
  // An expired weak pointer locks to null, so a new mesh at a recycled address is not mistaken for
  // the baked one. Comparing whole weight lists also catches direct writes to the public field.
  const bool fresh = posedFrom_.lock().get() == mesh && posedVersion_ == version &&
                     posedWeights_ == blendShapeWeights;
  if (!fresh) {
    mesh->ApplyBlendShapes(blendShapeWeights, posed_);
    posedFrom_ = sharedMesh;
    posedVersion_ = version;
    posedWeights_ = blendShapeWeights;
  }
  return &posed_;
}

}  // namespace engine
