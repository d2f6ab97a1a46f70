/*
 * Turns label text into glyphs placed in a rectangle, and works out outline copies and one-line
 * font sizes. ParseRichText cuts the string into runs of equal style, decoding the UTF-8 of each
 * run as it closes; LayoutText takes such runs, breaks them into lines measured with the caller's
 * advance function, then aligns the block. OutlinePasses and FitOneLine stand apart from that
 * path. Nothing is kept between calls except the outline's table of directions, which stays
 * constant once built.
 */
#include "engine/backend/text_layout.h"

#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

// =============================================================================================
// Decoding and markup

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  // The lead byte gives the sequence length and its own payload bits, and each continuation byte
  // adds six more. E2 82 AC starts as 2, becomes 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364,
  // which is U+20AC.
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t code = 0;
    if (b < 0x80) {
      code = b;
    } else if ((b & 0xE0) == 0xC0) {
      code = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      code = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      code = b & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) ok = false;
      code = (code << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Skip just the lead byte, so that a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

namespace {

// Takes #rrggbb or #rrggbbaa and writes `out` only on success, which ParseColor and its caller
// rely on to keep their default. Six digits leave alpha at 1: #ff8000 gives 1, 0.502, 0, 1.
bool ParseHexColor(std::string_view v, glm::vec4& out) {
  if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t c = 0; c * 2 + 1 < v.size(); ++c) {
    unsigned value = 0;
    const char* first = v.data() + 1 + c * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Parsing stops at the first non-hex character, so the end check rejects a pair such as "1g"
    // that would otherwise pass as 1.
    if (error != std::errc() || end != first + 2) return false;
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Strips one pair of double quotes, then tries hex before the names. Names match exactly, in lower
// case; on failure `out` is left untouched.
bool ParseColor(std::string_view v, glm::vec4& out) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (ParseHexColor(v, out)) return true;
  struct Named {
    std::string_view name;
    glm::vec4 color;
  };
  static constexpr std::array<Named, 12> kNames{{
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  }};
  for (const Named& n : kNames)
    if (n.name == v) {
      out = n.color;
      return true;
    }
  return false;
}

struct Style {
  float size;
  glm::vec4 color{1.0f};
  bool hasColor = false;
  bool bold = false;
  bool italic = false;
};

// Open tags at the current point of the text. Sizes and colours are stacks, so a closing tag
// brings back the enclosing value; bold and italic need just a nesting depth.
struct Markup {
  std::vector<Style> sizes, colors;
  int bold = 0;
  int italic = 0;
};

// Applies the tag text[at..] if it is one; returns its length, or 0 when it is plain text.
size_t ApplyTag(std::string_view text, size_t at, Markup& m, float baseSize) {
  const std::optional<RichTextTag> tag = ParseRichTextTag(text, at);
  if (!tag) return 0;
  const bool closing = tag->closing;
  if (tag->name == "b") {
    // A closing tag with nothing open leaves the depth at 0, so a stray </b> cannot cancel a later
    // <b>.
    m.bold += closing ? (m.bold > 0 ? -1 : 0) : 1;
  } else if (tag->name == "i") {
    m.italic += closing ? (m.italic > 0 ? -1 : 0) : 1;
  } else if (tag->name == "size") {
    if (closing) {
      if (!m.sizes.empty()) m.sizes.pop_back();
    } else {
      float size = baseSize;
      const std::string_view value = tag->value;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
      (void)end;
      Style s;
      // A size that is unreadable, zero or negative falls back to the base size but is still
      // pushed, so that its closing tag pops this entry and not an outer one.
      s.size = error == std::errc() && size > 0.0f ? size : baseSize;
      m.sizes.push_back(s);
    }
  } else if (tag->name == "color") {
    if (closing) {
      if (!m.colors.empty()) m.colors.pop_back();
    } else {
      Style s;
      s.size = baseSize;
      // An unknown colour is pushed too, with hasColor false: the text inside takes the label's
      // own colour until the tag closes.
      s.hasColor = ParseColor(tag->value, s.color);
      m.colors.push_back(s);
    }
  }
  return tag->length;  // <material=...> is understood and shows nothing
}

}  // namespace

// Gathers raw bytes in `pending` and closes a run at each recognised tag: "a<b>c</b>" gives a
// plain "a" and a bold "c". Cutting at '<' cannot split a character, as that byte does not occur
// inside a UTF-8 multi-byte sequence. Empty text yields no runs with markup on, but one empty run
// with it off.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool richText) {
  std::vector<TextRun> runs;
  if (!richText) {
    runs.push_back({DecodeUtf8(text), baseSize, glm::vec4(1.0f), false, false, false});
    return runs;
  }
  Markup m;
  std::string pending;
  TextRun style{{}, baseSize, glm::vec4(1.0f), false, false, false};
  const auto flush = [&] {
    if (pending.empty()) return;
    TextRun run = style;
    run.text = DecodeUtf8(pending);
    pending.clear();
    runs.push_back(std::move(run));
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Markup next = m;
      if (const size_t n = ApplyTag(text, i, next, baseSize); n > 0) {
        // The pending text belongs to the style before the tag, so it must be flushed before
        // `style` changes.
        flush();
        m = std::move(next);
        style.size = m.sizes.empty() ? baseSize : m.sizes.back().size;
        style.hasColor = !m.colors.empty() && m.colors.back().hasColor;
        style.color = style.hasColor ? m.colors.back().color : glm::vec4(1.0f);
        style.bold = m.bold > 0;
        style.italic = m.italic > 0;
        i += n;
        continue;
      }
    }
    pending.push_back(text[i++]);
  }
  flush();
  return runs;
}

