#pragma once
// Mesh collider: a triangle mesh in the object's local space (scaled with the object).
//
// Queries test the mesh's triangles from both sides. A non-convex mesh never moves a body: below
// a Rigidbody it follows its transform and is collided against like a static one. With `convex`
// set, the mesh's convex hull becomes part of the body's shape. A malformed mesh is reported on
// stderr once and the collider takes no part.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

struct MeshColliderFields {
  std::shared_ptr<const CollisionMesh> sharedMesh;
  bool convex = false;
};

class MeshCollider final : public Behaviour<MeshCollider, Collider>, public MeshColliderFields {
 public:
  using Fields = MeshColliderFields;
  [[nodiscard]] Shape shape() const override { return Shape::Mesh; }

  // Replaces the mesh; the shape is rebuilt at the next step or query.
  void SetMesh(CollisionMesh mesh) {
    sharedMesh = std::make_shared<const CollisionMesh>(std::move(mesh));
  }
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh) { sharedMesh = std::move(mesh); }
  [[nodiscard]] const CollisionMesh* mesh() const { return sharedMesh.get(); }
};

}  // namespace engine
