#pragma once
// Named layers and layer masks. A game object's layer (0..31) decides which queries see it and
// which other layers it collides with (Physics::IgnoreLayerCollision). Names are project-wide:
// the boot scene or a scene builder defines them once; code resolves them when a scene is built.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kEverything = 0xffffffffu;
  static constexpr uint32_t kNothing = 0u;

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}    // NOLINT(google-explicit-constructor)
  constexpr operator uint32_t() const { return value; }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
  }

  // Layer index of a defined name; -1 when no layer has that name.
  [[nodiscard]] static int NameToLayer(std::string_view name);
  // Name of a layer; empty for an unnamed layer or an index out of range.
  [[nodiscard]] static std::string LayerToName(int layer);
  // Mask with the bits of the named layers; unknown names add nothing.
  [[nodiscard]] static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (an empty name clears it). Out-of-range indices are ignored.
  static void Define(int layer, std::string name);
  // Back to the built-in names only: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  // 4 "Water", 5 "UI".
  static void ResetNames();
};

}  // namespace engine
