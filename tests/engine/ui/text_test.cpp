/*
 * Checks which markup is stripped from a string, first through the free function with a table of
 * inputs and then through a text component, whose flag decides whether stripping happens at all.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

TEST(StripRichTextTest, RemovesKnownMarkupOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Text that only resembles markup must come through unchanged: loose angle brackets, unknown
  // tags, a closing tag with a value and a tag with no end. In "<<b>>" only the inner tag goes,
  // which leaves "<>".
  const Case cases[] = {
      {"<b>Hi</b>", "Hi"},
      {"<color=#ff0000>5</color> coins", "5 coins"},
      {"<size=40>Lv</size> <i>3</i>", "Lv 3"},
      {"<color=\"red\"><b>x</b></color>", "x"},
      {"<material=2>m</material>", "m"},
      {"a < b and c > d", "a < b and c > d"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"</color=red>x", "</color=red>x"},
      {"<b>unterminated <i", "unterminated <i"},
      {"<<b>>", "<>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::StripRichText(c.in), c.out) << c.in;
}

class TextTest : public ui_test::UiFixture {};

TEST_F(TextTest, VisibleTextHonoursTheRichTextFlag) {
  auto* text = Element("label", root(), {})->AddComponent<engine::Text>();
  text->text = "<b>12</b>";
  EXPECT_EQ(text->visibleText(), "12");
  // The stored string keeps its tags, so turning the flag off brings them back without setting the
  // text again.
  text->richText = false;
  EXPECT_EQ(text->visibleText(), "<b>12</b>");
}

}  // namespace
