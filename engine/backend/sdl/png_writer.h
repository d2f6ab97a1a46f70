#pragma once
// Writes pictures as PNG files (stb_image_write).

#include <cstdint>
#include <string>
#include <vector>

namespace engine::backend {

// `rgba` holds width * height pixels, four bytes each, rows from the bottom up as OpenGL reads
// them; the file gets them top row first. False (with a message on stderr) when the file cannot
// be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::backend
