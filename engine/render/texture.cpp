/*
 * Stores RGBA8 pixels in one flat byte array and converts between bytes and 0..1 colours, while
 * render targets start without pixels and build a separate CPU image on demand.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  // Rounds to nearest instead of truncating: 0.5 becomes 127.5 and is stored as 128. Clamping
  // first keeps the cast within a byte.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : Texture(width, height, std::move(name), NoPixels{}) {
  // Uses the clamped members, not the arguments, so a 0 by 0 request still gets the 4 bytes of its
  // single pixel.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0);
}

Texture::Texture(int width, int height, std::string name, NoPixels)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u) return false;
  pixels_ = std::move(rgba);
  return true;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  // The empty test covers render textures, which have a size but no bytes to index.
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  // Rows are stored one after another: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
  // 1) * 4 = 36.
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u;
  return glm::vec4(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u;
  for (int c = 0; c < 4; ++c) pixels_[at + static_cast<size_t>(c)] = ToByte(color[c]);
}

void Texture::Fill(const glm::vec4& color) {
  const uint8_t rgba[4] = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

Texture& RenderTexture::image() {
  released_ = false;
  if (!image_) image_ = std::make_unique<Texture>(width(), height(), name());
  return *image_;
}

void RenderTexture::Release() {
  // Destroys the image, so references obtained from image() must not be used afterwards.
  image_.reset();
  released_ = true;
}

}  // namespace engine
