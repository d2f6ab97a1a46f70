// The weapon offer's designer data: the shipped file and damaged ones.

#include "game/lab/weapons_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::WeaponsData;

// A weapon with three zeros would be a reward without effect, so each must add to at least one
// row.
TEST(WeaponsDataTest, TheShippedWeaponsEachAddToTheRows) {
  const WeaponsData data = WeaponsData::Load(WeaponsData::DefaultPath());
  ASSERT_EQ(data.weapons.size(), 3u);
  for (const auto& w : data.weapons) EXPECT_GT(w.armStrength + w.legStrength + w.health, 0.0f);
}

TEST(WeaponsDataTest, DamagedFilesNameTheFileAndTheField) {
  // Two valid entries without the surrounding list. Each case below puts them first, so the fault
  // lies in the third entry or in the list's length.
  const std::string good = R"({"weapon": "HAMMER", "armStrength": 1, "legStrength": 0, "health": 0},
      {"weapon": "SPEAR", "armStrength": 0, "legStrength": 1, "health": 0})";
  struct Case {
    std::string text;
    std::string field;
  };
  // Two weapons are refused like none, since three are required. A strength of 0.3 fails while 0.5
  // and 1.5 pass further down: values go in half stars.
  const Case cases[] = {
      {"[]", "(file)"},
      {R"({"weapons": []})", "weapons"},
      {R"({"weapons": [)" + good + "]}", "weapons"},
      {R"({"weapons": [)" + good +
           R"(, {"weapon": "AXE", "armStrength": 0, "legStrength": 0, "health": 1}]})",
       "weapons[2].weapon"},
      {R"({"weapons": [)" + good + R"(, {"weapon": "SHIELD", "legStrength": 0, "health": 1}]})",
       "weapons[2].armStrength"},
      {R"({"weapons": [)" + good +
           R"(, {"weapon": "SHIELD", "armStrength": 0, "legStrength": 0.3, "health": 1}]})",
       "weapons[2].legStrength"},
      {R"({"weapons": [)" + good +
           R"(, {"weapon": "SHIELD", "armStrength": 0, "legStrength": 0, "health": "a lot"}]})",
       "weapons[2].health"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WeaponsData::Parse(c.text, "data/weapons.json", error)) << c.text;
    // rfind from position 0 tests for a prefix. The space after the field keeps "weapons" from
    // also matching "weapons[2].health".
    EXPECT_EQ(error.rfind("data/weapons.json: " + c.field + " ", 0), 0u) << error;
  }
  // The same two entries with a valid third must parse, which shows that the refusals above come
  // from the faults.
  std::string error;
  const auto ok = WeaponsData::Parse(R"({"weapons": [)" + good +
                                         R"(, {"weapon": "SHIELD", "armStrength": 0,
                                              "legStrength": 0.5, "health": 1.5}]})",
                                     "data/weapons.json", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_FLOAT_EQ(ok->weapons[2].health, 1.5f);
}

TEST(WeaponsDataTest, AMissingFileGivesAMessageAndOneStarEach) {
  // Capturing has to begin before Load, which writes its message while it runs.
  testing::internal::CaptureStderr();
  const WeaponsData data = WeaponsData::Load("/nonexistent/weapons.json");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/weapons.json"),
            std::string::npos);
  // The fallback is still a full set of three, each raising a different row by one star, so the
  // offer works without the file.
  ASSERT_EQ(data.weapons.size(), 3u);
  EXPECT_FLOAT_EQ(data.weapons[0].armStrength, 1.0f);
  EXPECT_FLOAT_EQ(data.weapons[1].legStrength, 1.0f);
  EXPECT_FLOAT_EQ(data.weapons[2].health, 1.0f);
}

}  // namespace
