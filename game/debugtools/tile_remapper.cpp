/*
 * Sets the main texture's scale on the object's material once, at start, so later changes of the
 * object's scale are not followed.
 */
#include "game/debugtools/tile_remapper.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/a.h"

namespace game {

// A depth scale of 0.1 is halfway, giving 1 + 0.5 * 9 = 5.5.
glm::vec2 TileRemapper::Tiling(float z) {
  return {10.0f, A::Remap(z, 0.0f, 0.2f, 1.0f, 10.0f)};
}

void TileRemapper::Start() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  std::shared_ptr<engine::Material> material = renderer->material();
  if (!material) return;
  // The main texture's scale and offset, as the shaders read it.
  const glm::vec2 tiling = Tiling(transform().localScale().z);
  material->SetVector("_MainTex_ST", glm::vec4(tiling, 0.0f, 0.0f));
}

}  // namespace game
