#pragma once
// A triangle mesh for mesh colliders: positions in the object's local space and three indices per
// triangle. The render module converts its meshes into this; art code may build one directly.
// Colliders share a mesh through std::shared_ptr<const CollisionMesh>, so copies of a template
// reuse one mesh (and one acceleration tree) instead of copying it.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct CollisionMesh {
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> indices;  // three per triangle

  [[nodiscard]] size_t triangleCount() const { return indices.size() / 3; }
  // Empty when the mesh is usable; otherwise what is wrong with it.
  [[nodiscard]] std::string Validate() const;
};

}  // namespace engine
