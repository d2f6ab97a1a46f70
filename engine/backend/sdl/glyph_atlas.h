#pragma once
// Glyphs rasterised with FreeType on demand into one single-channel atlas texture: DejaVu Sans
// (and its bold face) for Latin text, WenQuanYi Micro Hei for what DejaVu lacks (the Chinese
// label). Glyphs are kept per pixel size, so labels stay sharp at any scale.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/backend/sdl/gl_util.h"

namespace engine::backend {

struct AtlasGlyph {
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  glm::vec2 offset{0.0f};  // bitmap's bottom-left from the pen on the baseline, pixels (y up)
  glm::vec2 size{0.0f};    // bitmap size, pixels
  float advance = 0.0f;    // pixels
  bool drawn = false;      // false for blanks (spaces) and glyphs that did not fit
};

class GlyphAtlas {
 public:
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Loads the fonts and makes the texture; false (message on stderr) without the Latin font.
  bool Open();
  // The glyph at a whole pixel size (clamped to 4..256).
  const AtlasGlyph& Get(char32_t code, int pixelSize, bool bold);
  // Sends newly rasterised glyphs to the texture; call before drawing with it.
  void Upload();
  // Glyph coordinates run over the whole atlas, but the texture holds only the rows in use so
  // far (it grows in Upload): a glyph's v times this is its place in the texture as uploaded.
  [[nodiscard]] float rowScale() const;
  // Forgets every glyph when the atlas filled up during the last frame (call between frames).
  void BeginFrame();
  [[nodiscard]] GLuint texture() const { return texture_; }

 private:
  struct Fonts;
  bool Rasterise(char32_t code, int pixelSize, bool bold, AtlasGlyph& glyph);

  std::unique_ptr<Fonts> fonts_;
  // Marks rows [from, to) to be sent, with a row of air either side of them.
  void MarkDirty(int from, int to);

  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  // The atlas's pixels, allocated zeroed by the system: the pages no glyph has reached yet
  // take no memory, here nor in the texture, which only ever receives the rows drawn on.
  struct Free {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], Free> pixels_;
  GLuint texture_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  int dirtyMinY_ = 0, dirtyMaxY_ = 0;  // rows changed since the last upload
  int textureRows_ = 0;                // rows of the texture
  bool full_ = false;
};

}  // namespace engine::backend
