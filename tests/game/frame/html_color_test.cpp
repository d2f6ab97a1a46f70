/*
 * Checks which colour texts ParseHtmlColor accepts, and that it returns no value for the rest.
 */
#include "game/frame/html_color.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlColorTest, ReadsHexFormsAndNames) {
  struct Case {
    const char* text;
    glm::vec4 expected;
  };
  // Short forms double each digit, so the last 8 of "#0F08" becomes 0x88. Without alpha digits the
  // alpha is 1, and letter case does not matter.
  for (const Case& c :
       {Case{"#FF00F0", {1, 0, 240.0f / 255, 1}}, Case{"#00ffbe", {0, 1, 190.0f / 255, 1}},
        Case{"#F0F", {1, 0, 1, 1}}, Case{"#0F08", {0, 1, 0, 0x88 / 255.0f}},
        Case{"#11223344", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
        Case{"Teal", {0, 128.0f / 255, 128.0f / 255, 1}}}) {
    const auto color = game::ParseHtmlColor(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text;
  }
}

TEST(HtmlColorTest, RejectsWhatIsNotAColour) {
  for (const char* text : {"", "#", "#12", "#12345", "#GG0000", "FF00F0", "reddish"})
    EXPECT_FALSE(game::ParseHtmlColor(text).has_value()) << '"' << text << '"';
}

}  // namespace
