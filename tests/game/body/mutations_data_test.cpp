/*
 * Feeds JSON text to MutationsData::Parse and checks either the table it returns or the message it
 * leaves in `error`. File() writes a complete valid text in which the first animal's fields can be
 * replaced, so most refusals below come from one wrong entry at animals[0]. One test reads the
 * shipped records instead and so also guards the balance of the data. The last one goes through
 * Load, which reports a failure on stderr and still returns a filled table.
 */
#include "game/body/mutations_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using game::BodyType;
using game::MutationsData;

// A whole valid file, with one entry's text replaced when asked.
std::string File(const std::string& bunny = R"("head": {"health": 0.5}, "body": {"health": 1},
                                               "arms": {"damage": 1}, "legs": {"damage": 1.5})",
                 int animals = game::kMutatedPartsCount) {
  std::string text = R"({"animals": [)";
  // Entries follow the enum order, so a smaller count drops animals from the end: 23 leaves out
  // HUMANTORCH alone.
  for (int i = 0; i < animals; ++i) {
    if (i > 0) text += ",";
    const std::string name(game::ToString(game::AnimalAt(i)));
    // `bunny` is pasted inside the braces after the name, so it must be a bare list of fields
    // without braces or an outer comma.
    text +=
        R"({"animal": ")" + name + R"(", )" +
        (i == 0 ? bunny : R"("head": {"health": 1}, "body": {"health": 1}, "arms": {"damage": 2},
                         "legs": {"damage": 2})") +
        "}";
  }
  // The text must end in exactly these two characters, because the duplicate test inserts its
  // entry just before them.
  return text + "]}";
}

TEST(MutationsData, TheShippedRecordsAreCompleteAndHeroesOutweighTheEarlyAnimals) {
  std::string error;
  std::ifstream in(MutationsData::DefaultPath());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<MutationsData> data = MutationsData::Parse(text, "mutations.json", error);
  ASSERT_TRUE(data) << error;
  float strongestAnimal = 0.0f;
  // Starts above any total the file can hold: 6 is already refused for one part, so four parts
  // stay below 24.
  float weakestHero = 100.0f;
  for (int a = 0; a < game::kMutatedPartsCount; ++a) {
    float total = 0.0f;
    for (BodyType type : game::kBodyTypes) {
      const game::ActionMutantData& row = data->table()[static_cast<size_t>(a)];
      const game::PartsData& part = row._Parts[static_cast<size_t>(game::Index(type))]->bodyType;
      EXPECT_EQ(part.type, type);
      EXPECT_EQ(part.animal, game::AnimalAt(a));
      // Head and body count by health, arms and legs by damage. Only the field that counts goes
      // into the total and must reach the minimum of 0.5.
      const bool health = type == BodyType::HEAD || type == BodyType::BODY;
      total += health ? part.health : part.damage;
      EXPECT_GE(health ? part.health : part.damage, 0.5f);
    }
    // The seven animals come first on the shelf; the heroes follow.
    if (a < game::Index(game::MutatedParts::IRONMAN)) {
      strongestAnimal = std::max(strongestAnimal, total);
    } else {
      weakestHero = std::min(weakestHero, total);
    }
  }
  // Strictly less: even the best of the seven animals must total below the weakest hero, so a tie
  // fails.
  EXPECT_LT(strongestAnimal, weakestHero);
}

TEST(MutationsData, ReadsEachPartsCountingStars) {
  std::string error;
  std::optional<MutationsData> data = MutationsData::Parse(File(), "m.json", error);
  ASSERT_TRUE(data) << error;
  using M = game::MutatedParts;
  // Head, body and legs have different values (0.5, 1 and 1.5), so a mix-up between these parts
  // would show.
  EXPECT_EQ(data->part(M::BUNNY, BodyType::HEAD).health, 0.5f);
  EXPECT_EQ(data->part(M::BUNNY, BodyType::BODY).health, 1.0f);
  EXPECT_EQ(data->part(M::BUNNY, BodyType::LEGS).damage, 1.5f);
  EXPECT_EQ(data->part(M::BUNNY, BodyType::LEGS).health, 0.0f) << "the other field is not read";
}

