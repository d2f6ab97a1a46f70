#pragma once
// Draws the interface canvases over the 3D picture: world-space canvases through the main
// camera, then screen-space ones in pixels, each in draw-list order. Images are cut to their
// fill, labels laid out from the glyph atlas, and masks clip through the stencil buffer.
// Consecutive graphics with the same texture and stencil go out in one draw call.

#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/gl_util.h"
#include "engine/backend/sdl/glyph_atlas.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/text_layout.h"
#include "engine/core/world.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::backend {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Open();
  // `logical` is the screen size the game sees; `target` may be larger or smaller.
  void Draw(World& world, const FrameTarget& target, glm::ivec2 logical, TextureCache& textures);
  [[nodiscard]] size_t drawCalls() const { return drawCalls_; }

 private:
  enum class Mode : int { Color = 0, Texture = 1, Glyphs = 2 };
  struct Batch {
    GLuint texture = 0;
    Mode mode = Mode::Color;
    StencilState stencil;
    bool world = false;
    [[nodiscard]] bool operator==(const Batch&) const = default;
  };

  void AddGraphic(World& world, const UiDrawItem& item, TextureCache& textures);
  void AddImage(World& world, const UiDrawItem& item, TextureCache& textures, bool popMask);
  void AddText(const UiDrawItem& item);
  void AddCaption(const UiDrawItem& item, const SpriteCaption& caption);
  // Lays the runs out in `rect` and draws them once per pass, rasterised at `pixelsPerUnit`
  // (PixelsPerUnit of the item); `face` is the label's colour.
  void AddGlyphs(const UiDrawItem& item, const std::vector<TextRun>& runs, const Rect& rect,
                 float pixelsPerUnit, const TextLayoutDef& def, const glm::vec4& face,
                 const std::vector<LabelPass>& passes);
  // Target pixels per local unit of the item's element.
  [[nodiscard]] float PixelsPerUnit(const UiDrawItem& item) const;
  // Glyph advances in local units, measured on the atlas at the size they are drawn.
  [[nodiscard]] GlyphAdvance AdvanceAt(float pixelsPerUnit);
  [[nodiscard]] static int GlyphPixels(float size, float pixelsPerUnit);
  void Begin(const Batch& batch);
  void Vertex(const glm::mat4& matrix, glm::vec2 p, glm::vec2 uv, const glm::vec4& color);
  void Flush();

  GlyphAtlas atlas_;
  GLuint program_ = 0;
  GLint viewProjAt_ = -1, modeAt_ = -1, glyphRowScaleAt_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<float> vertices_;
  Batch batch_;
  bool batchOpen_ = false;
  glm::mat4 screenViewProj_{1.0f};
  glm::mat4 worldViewProj_{1.0f};
  float pixelsPerScreenUnit_ = 1.0f;  // target pixels per logical screen pixel
  glm::vec2 targetPixels_{1.0f};      // the target's width and height
  size_t drawCalls_ = 0;
};

}  // namespace engine::backend
