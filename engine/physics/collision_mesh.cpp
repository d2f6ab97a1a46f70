/*
 * Checks a triangle mesh's index count, index range and coordinates, returning a message for the
 * first problem found.
 */
#include "engine/physics/collision_mesh.h"

#include <cmath>

namespace engine {

std::string CollisionMesh::Validate() const {
  if (indices.size() % 3 != 0)
    return "index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  // With 3 positions, indices 0 to 2 pass and 3 fails; an empty mesh passes every check.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= positions.size())
      return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
             " but there are " + std::to_string(positions.size()) + " positions";
  for (size_t i = 0; i < positions.size(); ++i) {
    const glm::vec3& p = positions[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return "position " + std::to_string(i) + " is not finite";
  }
  return {};
}

}  // namespace engine