struct Fault {
  // Also becomes the test's name in the suite, so it must be unique and made of letters and digits
  // only.
  const char* what;
  std::string text;
  const char* mentions;  // the field the message must name
};

class MutationsFaults : public ::testing::TestWithParam<Fault> {};

// The message must hold the path just as it was passed in, and the place of the fault written as
// list index, part and field, such as animals[0].arms.damage.
TEST_P(MutationsFaults, AreRefusedWithTheFileAndTheFieldNamed) {
  std::string error;
  EXPECT_FALSE(MutationsData::Parse(GetParam().text, "data/mutations.json", error));
  EXPECT_NE(error.find("data/mutations.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// The value cases cover separate rules: 1.25 is no multiple of 0.5, 6 is too large, and "1" in
// quotes is not converted to a number.
INSTANTIATE_TEST_SUITE_P(
    Body, MutationsFaults,
    ::testing::Values(Fault{"NotJson", "{\"animals\": [", "not valid JSON"},
                      Fault{"NoList", "{\"animal\": []}", "animals"},
                      Fault{"MissingAnimal",
                            File(R"("head": {"health": 1}, "body": {"health": 1},
              "arms": {"damage": 1}, "legs": {"damage": 1})",
                                 23),
                            "HUMANTORCH"},
                      Fault{"UnknownAnimal", R"({"animals": [{"animal": "DRAGON"}]})",
                            "animals[0].animal"},
                      Fault{"HealthMissing", File(R"("head": {"damage": 1}, "body": {"health": 1},
              "arms": {"damage": 1}, "legs": {"damage": 1})"),
                            "animals[0].head.health"},
                      Fault{"PartMissing", File(R"("head": {"health": 1}, "body": {"health": 1},
              "arms": {"damage": 1})"),
                            "animals[0].legs"},
                      Fault{"NotAHalfStep", File(R"("head": {"health": 1}, "body": {"health": 1},
              "arms": {"damage": 1.25}, "legs": {"damage": 1})"),
                            "animals[0].arms.damage"},
                      Fault{"OutOfRange", File(R"("head": {"health": 6}, "body": {"health": 1},
              "arms": {"damage": 1}, "legs": {"damage": 1})"),
                            "animals[0].head.health"},
                      Fault{"NotANumber", File(R"("head": {"health": 1}, "body": {"health": "1"},
              "arms": {"damage": 1}, "legs": {"damage": 1})"),
                            "animals[0].body.health"},
                      Fault{"UnknownField", File(R"("head": {"helth": 1}, "body": {"health": 1},
              "arms": {"damage": 1}, "legs": {"damage": 1})"),
                            "animals[0].head.helth"}),
    [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.what); });

TEST(MutationsData, TwoEntriesForOneAnimalAreRefused) {
  std::string text = File();
  // Two characters from the end is just before the closing "]}". The extra entry becomes the 25th,
  // so the message must name index 24, the repeat, and not the first BUNNY.
  text.insert(text.size() - 2, R"(,{"animal": "BUNNY", "head": {"health": 1},
      "body": {"health": 1}, "arms": {"damage": 1}, "legs": {"damage": 1}})");
  std::string error;
  EXPECT_FALSE(MutationsData::Parse(text, "m.json", error));
  EXPECT_NE(error.find("animals[24].animal"), std::string::npos) << error;
}

TEST(MutationsData, AnUnreadableFileGivesASafeTableAndAMessage) {
  ::testing::internal::CaptureStderr();
  const MutationsData data = MutationsData::Load("/nonexistent/mutations.json");
  // Ends the capture begun above, so it has to come after Load has written its message.
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("/nonexistent/mutations.json"), std::string::npos);
  for (int a = 0; a < game::kMutatedPartsCount; ++a) {
    const game::PartsData& arms = data.part(game::AnimalAt(a), BodyType::ARMS);
    EXPECT_EQ(arms.type, BodyType::ARMS);
    EXPECT_EQ(arms.animal, game::AnimalAt(a));
    // Without a file each animal's arms still get a damage of 0.5, along with the right type and
    // animal.
    EXPECT_EQ(arms.damage, 0.5f);
  }
}

}  // namespace
