/*
 * Manages a renderer's material slots and derives its bounds from the drawn mesh. Shared setters
 * only write slots; material() and materials() first pass them through Instance, which clones a
 * slot unless Owns finds it already holds this renderer's copy.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
  } else {
    sharedMaterials.front() = std::move(material);
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials = std::move(materials);
}

// Ownership is found by comparison, not by a flag, so writing another material into the public
// slot ends it with no further bookkeeping.
bool Renderer::Owns(size_t slot) const {
  if (slot >= owned_.size() || slot >= sharedMaterials.size()) return false;
  const std::shared_ptr<Material> mine = owned_[slot].lock();
  return mine != nullptr && mine == sharedMaterials[slot];
}

void Renderer::Instance(size_t slot) {
  if (Owns(slot)) return;
  std::shared_ptr<Material>& current = sharedMaterials[slot];
  if (current == nullptr) return;
  auto copy = std::make_shared<Material>(*current);
  // Cloning another renderer's instance keeps a single suffix.
  if (!copy->name().ends_with(" (Instance)")) copy->SetName(copy->name() + " (Instance)");
  current = std::move(copy);
  // Grows only; Owns checks both sizes, so a longer leftover list does no harm.
  if (owned_.size() < sharedMaterials.size()) owned_.resize(sharedMaterials.size());
  owned_[slot] = current;
}

std::shared_ptr<Material> Renderer::material() {
  if (sharedMaterials.empty()) return nullptr;
  Instance(0);
  return sharedMaterials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < sharedMaterials.size(); ++i) Instance(i);
  return sharedMaterials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Only slot 0 is claimed; records of other slots stay as they were.
  if (owned_.empty()) owned_.resize(1);
  owned_.front() = sharedMaterials.front();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials = std::move(materials);
  owned_.assign(sharedMaterials.begin(), sharedMaterials.end());
}

bool Renderer::isTransparent() const {
  return std::any_of(sharedMaterials.begin(), sharedMaterials.end(),
                     [](const auto& m) { return m != nullptr && m->isTransparent(); });
}

Bounds Renderer::localBounds() const {
  const Mesh* mesh = drawnMesh();
  return mesh ? mesh->bounds() : Bounds{};
}

Bounds Renderer::bounds() const {
  return TransformBounds(transform().localToWorldMatrix(), localBounds());
}

void Renderer::CopyDesignFrom(const Component& source) {
  Component::CopyDesignFrom(source);
  // Copies just the RendererFields part. owned_ lies outside it, so copied materials are not
  // recorded as this renderer's own. The source must be a Renderer, as the cast does not check.
  static_cast<RendererFields&>(*this) =
      static_cast<const RendererFields&>(static_cast<const Renderer&>(source));
}

}  // namespace engine
