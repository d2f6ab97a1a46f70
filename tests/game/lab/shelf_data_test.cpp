// The shelf's designer data: the shipped file, and damaged files named by file and field.

#include "game/lab/shelf_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/lab/json_read.h"

namespace {

using game::ShelfData;

// Drops every entry of a list after the first `n`.
void Keep(nlohmann::json& list, size_t n) {
  // n must not exceed the list's size, or the start iterator would lie past the end.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
}

// Parses the file afresh on each call, so a case can damage its copy without affecting the next
// one. The text is dereferenced unchecked, so the shipped file has to be readable.
nlohmann::json Shipped() {
  return nlohmann::json::parse(*game::json_read::ReadText(ShelfData::DefaultPath()));
}

TEST(ShelfDataTest, TheShippedShelfHoldsEveryPotionOnceWithTheTutorialsTwoFirst) {
  std::string error;
  const auto data = ShelfData::Parse(Shipped().dump(), "potions.json", error);
  ASSERT_TRUE(data) << error;
  ASSERT_EQ(data->potions.size(), 24u);
  EXPECT_EQ(data->potions[0].mutated, game::MutatedParts::IRONMAN);
  EXPECT_EQ(data->potions[1].mutated, game::MutatedParts::HULK);
  std::set<int> animals;
  for (const auto& p : data->potions) {
    animals.insert(game::Index(p.mutated));
    ASSERT_NE(p.icon, nullptr);
    EXPECT_EQ(
        p.icon->name(), "icon_" + [&] {
          std::string n(game::ToString(p.mutated));
          for (char& c : n) c = static_cast<char>(std::tolower(c));
          return n;
        }());
  }
  // A set drops repeats, so 24 distinct entries out of 24 potions means that no animal occurs
  // twice.
  EXPECT_EQ(animals.size(), 24u);
  EXPECT_GE(data->prices.size(), 21u);
  // Later slots never cost less than earlier ones.
  for (size_t i = 3; i < data->prices.size(); ++i) EXPECT_GE(data->prices[i], data->prices[i - 1]);
}

TEST(ShelfDataTest, DamagedFilesNameTheFileAndTheField) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    std::string field;
  };
  // Each case breaks one rule and leaves the rest of the document valid, so the reported field is
  // unambiguous. The swaps keep all animals present and unique, which leaves only the tutorial
  // order to complain about. For a repeated animal the later entry is blamed: index 5, not index
  // 2.
  const Case cases[] = {
      {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "(file)"},
      {"too few potions", [](nlohmann::json& j) { Keep(j["potions"], 20); }, "potions"},
      {"unknown animal", [](nlohmann::json& j) { j["potions"][4]["animal"] = "DRAGON"; },
       "potions[4].animal"},
      {"an animal twice",
       [](nlohmann::json& j) { j["potions"][5]["animal"] = j["potions"][2]["animal"]; },
       "potions[5].animal"},
      {"a bad colour", [](nlohmann::json& j) { j["potions"][3]["colorMiddle"] = "greenish"; },
       "potions[3].colorMiddle"},
      {"a missing colour", [](nlohmann::json& j) { j["potions"][3].erase("colorTop"); },
       "potions[3].colorTop"},
      {"no icon", [](nlohmann::json& j) { j["potions"][6]["icon"] = ""; }, "potions[6].icon"},
      {"the tutorial's first potion moved",
       [](nlohmann::json& j) { std::swap(j["potions"][0], j["potions"][2]); }, "potions[0].animal"},
      {"the tutorial's second potion moved",
       [](nlohmann::json& j) { std::swap(j["potions"][1], j["potions"][2]); }, "potions[1].animal"},
      {"too few prices", [](nlohmann::json& j) { Keep(j["prices"], 20); }, "prices"},
      {"a negative price", [](nlohmann::json& j) { j["prices"][7] = -5; }, "prices[7]"},
      {"a fractional price", [](nlohmann::json& j) { j["prices"][8] = 12.5; }, "prices[8]"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = Shipped();
    c.damage(doc);
    std::string error;
    // The path is only a label for the message here, as the text is passed in directly.
    EXPECT_FALSE(ShelfData::Parse(doc.dump(), "data/potions.json", error)) << c.what;
    // rfind with position 0 tests for a prefix. The space after the field makes the match exact:
    // an expected "prices" does not accept a message about "prices[7]".
    EXPECT_EQ(error.rfind("data/potions.json: " + c.field + " ", 0), 0u) << c.what << ": " << error;
  }
  std::string error;
  // Text cut off in the middle of a list must come back as an error on the whole file, not as an
  // exception from the JSON parser.
  EXPECT_FALSE(ShelfData::Parse("{ \"potions\": [", "data/potions.json", error));
  EXPECT_EQ(error.rfind("data/potions.json: (file)", 0), 0u) << error;
}

TEST(ShelfDataTest, AMissingFileGivesAMessageAndAPlayableShelf) {
  // Capturing has to start before Load, since the message is written during the call; fetching the
  // text below also ends the capture.
  testing::internal::CaptureStderr();
  const ShelfData data = ShelfData::Load("/nonexistent/potions.json");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("/nonexistent/potions.json"), std::string::npos);
  // The fallback shelf keeps the rules tested on the shipped one: 24 different animals, the
  // tutorial's two in front and at least 21 prices.
  ASSERT_EQ(data.potions.size(), 24u);
  EXPECT_EQ(data.potions[0].mutated, game::MutatedParts::IRONMAN);
  EXPECT_EQ(data.potions[1].mutated, game::MutatedParts::HULK);
  EXPECT_GE(data.prices.size(), 21u);
  std::set<int> animals;
  for (const auto& p : data.potions) animals.insert(game::Index(p.mutated));
  EXPECT_EQ(animals.size(), 24u);
}

TEST(ShelfDataTest, TheIconIsPaintedFromThePotionsColours) {
  game::PotionDataSetter p;
  // Three pure colours that share no channel, so each sampled pixel tells which zone painted it.
  p.colorBase = {1, 0, 0, 1};
  p.colorMiddle = {0, 1, 0, 1};
  p.colorTop = {0, 0, 1, 1};
  const auto icon = game::PaintPotionIcon("icon_test", p);
  // Half the width serves as the centre on both axes, which relies on a square icon. From there
  // the samples go 10 pixels towards lower x for the middle colour and 10 towards higher y for the
  // base colour.
  const int c = icon->width() / 2;
  EXPECT_EQ(icon->GetPixel(c, c), p.colorTop);
  EXPECT_EQ(icon->GetPixel(c - 10, c), p.colorMiddle);
  EXPECT_EQ(icon->GetPixel(c, c + 10), p.colorBase);
  EXPECT_EQ(icon->GetPixel(0, 0).w, 0.0f);  // outside the disc
}

}  // namespace
