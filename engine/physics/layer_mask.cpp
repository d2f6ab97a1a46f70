/*
 * Keeps a table of 32 layer names shared by the whole process, and answers lookups by scanning or
 * indexing it. The table starts with the built-in names on first use; Define and ResetNames change
 * that same table, so a mask built earlier keeps its bits when names move.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// Main thread only, like the scene graph.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = BuiltInNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

// "Default" and "UI" give bits 0 and 5, so 0x21.
uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

void LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
  Names() = BuiltInNames();
}

}  // namespace engine
