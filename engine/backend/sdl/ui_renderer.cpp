/*
 * Draws a world's interface elements in one pass over a frame target. Draw sets up the GL state
 * and walks the collected items in list order; each item becomes triangles in a CPU-side vertex
 * list, shapes through AddImage and words through AddGlyphs and the glyph atlas. Begin keeps
 * adding to the current batch while texture, mode, stencil and space stay the same, and otherwise
 * has Flush upload and draw what has gathered. Vertex reads the current batch, so Begin has to
 * come before it, and Open has to succeed before the first Draw.
 */
#include "engine/backend/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sprite_textures.h"
#include "engine/backend/text_layout.h"
#include "engine/backend/ui_geometry.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::backend {

namespace {

// The attribute offsets in Open (0, 3 and 5 floats) and the array built in Vertex both depend on
// this layout; change them together.
constexpr int kFloatsPerVertex = 9;  // position 3, uv 2, colour 4

// Positions arrive already multiplied by the element's matrix, so only the view and projection
// remain to be applied.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Flush sends the batch's Mode as its integer value, so the numbers tested here have to agree with
// that enum. A glyph takes its colour from the vertex and only its coverage from the texture's red
// channel.
const char* const kFragment = R"(#version 330 core
uniform sampler2D uTexture;
uniform int uMode;  // 0 colour, 1 texture, 2 glyph coverage
uniform float uGlyphRowScale;  // the glyph atlas's rows in use (see GlyphAtlas::rowScale)
in vec2 vUV;
in vec4 vColor;
out vec4 outColor;
void main() {
  vec4 c = vColor;
  if (uMode == 1) c *= texture(uTexture, vUV);
  if (uMode == 2) c.a *= texture(uTexture, vec2(vUV.x, vUV.y * uGlyphRowScale)).r;
  outColor = c;
}
)";

// Flush switches the stencil test off for Disabled and never asks for its translation; GL_ALWAYS
// is merely the neutral answer.
GLenum Compare(StencilCompare c) {
  switch (c) {
    case StencilCompare::Never:
      return GL_NEVER;
    case StencilCompare::Less:
      return GL_LESS;
    case StencilCompare::Equal:
      return GL_EQUAL;
    case StencilCompare::LessEqual:
      return GL_LEQUAL;
    case StencilCompare::Greater:
      return GL_GREATER;
    case StencilCompare::NotEqual:
      return GL_NOTEQUAL;
    case StencilCompare::GreaterEqual:
      return GL_GEQUAL;
    case StencilCompare::Always:
    case StencilCompare::Disabled:
      return GL_ALWAYS;
  }
  return GL_ALWAYS;
}

// GL's plain INCR and DECR are the saturating forms: in an 8-bit stencil, 255 stays 255 with
// GL_INCR but becomes 0 with GL_INCR_WRAP.
GLenum Operation(StencilOp op) {
  switch (op) {
    case StencilOp::Keep:
      return GL_KEEP;
    case StencilOp::Zero:
      return GL_ZERO;
    case StencilOp::Replace:
      return GL_REPLACE;
    case StencilOp::IncrementSaturate:
      return GL_INCR;
    case StencilOp::DecrementSaturate:
      return GL_DECR;
    case StencilOp::Invert:
      return GL_INVERT;
    case StencilOp::IncrementWrap:
      return GL_INCR_WRAP;
    case StencilOp::DecrementWrap:
      return GL_DECR_WRAP;
  }
  return GL_KEEP;
}

// How much a local unit of the element grows on its way to the screen.
float ScaleOf(const glm::mat4& m) {
  // Measures the matrix's x axis only, so a different vertical scale does not count. The floor
  // keeps the result above zero for an element whose width is scaled to nothing.
  return std::max(glm::length(glm::vec3(m[0])), 1e-6f);
}

}  // namespace

