/*
 * Looks the filter up on each call, so a swapped mesh is picked up without notice.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

}  // namespace engine
