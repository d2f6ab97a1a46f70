#pragma once
// Captures what the camera on its object renders into the interface images of its list, one
// image per capture in list order. Once every image has been filled further captures are
// refused (with a message), so the list's length bounds the captures.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/task/routine.h"
#include "engine/ui/image.h"

namespace game {

struct ScreenShotHandlerFields {
  std::vector<engine::Ref<engine::Image>> s_renderer;  // the images that receive the captures
  bool takeScreenshotOnNextFrame = false;              // read by nothing
};

class ScreenShotHandler : public engine::Behaviour<ScreenShotHandler>,
                          public ScreenShotHandlerFields {
 public:
  using Fields = ScreenShotHandlerFields;

  // The last one created.
  static inline engine::Ref<ScreenShotHandler> Instance;

  void Awake() override;

  // Bound to a button: a capture at the screen's size.
  void TakeSHOT();
  static void TakeScreenshot_static(int width, int height);
  // False when the list is full, there is no camera or the size is not positive.
  bool TakeScreenShot(int width, int height);

  [[nodiscard]] int index() const { return index_; }
  // The picture of the capture that filled image `i`, once its sequence has run.
  [[nodiscard]] std::shared_ptr<engine::RenderTexture> capture(int i) const;

 private:
  engine::Routine Capture(std::shared_ptr<engine::RenderTexture> target);

  engine::Ref<engine::Camera> _camera;
  int index_ = 0;
  int pending_ = 0;  // captures asked for whose sequence has not run yet
  std::vector<std::shared_ptr<engine::RenderTexture>> captures_;
};

}  // namespace game
