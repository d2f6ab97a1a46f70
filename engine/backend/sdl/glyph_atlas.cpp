#include "engine/backend/sdl/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine::backend {

namespace {

constexpr int kAtlasSize = 2048;
// The texture starts this many rows tall and doubles when the glyphs outgrow it.
constexpr int kFirstTextureRows = 256;
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

uint64_t Key(char32_t code, int size, bool bold) {
  return static_cast<uint64_t>(code) << 24 | static_cast<uint64_t>(size) << 1 | (bold ? 1u : 0u);
}

}  // namespace

struct GlyphAtlas::Fonts {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  FT_Face cjk = nullptr;
  bool cjkTried = false;  // the fallback face is loaded when a glyph first needs it
  ~Fonts() {
    for (FT_Face f : {regular, bold, cjk})
      if (f != nullptr) FT_Done_Face(f);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

void GlyphAtlas::Free::operator()(uint8_t* p) const {
  std::free(p);
}

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() {
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Open() {
  fonts_ = std::make_unique<Fonts>();
  if (FT_Init_FreeType(&fonts_->library) != 0) {
    std::fprintf(stderr, "text: FreeType did not start\n");
    return false;
  }
  if (FT_New_Face(fonts_->library, SERUM_FONT_LATIN, 0, &fonts_->regular) != 0) {
    std::fprintf(stderr, "text: cannot load %s\n", SERUM_FONT_LATIN);
    return false;
  }
  // The other faces are optional: without them bold text is regular and Chinese is blank.
  if (FT_New_Face(fonts_->library, kBoldFont, 0, &fonts_->bold) != 0) fonts_->bold = nullptr;
  pixels_.reset(
      static_cast<uint8_t*>(std::calloc(static_cast<size_t>(kAtlasSize) * kAtlasSize, 1)));
  if (!pixels_) {
    std::fprintf(stderr, "text: no memory for the glyph atlas\n");
    return false;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Left undefined: glyphs are only ever sampled from rows that Upload sent.
  textureRows_ = kFirstTextureRows;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, textureRows_, 0, GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  dirtyMinY_ = kAtlasSize;
  dirtyMaxY_ = 0;
  return true;
}

void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  glyphs_.clear();
  // Only the rows up to the last shelf were ever drawn on.
  const int used = std::min(kAtlasSize, penY_ + rowHeight_ + 1);
  std::fill(pixels_.get(), pixels_.get() + static_cast<size_t>(used) * kAtlasSize, 0);
  dirtyMinY_ = 0;
  dirtyMaxY_ = used;
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  full_ = false;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t code, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  const uint64_t key = Key(code, pixelSize, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  AtlasGlyph glyph;
  if (fonts_ && fonts_->regular != nullptr) (void)Rasterise(code, pixelSize, bold, glyph);
  // A glyph that did not fit is not remembered, so it is tried again after the atlas resets.
  if (!glyph.drawn && glyph.size.x > 0.0f) {
    static AtlasGlyph missing;
    missing = glyph;
    return missing;
  }
  return glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Rasterise(char32_t code, int pixelSize, bool bold, AtlasGlyph& glyph) {
  FT_Face face = bold && fonts_->bold != nullptr ? fonts_->bold : fonts_->regular;
  FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0 && !fonts_->cjkTried) {
    fonts_->cjkTried = true;
    if (FT_New_Face(fonts_->library, SERUM_FONT_CJK, 0, &fonts_->cjk) != 0) fonts_->cjk = nullptr;
  }
  if (index == 0 && fonts_->cjk != nullptr) {
    face = fonts_->cjk;
    index = FT_Get_Char_Index(face, code);
  }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  const int w = static_cast<int>(bitmap.width);
  const int h = static_cast<int>(bitmap.rows);
  glyph.size = {static_cast<float>(w), static_cast<float>(h)};
  glyph.offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)};
  if (w == 0 || h == 0) return true;
  // Shelf packing with a pixel of air around each glyph against bleeding.
  if (penX_ + w + 1 > kAtlasSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > kAtlasSize || w + 2 > kAtlasSize) {
    full_ = true;
    return false;
  }
  for (int y = 0; y < h; ++y) {
    // FreeType's rows run top down; the atlas keeps row 0 at the bottom of the glyph.
    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    uint8_t* dst = pixels_.get() + static_cast<size_t>(penY_ + h - 1 - y) * kAtlasSize + penX_;
    std::copy(src, src + w, dst);
  }
  const float s = 1.0f / kAtlasSize;
  glyph.uvMin = {static_cast<float>(penX_) * s, static_cast<float>(penY_) * s};
  glyph.uvMax = {static_cast<float>(penX_ + w) * s, static_cast<float>(penY_ + h) * s};
  glyph.drawn = true;
  MarkDirty(penY_, penY_ + h);
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

void GlyphAtlas::MarkDirty(int from, int to) {
  // The air around a glyph is sampled too (linear filtering at its edges).
  dirtyMinY_ = std::min(dirtyMinY_, std::max(0, from - 1));
  dirtyMaxY_ = std::max(dirtyMaxY_, std::min(kAtlasSize, to + 1));
}

float GlyphAtlas::rowScale() const {
  return static_cast<float>(kAtlasSize) / static_cast<float>(textureRows_);
}

void GlyphAtlas::Upload() {
  if (dirtyMaxY_ <= dirtyMinY_ || texture_ == 0) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (dirtyMaxY_ > textureRows_) {
    // A taller texture, sent whole up to the rows in use. Draws made before keep sampling the
    // old one (and their own row scale).
    while (textureRows_ < dirtyMaxY_) textureRows_ = std::min(kAtlasSize, textureRows_ * 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, textureRows_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    dirtyMinY_ = 0;
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyMinY_, kAtlasSize, dirtyMaxY_ - dirtyMinY_, GL_RED,
                  GL_UNSIGNED_BYTE, pixels_.get() + static_cast<size_t>(dirtyMinY_) * kAtlasSize);
  dirtyMinY_ = kAtlasSize;
  dirtyMaxY_ = 0;
}

}  // namespace engine::backend
