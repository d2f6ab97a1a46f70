#pragma once
// Draws what the world holds into a frame target: cameras in depth order with their meshes,
// lights and particles, then the interface canvases.

#include <glm/glm.hpp>

#include "engine/backend/sdl/gl_util.h"
#include "engine/core/world.h"

namespace engine::backend {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds the shaders; needs a current context. False when a shader does not build.
  bool Open();
  // One frame of the world into `target`; `logical` is the screen size the game sees.
  void Draw(World& world, const FrameTarget& target, glm::ivec2 logical);

 private:
  bool open_ = false;
};

}  // namespace engine::backend
