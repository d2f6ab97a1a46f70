#pragma once
// The GLSL programs of the command lists' own shaders ("Paint", "ExtendIslands"), written to
// the contract of engine/render/command_list_shaders.h, with their uniforms looked up once.

#include "engine/backend/sdl/gl_util.h"

namespace engine::backend {

// Draws a mesh in texture space: its UVs are the position in the target.
struct PaintProgram {
  GLuint id = 0;
  GLint model = -1, prepare = -1, position = -1, radius = -1, exponent = -1, strength = -1;
  GLint color = -1, previous = -1, hasPrevious = -1, targetSize = -1;
};

// One triangle over the whole target (no vertex data): grows the source over island borders.
struct ExtendProgram {
  GLuint id = 0;
  GLint source = -1, islands = -1, useIslands = -1, reach = -1;
};

class CommandPrograms {
 public:
  CommandPrograms() = default;
  ~CommandPrograms();
  CommandPrograms(const CommandPrograms&) = delete;
  CommandPrograms& operator=(const CommandPrograms&) = delete;

  // Needs a current context. False when a program does not build (message on stderr).
  bool Build();
  [[nodiscard]] const PaintProgram& paint() const { return paint_; }
  [[nodiscard]] const ExtendProgram& extend() const { return extend_; }

 private:
  PaintProgram paint_;
  ExtendProgram extend_;
};

}  // namespace engine::backend
