/*
 * Ties the life of the four textures to the component: SetUp makes them and passes the surface to
 * PaintManager, and Release drops them on disable, along with the paint they held.
 */
#include "game/presentation/paintable.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/presentation/paint_manager.h"

namespace game {
namespace {

std::shared_ptr<engine::RenderTexture> MakeTexture(const char* name) {
  return std::make_shared<engine::RenderTexture>(Paintable::TEXTURE_SIZE, Paintable::TEXTURE_SIZE,
                                                 name, 0);
}

}  // namespace

void Paintable::OnEnable() {
  // Until Start has run, started_ keeps the first enabling from making textures that Start would
  // make again.
  if (started_ && !ready()) SetUp();
}

void Paintable::OnDisable() {
  Release();
}

void Paintable::SetUp() {
  started_ = true;
  mask_ = MakeTexture("PaintMask");
  extend_ = MakeTexture("PaintExtend");
  uvIslands_ = MakeTexture("PaintUVIslands");
  support_ = MakeTexture("PaintSupport");
  rend_ = gameObject().GetComponent<engine::Renderer>();
  // The material is bound anew at every SetUp, as the previous extend texture was released.
  if (engine::Renderer* r = rend_.Get()) {
    if (std::shared_ptr<engine::Material> m = r->material()) m->SetTexture("_MaskTexture", extend_);
  }
  // Painting without a manager in the scene does nothing.
  if (PaintManager* manager = PaintManager::Instance()) manager->initTextures(*this);
}

void Paintable::Release() {
  for (std::shared_ptr<engine::RenderTexture>* t : {&mask_, &uvIslands_, &extend_, &support_}) {
    if (*t) (*t)->Release();
    // A null mask turns ready() false, which lets the next enabling call SetUp.
    t->reset();
  }
}

}  // namespace game
