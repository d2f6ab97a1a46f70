#pragma once
// Holds the mesh a MeshRenderer on the same object draws.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

struct MeshFilterFields {
  std::shared_ptr<Mesh> sharedMesh;  // a shared asset; Instantiate copies the reference
};

class MeshFilter : public Behaviour<MeshFilter>, public MeshFilterFields {
 public:
  using Fields = MeshFilterFields;

  // This filter's own copy of sharedMesh, cloned on first access and kept in sharedMesh from
  // then on (the shared asset stays as it was); null without a mesh.
  [[nodiscard]] std::shared_ptr<Mesh> mesh();

 private:
  std::weak_ptr<Mesh> owned_;
};

}  // namespace engine
