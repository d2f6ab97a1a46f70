#pragma once
// Draws the mesh of the MeshFilter on the same object with its materials (one per submesh).

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {
 public:
  // The MeshFilter's mesh on this object, or null.
  [[nodiscard]] const Mesh* drawnMesh() const override;
};

}  // namespace engine
