#pragma once
// How an interface graphic asks to be drawn: a material plus the stencil state that masks give
// it. The backend draws with `material` when one is set (a render Material: its shader and
// values), else with the material it registers under `materialName` (empty: its default
// interface material); either way it applies `stencil` as given here.
//
// Stencil scheme (one level per enclosing mask, nesting up to 255):
//   a mask's own graphic  compares Equal to depth-1 and increments (writes its depth);
//                         with showMaskGraphic off it writes no colour
//   a masked graphic      compares Equal to the depth of the masks around it, writes nothing
//   an inverted graphic   compares NotEqual instead, so it draws only outside the mask
//   after a mask's children the backend draws the mask graphic again, decrementing
//   (the draw list marks that step, see ui_draw_list.h).

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Material;

// The numbers are the ones shader properties such as "_StencilComp" carry (6 is NotEqual).
enum class StencilCompare : uint8_t {
  Disabled = 0,  // stencil test off
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

enum class StencilOp : uint8_t {
  Keep = 0,
  Zero = 1,
  Replace = 2,
  IncrementSaturate = 3,
  DecrementSaturate = 4,
  Invert = 5,
  IncrementWrap = 6,
  DecrementWrap = 7,
};

struct StencilState {
  StencilCompare comparison = StencilCompare::Disabled;
  int reference = 0;
  StencilOp pass = StencilOp::Keep;  // what a passing fragment does to the stencil value
  uint8_t readMask = 255;
  uint8_t writeMask = 255;
  bool writeColor = true;  // false: stencil only (a hidden mask graphic)
  [[nodiscard]] bool operator==(const StencilState&) const = default;
};

struct UiMaterial {
  std::shared_ptr<const Material> material;  // optional; shared, as materials are assets
  std::string materialName;                  // used when `material` is null; empty: the default one
  StencilState stencil;
  [[nodiscard]] bool operator==(const UiMaterial&) const = default;
};

}  // namespace engine
