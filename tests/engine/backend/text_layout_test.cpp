#include "engine/backend/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every glyph half as wide as the font size; bold ones a little wider.
float FixedAdvance(char32_t, float size, bool bold) {
  return size * (bold ? 0.6f : 0.5f);
}

std::u32string Glyphs(const std::vector<PlacedGlyph>& placed) {
  std::u32string out;
  for (const PlacedGlyph& g : placed) out.push_back(g.code);
  return out;
}

TEST(TextLayoutTest, MarkupBecomesStyledRunsAndAnythingElseStaysText) {
  const auto runs = ParseRichText("a<b>b<color=#FF000080>c</color></b><size=30>d</size><x>e", 10);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, U"a");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_EQ(runs[1].text, U"b");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].text, U"c");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_TRUE(runs[2].hasColor);
  EXPECT_NEAR(runs[2].color.x, 1.0f, 1e-6f);
  EXPECT_NEAR(runs[2].color.w, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[3].text, U"d");
  EXPECT_FLOAT_EQ(runs[3].size, 30.0f);
  EXPECT_FALSE(runs[3].bold);
  EXPECT_EQ(runs[4].text, U"<x>e");
  EXPECT_FLOAT_EQ(runs[4].size, 10.0f);

  // Plain labels keep their tags; a lone '<' and stray closing tags do no harm.
  EXPECT_EQ(ParseRichText("<b>x</b>", 10, false).front().text, U"<b>x</b>");
  const auto odd = ParseRichText("1 < 2</b></color><i>3", 10);
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].text, U"1 < 2");
  EXPECT_TRUE(odd[1].italic);
  EXPECT_EQ(ParseRichText("<color=red>r", 10).front().color, glm::vec4(1, 0, 0, 1));
}

TEST(TextLayoutTest, Utf8DecodesChineseAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("\xe5\x8f\x98\xe5\xbc\x82"), U"\u53d8\u5f02");  // "mutation"
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xe5\x8f"), U"\uFFFD\uFFFD");
}

TEST(TextLayoutTest, LongLinesBreakAtSpacesAndLinesStackDownwards) {
  // 10 units per glyph, 60 wide: "aaa bbb ccc" breaks into three lines.
  const auto placed = LayoutText(ParseRichText("aaa bbb ccc", 20), Rect{{0, 0}, {60, 200}},
                                 TextLayoutDef{}, FixedAdvance);
  std::vector<float> lines;
  for (const PlacedGlyph& g : placed)
    if (lines.empty() || lines.back() != g.baseline.y) lines.push_back(g.baseline.y);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GT(lines[0], lines[1]);
  EXPECT_NEAR(lines[0] - lines[1], 20 * 1.17f, 1e-3f);
  EXPECT_NEAR(lines[0], 200 - 20 * 0.8f, 1e-3f);
  // Each line starts at the left edge with its word.
  for (const PlacedGlyph& g : placed) {
    if (g.code != U' ') {
      EXPECT_LT(g.baseline.x, 30.0f);
    }
  }

  // A word longer than the line stays whole; a newline always breaks.
  const auto one = LayoutText(ParseRichText("abcdefghij\nk", 20), Rect{{0, 0}, {60, 200}},
                              TextLayoutDef{}, FixedAdvance);
  EXPECT_EQ(Glyphs(one), U"abcdefghijk");
  EXPECT_FLOAT_EQ(one[9].baseline.x, 90.0f);
  EXPECT_LT(one[10].baseline.y, one[9].baseline.y);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
  struct Case {
    TextAnchor anchor;
    float firstX;
    float baselineY;
  };
  // "ab" at size 20 is 20 wide and one 23.4-high line in a 100 x 100 box at (10, 10).
  const Case cases[] = {
      {TextAnchor::UpperLeft, 10.0f, 110.0f - 16.0f},
      {TextAnchor::MiddleCenter, 50.0f, 110.0f - (100.0f - 23.4f) * 0.5f - 16.0f},
      {TextAnchor::LowerRight, 90.0f, 10.0f + 23.4f - 16.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextLayoutDef def;
    def.alignment = c.anchor;
    const auto placed =
        LayoutText(ParseRichText("ab", 20), Rect{{10, 10}, {100, 100}}, def, FixedAdvance);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[0].baseline.x, c.firstX, 1e-3f);
    EXPECT_NEAR(placed[0].baseline.y, c.baselineY, 1e-3f);
  }
}

TEST(TextLayoutTest, AnOutlineIsTheGlyphsDrawnAroundTheFaceBeforeIt) {
  const glm::vec4 night{0.1f, 0.0f, 0.2f, 1.0f};
  struct Case {
    glm::vec4 outline;
    float width;
    size_t around;
  } cases[] = {{night, 0.0f, 0}, {night, -2.0f, 0}, {{0, 0, 0, 0}, 4.0f, 0}, {night, 4.0f, 12}};
  for (const Case& c : cases) {
    const std::vector<LabelPass> passes = OutlinePasses(c.outline, c.width);
    ASSERT_EQ(passes.size(), c.around + 1) << c.width;
    EXPECT_TRUE(passes.back().face) << "the face goes last, over its outline";
    EXPECT_EQ(passes.back().offset, glm::vec2(0.0f));
    glm::vec2 sum{0.0f};
    for (size_t i = 0; i < c.around; ++i) {
      EXPECT_FALSE(passes[i].face);
      EXPECT_EQ(passes[i].color, c.outline);
      EXPECT_NEAR(glm::length(passes[i].offset), c.width, 1e-4f);
      sum += passes[i].offset;
    }
    EXPECT_NEAR(glm::length(sum), 0.0f, 1e-4f) << "the outline is even all round";
  }
}

TEST(TextLayoutTest, AOneLineCaptionFillsItsRectangleAsFarAsItFits) {
  const Rect rect{{-200, -50}, {400, 100}};
  struct Case {
    std::u32string text;
    float size;
  } cases[] = {
      {U"WOW!", 80.0f},                     // 4 bold glyphs at 80: 192 wide, the height decides
      {U"FATALITY!", 400.0f / (9 * 0.6f)},  // 9 glyphs would be 432 wide at 80: the width decides
      {U"", 0.0f},
  };
  for (const Case& c : cases) {
    const float size = FitOneLine(c.text, rect, true, FixedAdvance);
    EXPECT_NEAR(size, c.size, 1e-3f) << c.text.size();
    if (size == 0.0f) continue;
    // Laid out at that size, the caption stays on one line inside the rectangle.
    TextRun run;
    run.text = c.text;
    run.size = size;
    run.bold = true;
    TextLayoutDef def;
    def.alignment = TextAnchor::MiddleCenter;
    const auto placed = LayoutText({run}, rect, def, FixedAdvance);
    ASSERT_EQ(placed.size(), c.text.size());
    EXPECT_GE(placed.front().baseline.x, rect.min.x - 1e-3f);
    EXPECT_LE(placed.back().baseline.x + size * 0.6f, rect.max().x + 1e-3f);
    EXPECT_FLOAT_EQ(placed.front().baseline.y, placed.back().baseline.y);
  }
  EXPECT_EQ(FitOneLine(U"NICE!", Rect{{0, 0}, {0, 100}}, true, FixedAdvance), 0.0f);
}

}  // namespace
}  // namespace engine
