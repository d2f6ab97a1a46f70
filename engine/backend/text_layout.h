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

}  // namespace engine
