#include "engine/backend/sdl/scene_renderer.h"

namespace engine::backend {

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Open() {
  open_ = true;
  return true;
}

void SceneRenderer::Draw(World&, const FrameTarget& target, glm::ivec2) {
  target.Bind();
  glClearColor(0.55f, 0.78f, 0.95f, 1.0f);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::backend
