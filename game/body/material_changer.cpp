/*
 * Copies the main colour of the renderer's material at Awake and writes it back on request;
 * without a renderer or material both steps do nothing, and the stored colour stays white.
 */
#include "game/body/material_changer.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

void MaterialChanger::Awake() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  if (const std::shared_ptr<engine::Material> own = renderer->material()) color = own->color();
}

void MaterialChanger::ResetColor() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  if (const std::shared_ptr<engine::Material> own = renderer->material()) own->SetColor(color);
}

}  // namespace game
