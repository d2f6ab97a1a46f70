#pragma once
// The screen the game draws to, in pixels. Headless runs keep the portrait reference size;
// the window backend updates it when the window is resized.

namespace engine {

class Screen {
 public:
  [[nodiscard]] static int width() { return width_; }
  [[nodiscard]] static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  static constexpr int kReferenceWidth = 720;
  static constexpr int kReferenceHeight = 1280;

 private:
  static inline int width_ = kReferenceWidth;
  static inline int height_ = kReferenceHeight;
};

}  // namespace engine
