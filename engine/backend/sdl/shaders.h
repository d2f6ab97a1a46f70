#pragma once
// The front end's GLSL programs, one per material kind, with their uniform locations looked up
// once when they are built: on first use.

#include <array>

#include "engine/backend/material_kinds.h"
#include "engine/backend/sdl/gl_util.h"

namespace engine::backend {

inline constexpr int kMaxLights = 4;

struct Program {
  GLuint id = 0;
  // Transforms and camera.
  GLint model = -1, viewProj = -1, normalMatrix = -1, eye = -1, inverseViewProj = -1;
  // Lights.
  GLint ambient = -1, lightCount = -1, lightVector = -1, lightColor = -1;
  // Material.
  GLint color = -1, midColor = -1, topColor = -1, bottomColor = -1, edgeColor = -1, up = -1;
  GLint levelPoint = -1, bottomY = -1, wobble = -1, fill = -1, threshold = -1;
  GLint mainTex = -1, hasTexture = -1, hasNormals = -1, lit = -1, time = -1;
  GLint transparent = -1;
  GLint maskTex = -1, hasMask = -1;  // a painted surface's paint ("_MaskTexture")
};

class ShaderLibrary {
 public:
  ShaderLibrary() = default;
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  // The program of a kind, compiled and linked the first time it is asked for (needs the
  // current context), so a start pays only for the programs its first frames draw with. Its id
  // is 0 when it did not build (the message is on stderr, once).
  [[nodiscard]] const Program& Get(ShaderKind kind);

 private:
  std::array<Program, static_cast<size_t>(ShaderKind::kCount)> programs_{};
  std::array<bool, static_cast<size_t>(ShaderKind::kCount)> tried_{};
};

}  // namespace engine::backend
