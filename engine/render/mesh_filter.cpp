/*
 * Compares sharedMesh with a weakly held clone, so assigning another mesh leads to a new copy.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (sharedMesh == nullptr) return nullptr;
  if (owned_.lock() != sharedMesh) {
    sharedMesh = std::make_shared<Mesh>(*sharedMesh);
    owned_ = sharedMesh;
  }
  return sharedMesh;
}

}  // namespace engine
