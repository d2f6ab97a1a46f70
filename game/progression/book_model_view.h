#pragma once
// Shows the collection book's 3D models on its interface panel. The panel is an overlay canvas,
// drawn over every camera's picture, so the models are drawn by a camera of their own into a
// picture the size of the screen, and that picture lies on the panel between the carousel's
// cards and the rows in front of them.
//
// The models stand under the carousel's items, where an overlay canvas puts world positions on
// screen pixels; the book's camera is orthographic over exactly that pixel space, so each
// model shows on its card and follows the carousel, the card's emphasis and the panel's scaling.
// The models' layer is drawn by this camera only: every other camera leaves it out.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace game {

struct BookModelViewFields {
  engine::Ref<engine::Camera> camera;  // the models' camera; enabled while the view is
  engine::Ref<engine::Image> picture;  // the full-screen image that shows what it drew
  int layer = 0;                       // the models' layer
};

class BookModelView : public engine::Behaviour<BookModelView>, public BookModelViewFields {
 public:
  using Fields = BookModelViewFields;
  // How far behind the panel the camera stands, in pixels; models are well inside it.
  static constexpr float kDistance = 2000.0f;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Fit(); }

  // Frames the screen's pixel space, sizes the picture to the screen and keeps other cameras
  // off the models' layer.
  void Fit();
  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& target() const { return target_; }

 private:
  std::shared_ptr<engine::RenderTexture> target_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace game
