/*
 * Keeps an orthographic camera, its render texture and the image that shows it matched to the
 * screen. Fit runs on enable and again after each frame's updates, so a resize or a change of
 * panel scale is picked up.
 */
#include "game/progression/book_model_view.h"

#include "engine/core/screen.h"

namespace game {

void BookModelView::OnEnable() {
  if (engine::Camera* c = camera.Get()) c->SetEnabled(true);
  Fit();
}

void BookModelView::OnDisable() {
  if (engine::Camera* c = camera.Get()) c->SetEnabled(false);
}

void BookModelView::Fit() {
  engine::Camera* c = camera.Get();
  if (c == nullptr) return;
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  c->orthographic = true;
  c->orthographicSize = 0.5f * static_cast<float>(h);
  c->nearClipPlane = 1.0f;
  c->farClipPlane = 2.0f * kDistance;
  // Centred on the screen with half its height as size: at 1080 x 1920 the camera stands at (540,
  // 960) and sees y from 0 to 1920.
  c->transform().SetPosition(
      {0.5f * static_cast<float>(w), 0.5f * static_cast<float>(h), -kDistance});
  c->cullingMask = 1u << static_cast<uint32_t>(layer);
  // Fit runs each frame, so the texture is remade only when the size changes; the material is kept
  // and given the new one.
  if (!target_ || target_->width() != w || target_->height() != h) {
    target_ = std::make_shared<engine::RenderTexture>(w, h, "BookModels");
    c->targetTexture = target_;
    if (!material_) material_ = std::make_shared<engine::Material>("UI", "BookModels");
    material_->SetMainTexture(target_);
  }
  if (engine::Image* image = picture.Get()) {
    image->material.material = material_;
    // The picture is the screen one to one, whatever scale the panel it lies in has now: the
    // models in it are already scaled with the panel.
    engine::Transform& t = image->transform();
    const engine::Transform* holder = t.parent();
    const float s = holder != nullptr ? holder->localScale().x : 1.0f;
    t.SetLocalScale(glm::vec3(s > 1e-4f ? 1.0f / s : 0.0f));
  }
  const uint32_t bit = 1u << static_cast<uint32_t>(layer);
  for (engine::Camera* other : engine::Camera::allCameras())
    if (other != c) other->cullingMask &= ~bit;
}

}  // namespace game
