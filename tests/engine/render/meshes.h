#pragma once
// Small meshes the render tests share.

#include <memory>

#include "engine/render/mesh.h"

namespace render_test {

// A unit quad in the z = 0 plane facing -Z (towards a camera behind it), with two blend
// shapes: "Grow" lifts vertex 0 by 1 in y; "Bulge" moves vertex 0 by 1 in x and vertex 3 by 2
// in z.
inline std::shared_ptr<engine::Mesh> QuadWithShapes() {
  auto mesh = std::make_shared<engine::Mesh>("quad");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  (void)mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  mesh->AddBlendShape("Grow", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  mesh->AddBlendShape("Bulge", {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 2}});
  return mesh;
}

}  // namespace render_test
