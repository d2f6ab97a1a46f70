/*
 * Turns a picture stored bottom row first the right way up and writes it as a PNG, refusing sizes
 * its buffer cannot fill.
 */
#include "engine/backend/sdl/png_writer.h"

#include <cstdio>
#include <cstring>

#include <stb_image_write.h>

namespace engine::backend {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  const size_t row = static_cast<size_t>(width) * 4;
  // The signs are tested first, as a negative width makes row wrap to a huge number. Longer
  // buffers pass.
  if (width <= 0 || height <= 0 || rgba.size() < row * static_cast<size_t>(height)) {
    std::fprintf(stderr, "screenshot: nothing to write to %s\n", path.c_str());
    return false;
  }
  std::vector<uint8_t> flipped(row * static_cast<size_t>(height));
  // With height 3, output row 0 comes from input row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + row * static_cast<size_t>(y),
                rgba.data() + row * static_cast<size_t>(height - 1 - y), row);
  if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) == 0) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine::backend
