#pragma once
// Rich-text labels laid out for drawing: the markup split into styled runs, then the runs
// broken into lines inside the label's rectangle and aligned. Glyph widths come from the
// caller (the font atlas in the window, a fixed width in tests), so this runs headless.
//
// Markup: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa> or a colour name, <size=N>, each closed
// by its </tag>; <material=...> is accepted and ignored. Anything else, a lone '<' included,
// is shown as written (the same rule as StripRichText).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct TextRun {
  std::u32string text;
  float size = 14.0f;
  glm::vec4 color{1.0f};
  bool hasColor = false;  // false: the label's own colour
  bool bold = false;
  bool italic = false;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

// Runs of equal style, in order. Without richText the whole string is one plain run.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, float baseSize,
                                                 bool richText = true);

struct PlacedGlyph {
  char32_t code = 0;
  glm::vec2 baseline{0.0f};  // left end of the glyph's baseline, in the label's local units
  float size = 14.0f;
  glm::vec4 color{1.0f};
  bool hasColor = false;
  bool bold = false;
  bool italic = false;
};

// The advance of one glyph at `size` local units.
using GlyphAdvance = std::function<float(char32_t code, float size, bool bold)>;

struct TextLayoutDef {
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  float ascent = 0.8f;       // baseline below the line's top, times the line's font size
  float lineHeight = 1.17f;  // line to line, times the line's font size and lineSpacing
  bool wrap = true;          // break lines at spaces to fit the rectangle's width
};

// Glyphs placed in `rect` (y up). Lines wider than the rectangle break at spaces (a single word
// longer than the line stays whole); text that does not fit in height runs over.
[[nodiscard]] std::vector<PlacedGlyph> LayoutText(const std::vector<TextRun>& runs,
                                                  const Rect& rect, const TextLayoutDef& def,
                                                  const GlyphAdvance& advance);

// One copy of a label's glyphs: an outline is the label drawn around its face, in the
// outline's colour, before the face itself.
struct LabelPass {
  glm::vec2 offset{0.0f};  // local units
  glm::vec4 color{1.0f};   // the outline's colour; unused for the face
  bool face = false;       // the label's own colours (rich-text colours apply)
};

// The passes of a label with `outlineWidth` local units of `outline` around its glyphs: twelve
// copies on a circle of that radius, then the face. The face alone for no (or a clear) outline.
[[nodiscard]] std::vector<LabelPass> OutlinePasses(const glm::vec4& outline, float outlineWidth);

// The font size at which `text` fills `rect` on one line: `heightShare` of the rectangle's
// height, or smaller when the line would be wider than the rectangle. Zero for empty text or
// an empty rectangle.
[[nodiscard]] float FitOneLine(std::u32string_view text, const Rect& rect, bool bold,
                               const GlyphAdvance& advance, float heightShare = 0.8f);

}  // namespace engine