UiRenderer::~UiRenderer() {
  if (program_ != 0) glDeleteProgram(program_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
}

// Returns false only when the program does not build; in that case no vertex array or buffer is
// created.
bool UiRenderer::Open() {
  program_ = BuildProgram("UI", kVertex, kFragment);
  if (program_ == 0) return false;
  viewProjAt_ = glGetUniformLocation(program_, "uViewProj");
  modeAt_ = glGetUniformLocation(program_, "uMode");
  glyphRowScaleAt_ = glGetUniformLocation(program_, "uGlyphRowScale");
  glUseProgram(program_);
  // Unit 0 is the one Flush binds the batch's texture to.
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glUseProgram(0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records these pointers together with the buffer bound now. Flush can give
  // that buffer new contents each time without describing the layout again.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));
  glBindVertexArray(0);
  // Labels are optional: without the fonts they are not drawn, the rest still is.
  if (!atlas_.Open()) return true;
  return true;
}

// =============================================================================================
// The pass

void UiRenderer::Draw(World& world, const FrameTarget& target, glm::ivec2 logical,
                      TextureCache& textures) {
  // Reset before the early return, so a frame without interface elements counts zero draw calls.
  drawCalls_ = 0;
  const std::vector<UiDrawItem> items = CollectUiDrawList(world);
  if (items.empty()) return;
  atlas_.BeginFrame();
  target.Bind();
  // Screen-space canvases use logical units with the origin at the bottom left and y upwards.
  screenViewProj_ = glm::ortho(0.0f, static_cast<float>(logical.x), 0.0f,
                               static_cast<float>(logical.y), -1.0f, 1.0f);
  // A target 3840 pixels wide showing 1920 logical units gives 2. Only the width is compared, and
  // logical.x must not be zero.
  pixelsPerScreenUnit_ = static_cast<float>(target.width()) / static_cast<float>(logical.x);
  targetPixels_ = {static_cast<float>(target.width()), static_cast<float>(target.height())};
  const Camera* main = Camera::main();
  worldViewProj_ =
      main != nullptr ? main->projectionMatrix() * main->worldToCameraMatrix() : glm::mat4(1.0f);

  glClear(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that the target gathers coverage: a half-transparent element
  // over an opaque pixel leaves 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // World-space elements are tested against the scene's depth but do not write their own, so
  // elements lying in the same plane cannot hide one another.
  glDepthMask(GL_FALSE);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The list's order is the painting order, later items over earlier ones, which is why only
  // neighbouring items may share a batch.
  for (const UiDrawItem& item : items) {
    if (item.graphic == nullptr || item.canvas == nullptr) continue;
    AddGraphic(world, item, textures);
  }
  // The last batch is still waiting here. It has to be drawn before the state below is reset, as
  // Flush sets that same state.
  Flush();
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The write mask also limits glClear; a narrower one left over would keep the next stencil clear
  // from reaching every bit.
  glStencilMask(0xff);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

// An item that pops a mask goes to AddImage even when its graphic is a Text, because undoing the
// stencil takes a shape and not words.
void UiRenderer::AddGraphic(World& world, const UiDrawItem& item, TextureCache& textures) {
  const bool pop = item.kind == UiDrawItem::Kind::PopMask;
  if (!pop) {
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      (void)text;
      AddText(item);
      return;
    }
  }
  AddImage(world, item, textures, pop);
}

// A graphic that is not an Image is drawn as its full rectangle. The sprite's texture comes first
// and the material's main texture only fills in when there is none; item and material colours
// multiply.
void UiRenderer::AddImage(World& world, const UiDrawItem& item, TextureCache& textures,
                          bool popMask) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  const bool worldSpace = item.canvas->renderMode == RenderMode::WorldSpace;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<Texture> texture;
  const SpriteCaption* caption = nullptr;
  if (image != nullptr && image->sprite) {
    uv = image->sprite->uv;
    if (const auto* sprites = world.TryService<SpriteTextures>())
      texture = sprites->Find(image->sprite->textureName);
    if (!popMask && !image->sprite->caption.text.empty()) caption = &image->sprite->caption;
  }
  glm::vec4 color = item.color;
  if (const auto& m = item.material.material) {
    color *= m->color();
    if (!texture) texture = m->mainTexture();
  }
  // Word art without a picture is the caption alone, unless the shape writes a mask's stencil.
  const bool shape = texture || caption == nullptr || item.material.stencil.pass != StencilOp::Keep;
  if (shape) {
    // An id of 0 means there is nothing to sample, and the shape falls back to plain colour.
    const GLuint id = textures.Sample(texture);
    Begin({id, id != 0 ? Mode::Texture : Mode::Color, item.material.stencil, worldSpace});
    // The shape that undoes a mask's stencil is the same shape, whatever its fill.
    const std::vector<UiVertex> triangles =
        image != nullptr && !popMask
            ? ImageTriangles(item.rect, uv, image->type, image->fillMethod, image->fillOrigin,
                             image->fillClockwise, image->fillAmount())
            : ImageTriangles(item.rect, uv, ImageType::Simple, FillMethod::Horizontal, 0, true,
                             1.0f);
    for (const UiVertex& v : triangles) Vertex(item.matrix, v.position, v.uv, color);
  }
  // Queued after the shape, so the words lie on top of it.
  if (caption != nullptr) AddCaption(item, *caption);
}

float UiRenderer::PixelsPerUnit(const UiDrawItem& item) const {
  if (item.canvas->renderMode != RenderMode::WorldSpace)
    return ScaleOf(item.matrix) * pixelsPerScreenUnit_;
  // A world-space element: one local unit measured on the target where the element stands,
  // so its words are rasterised as large as the camera shows them.
  const glm::mat4 toClip = worldViewProj_ * item.matrix;
  const glm::vec4 o = toClip * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  const glm::vec4 x = toClip * glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  // A point level with the camera or behind it has no usable projection, so the matrix's own scale
  // stands in.
  if (o.w <= 1e-4f || x.w <= 1e-4f) return ScaleOf(item.matrix);
  // Clip coordinates span 2 units across the target, hence the half: a difference of 0.01 on a
  // target 1920 pixels wide is 9.6 pixels.
  const glm::vec2 d = (glm::vec2(x) / x.w - glm::vec2(o) / o.w) * 0.5f * targetPixels_;
  return std::max(glm::length(d), 1e-6f);
}

// Turns the advance measured in glyph pixels back into local units. With size 20 at 2 pixels per
// unit the glyph is 40 pixels high, and an advance of 22 pixels becomes 22 * 20 / 40 = 11 units.
// AddGlyphs scales its quads by the same ratio, so spacing and shapes agree despite the rounding.
// The returned function holds `this` and must not outlive the renderer.
GlyphAdvance UiRenderer::AdvanceAt(float pixelsPerUnit) {
  return [this, pixelsPerUnit](char32_t code, float size, bool bold) {
    const int px = GlyphPixels(size, pixelsPerUnit);
    return atlas_.Get(code, px, bold).advance * size / static_cast<float>(px);
  };
}

// Size 14 at 1.5 pixels per unit gives 21. The minimum of 4 also keeps the divisions by this value
// away from zero.
int UiRenderer::GlyphPixels(float size, float pixelsPerUnit) {
  return std::max(4, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

void UiRenderer::AddCaption(const UiDrawItem& item, const SpriteCaption& caption) {
  if (atlas_.texture() == 0) return;
  const float pixels = PixelsPerUnit(item);
  // The outline stays inside the sprite's rectangle.
  Rect inner = item.rect;
  // With an outline 3 wide, a rectangle 100 wide starts 3 further in and keeps 94.
  inner.min += glm::vec2(caption.outlineWidth);
  inner.size -= glm::vec2(2.0f * caption.outlineWidth);
  TextRun run;
  run.text = DecodeUtf8(caption.text);
  run.bold = caption.bold;
  run.size = FitOneLine(run.text, inner, caption.bold, AdvanceAt(pixels));
  if (run.size <= 0.0f) return;
  TextLayoutDef def;
  def.alignment = TextAnchor::MiddleCenter;
  // The size was chosen to fit one line, so the layout must not break it into several.
  def.wrap = false;
  AddGlyphs(item, {std::move(run)}, inner, pixels, def, caption.color * item.color,
            OutlinePasses(caption.outlineColor, caption.outlineWidth));
}

void UiRenderer::AddText(const UiDrawItem& item) {
  // The cast relies on AddGraphic having checked that the graphic is a Text.
  const auto& label = static_cast<const Text&>(*item.graphic);
  if (label.text.empty() || atlas_.texture() == 0) return;
  TextLayoutDef def;
  def.alignment = label.alignment;
  def.lineSpacing = label.lineSpacing;
  AddGlyphs(item, ParseRichText(label.text, static_cast<float>(label.fontSize), label.richText),
            item.rect, PixelsPerUnit(item), def, item.color,
            OutlinePasses(label.outlineColor, label.outlineWidth));
}

void UiRenderer::AddGlyphs(const UiDrawItem& item, const std::vector<TextRun>& runs,
                           const Rect& rect, float pixels, const TextLayoutDef& def,
                           const glm::vec4& face, const std::vector<LabelPass>& passes) {
  const bool worldSpace = item.canvas->renderMode == RenderMode::WorldSpace;
  // Glyphs are rasterised at the size they cover on the target (`pixels` per local unit), so
  // they stay sharp.
  const auto placed = LayoutText(runs, rect, def, AdvanceAt(pixels));
  Begin({atlas_.texture(), Mode::Glyphs, item.material.stencil, worldSpace});
  // Each pass paints the whole label before the next begins, so one letter's outline cannot cover
  // a neighbour's face painted in a later pass.
  for (const LabelPass& pass : passes) {
    for (const PlacedGlyph& g : placed) {
      const int px = GlyphPixels(g.size, pixels);
      const AtlasGlyph& a = atlas_.Get(g.code, px, g.bold);
      // A glyph with nothing to draw has already taken its advance in the layout, so skipping it
      // leaves the gap.
      if (!a.drawn) continue;
      const float unit = g.size / static_cast<float>(px);  // local units per glyph pixel
      const glm::vec2 lo = g.baseline + pass.offset + a.offset * unit;
      const glm::vec2 hi = lo + a.size * unit;
      glm::vec4 color = pass.color;
      if (pass.face) color = g.hasColor ? g.color : face;
      // Fades every part of the label alike. The plain face colour already contains its alpha and
      // must not be multiplied twice; a run's own colour and the outline take it on here. With a
      // face alpha of 0.5, all three end at half strength.
      color.w *= pass.face && !g.hasColor ? 1.0f : face.w;
      // Italics lean the glyph's top to the right.
      const float lean = g.italic ? 0.2f : 0.0f;
      // The lean is measured from the baseline of this pass, so outline copies slant exactly like
      // the face: 10 units above it a corner moves 2 to the right, 5 below it 1 to the left.
      const float foot = g.baseline.y + pass.offset.y;
      const auto at = [&](glm::vec2 p) { return p + glm::vec2(lean * (p.y - foot), 0.0f); };
      const glm::vec2 corners[4] = {at(lo), at({hi.x, lo.y}), at(hi), at({lo.x, hi.y})};
      const glm::vec2 uvs[4] = {a.uvMin, {a.uvMax.x, a.uvMin.y}, a.uvMax, {a.uvMin.x, a.uvMax.y}};
      for (int k : {0, 1, 2, 0, 2, 3}) Vertex(item.matrix, corners[k], uvs[k], color);
    }
  }
}

// =============================================================================================
// Batching

void UiRenderer::Begin(const Batch& batch) {
  // The same state carries on with the open batch; any difference draws the old one first, which
  // keeps the painting order.
  if (batchOpen_ && batch == batch_) return;
  Flush();
  batch_ = batch;
  batchOpen_ = true;
}

// Applying the matrix here lets elements with different transforms share one draw call.
// Screen-space depth is flattened to 0, so a tilted element is not clipped by the -1..1 depth
// range.
void UiRenderer::Vertex(const glm::mat4& matrix, glm::vec2 p, glm::vec2 uv, const glm::vec4& c) {
  const glm::vec4 w = matrix * glm::vec4(p, 0.0f, 1.0f);
  const float v[kFloatsPerVertex] = {w.x, w.y, batch_.world ? w.z : 0.0f, uv.x, uv.y, c.x, c.y,
                                     c.z, c.w};
  vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

void UiRenderer::Flush() {
  if (!batchOpen_) return;
  batchOpen_ = false;
  if (vertices_.empty()) return;
  if (batch_.mode == Mode::Glyphs) {
    // Glyphs fetched while the batch was built have to be in the texture before it is drawn, and
    // the row scale is read after the upload so that it matches.
    atlas_.Upload();
    glUniform1f(glyphRowScaleAt_, atlas_.rowScale());
  }
  glUniformMatrix4fv(viewProjAt_, 1, GL_FALSE,
                     glm::value_ptr(batch_.world ? worldViewProj_ : screenViewProj_));
  glUniform1i(modeAt_, static_cast<int>(batch_.mode));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch_.texture);
  if (batch_.world) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  const StencilState& s = batch_.stencil;
  if (s.comparison == StencilCompare::Disabled) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(Compare(s.comparison), s.reference, s.readMask);
    // The stencil changes only where a pixel passes both the stencil and the depth test, so a
    // world-space mask hidden behind the scene leaves no mark there.
    glStencilOp(GL_KEEP, GL_KEEP, Operation(s.pass));
    glStencilMask(s.writeMask);
  }
  // With colour writing off, a shape can mark the stencil without being seen.
  const GLboolean writeColor = s.writeColor ? GL_TRUE : GL_FALSE;
  glColorMask(writeColor, writeColor, writeColor, writeColor);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Fresh storage for every batch, so the driver need not wait for earlier draws still reading the
  // old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace engine::backend
