#pragma once
// What the front end's shaders make of a material: the shader name picks one of a few kinds,
// and the kind reads its named properties, with a default for each one the material leaves
// unset (a global shader value of the same name comes before the default).
//
// The kinds and their properties:
//   "Standard"    lit by the scene's lights, flat or smooth by the mesh's normals:
//                 "_Color" x "_BaseColor" x vertex colours x "_MainTex".
//   "Unlit"       the same colours without lighting.
//   "Liquid"      a container's liquid, cut off at a level surface that stays level when the
//                 container tilts. "_LiquidAmount": the level, 0 (empty) to 1 (full) of the
//                 mesh's height; "_WobbleX", "_WobbleZ": the surface's slope along world x
//                 and z (0: flat); "_BaseColor" at the bottom, "_MidColor" at "_FillAmount"
//                 of the column's height (0.5 by default), "_TopColor" at the surface; the
//                 mid and top colours default to the base colour.
//   "Sky"         the background: "_BottomColor" below the horizon fading into "_TopColor"
//                 above it, along the direction of "_Up" (any length).
//   "Silhouette"  one flat colour, "_Color", unlit: the scene gives the material its dark
//                 colour (a new material's "_Color" is white).
//   "Dissolve"    "Standard" with the surface eaten away where a fixed noise lies below
//                 "_Threshold" (0: whole, 1: gone), with a glowing "_EdgeColor" rim.
//   "Water"       "_WaterColor" with moving ripples; see-through when the material's queue
//                 is transparent.
//   "Particles"   unlit, the particle's colour x "_Color" x "_MainTex" (a soft dot without).
//   "UI"          interface graphics (drawn by the canvas pass).
// Any other shader name draws as "Standard".

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace engine {

class Texture;

enum class ShaderKind : uint8_t {
  Standard,
  Unlit,
  Liquid,
  Sky,
  Silhouette,
  Dissolve,
  Water,
  Particles,
  UI,
  kCount
};

[[nodiscard]] ShaderKind ShaderKindOf(std::string_view shaderName);

// Every value one draw of a material needs, defaults filled in.
struct MaterialUniforms {
  glm::vec4 color{1.0f};
  glm::vec4 midColor{1.0f};
  glm::vec4 topColor{1.0f};
  glm::vec4 bottomColor{1.0f};
  glm::vec4 edgeColor{1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};  // unit length
  float liquidAmount = 0.5f;
  float fillAmount = 0.5f;
  float wobbleX = 0.0f;
  float wobbleZ = 0.0f;
  float threshold = 0.0f;
  std::shared_ptr<Texture> mainTexture;
  std::shared_ptr<Texture> maskTexture;  // "_MaskTexture": paint over the surface
  bool transparent = false;
  bool lit = true;
  bool cullBackFaces = true;
};

[[nodiscard]] MaterialUniforms ResolveMaterial(const Material& material, ShaderKind kind);

}  // namespace engine