// =============================================================================================
// Layout

namespace {

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0.0f;
  float size = 0.0f;  // the largest font size on the line
};

}  // namespace

// Works in two stages: glyphs are first placed along x from 0 on their own line, then moved into
// the rectangle once line widths and the total height are known.
std::vector<PlacedGlyph> LayoutText(const std::vector<TextRun>& runs, const Rect& rect,
                                    const TextLayoutDef& def, const GlyphAdvance& advance) {
  std::vector<Line> lines(1);
  // Glyphs since the last space on the current line, so a long line can break there.
  size_t wordStart = 0;
  // Gives a height to a line that ends up with no glyphs and no newline of its own, such as the
  // one after a trailing newline.
  float fallbackSize = runs.empty() ? 14.0f : runs.front().size;
  for (const TextRun& run : runs) {
    for (char32_t code : run.text) {
      // Fetched again for each character, because adding a line may reallocate the vector.
      Line* line = &lines.back();
      if (code == U'\n') {
        if (line->size == 0.0f) line->size = run.size;
        lines.emplace_back();
        wordStart = 0;
        continue;
      }
      const float a = advance(code, run.size, run.bold);
      const bool space = code == U' ';
      if (def.wrap && !space && line->width + a > rect.size.x && wordStart > 0) {
        // Move the word that does not fit to a new line.
        Line next;
        next.glyphs.assign(line->glyphs.begin() + static_cast<std::ptrdiff_t>(wordStart),
                           line->glyphs.end());
        line->glyphs.resize(wordStart);
        const float shift = next.glyphs.empty() ? 0.0f : next.glyphs.front().baseline.x;
        for (PlacedGlyph& g : next.glyphs) {
          g.baseline.x -= shift;
          next.size = std::max(next.size, g.size);
        }
        next.width = line->width - shift;
        // The spaces before the break do not count towards the old line's width.
        float w = 0.0f;
        for (const PlacedGlyph& g : line->glyphs)
          if (g.code != U' ') w = g.baseline.x + advance(g.code, g.size, g.bold);
        // Alignment uses this width, so counting trailing spaces would push centred and
        // right-aligned lines to the left.
        line->width = w;
        lines.push_back(std::move(next));
        line = &lines.back();
        wordStart = 0;
      }
      PlacedGlyph g{code,     {line->width, 0.0f}, run.size, run.color, run.hasColor,
                    run.bold, run.italic};
      line->glyphs.push_back(g);
      line->width += a;
      line->size = std::max(line->size, run.size);
      if (space) wordStart = line->glyphs.size();
    }
  }

  // Stack the lines from the top, then shift the block and each line by the alignment.
  float total = 0.0f;
  for (Line& line : lines) {
    if (line.size == 0.0f) line.size = fallbackSize;
    total += line.size * def.lineHeight * def.lineSpacing;
  }
  // Relies on TextAnchor being numbered row by row from the upper left: 5 gives column 2 and row
  // 1, right and middle.
  const int a = static_cast<int>(def.alignment);
  const int column = a % 3;  // 0 left, 1 centre, 2 right
  const int row = a / 3;     // 0 upper, 1 middle, 2 lower
  // Negative when the text is taller than the rectangle: upper text then runs out at the bottom,
  // lower text at the top, and middle text equally at both.
  const float spare = rect.size.y - total;
  float top = rect.max().y - (row == 0 ? 0.0f : row == 1 ? spare * 0.5f : spare);
  std::vector<PlacedGlyph> out;
  for (const Line& line : lines) {
    const float baseline = top - line.size * def.ascent;
    const float room = rect.size.x - line.width;
    const float x = rect.min.x + (column == 0 ? 0.0f : column == 1 ? room * 0.5f : room);
    for (PlacedGlyph g : line.glyphs) {
      g.baseline += glm::vec2(x, baseline);
      out.push_back(g);
    }
    top -= line.size * def.lineHeight * def.lineSpacing;
  }
  return out;
}

// The face goes last so that it is painted over the outline copies. Direction 3 of the twelve is
// 90 degrees, so its copy is shifted straight up by outlineWidth.
std::vector<LabelPass> OutlinePasses(const glm::vec4& outline, float outlineWidth) {
  // Twelve directions around the glyph, worked out once.
  constexpr int kAround = 12;
  static const std::array<glm::vec2, kAround> kCircle = [] {
    std::array<glm::vec2, kAround> circle{};
    for (int i = 0; i < kAround; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / kAround;
      circle[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return circle;
  }();
  std::vector<LabelPass> passes;
  if (outlineWidth > 0.0f && outline.w > 0.0f) {
    passes.reserve(kAround + 1);
    for (const glm::vec2& direction : kCircle) passes.push_back({outlineWidth * direction, outline});
  }
  passes.push_back({glm::vec2(0.0f), glm::vec4(1.0f), true});
  return passes;
}

float FitOneLine(std::u32string_view text, const Rect& rect, bool bold, const GlyphAdvance& advance,
                 float heightShare) {
  if (text.empty() || rect.width() <= 0.0f || rect.height() <= 0.0f) return 0.0f;
  const float size = rect.height() * heightShare;
  float width = 0.0f;
  for (char32_t c : text) width += advance(c, size, bold);
  return width > rect.width() ? size * rect.width() / width : size;
}

}  // namespace engine
