#pragma once
// Common base of the components the backend draws: materials (shared or per-renderer
// instances), bounds and sorting data.
//
// Materials: `sharedMaterials` holds one material per submesh, shared assets by reference.
// material()/materials() give this renderer its own copies: the first call clones each shared
// material once and puts the clone in its slot, later calls return the same clone, and the
// shared asset is never changed. Assigning a shared material to a slot again (or writing
// `sharedMaterials`) ends the instance; the next material() clones the new one.
//
// Instantiate copies the slots as references: the copy draws with the very materials the
// original draws with, including an instance the original made. The copy does not own that
// instance, so its first material() clones it (keeping the instance's values) and the
// original is left alone.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace engine {

class Material;
class Mesh;

struct RendererFields {
  std::vector<std::shared_ptr<Material>> sharedMaterials;  // one per submesh
  int sortingOrder = 0;  // among transparent draws of one queue: lower draws first
  bool castShadows = true;
  bool receiveShadows = true;
  // Casts its shadow but is not drawn itself (an obstacle hidden from the camera).
  bool shadowsOnly = false;
};

class Renderer : public Component, public RendererFields {
 public:
  // The first slot, or null.
  [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const;
  // Replaces the first slot (adds one when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material (cloned on first access); null when the
  // renderer has no material.
  [[nodiscard]] std::shared_ptr<Material> material();
  // Own copies of every slot (each cloned on first access).
  [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();
  // Hands materials over as this renderer's own: material() returns them without cloning.
  void SetMaterial(std::shared_ptr<Material> material);
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // Any slot in a transparent queue (drawn after opaque geometry, back to front).
  [[nodiscard]] bool isTransparent() const;
  // The drawn mesh's box in world space (empty at the object's position without a mesh).
  [[nodiscard]] Bounds bounds() const;
  // The drawn mesh's box in this object's local space.
  [[nodiscard]] Bounds localBounds() const;
  // The mesh the backend draws this frame; null when there is none.
  [[nodiscard]] virtual const Mesh* drawnMesh() const = 0;

  void CopyDesignFrom(const Component& source) override;

 private:
  [[nodiscard]] bool Owns(size_t slot) const;
  void Instance(size_t slot);

  // The instance each slot holds, if this renderer made or was handed it. Weak, so a freed
  // instance cannot be mistaken for a new material at the same address.
  std::vector<std::weak_ptr<Material>> owned_;
};

}  // namespace engine
