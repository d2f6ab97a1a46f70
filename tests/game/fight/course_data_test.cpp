// data/course.json: the shipped file reads whole, and each table that does not read is
// reported by file and field and keeps the built-in one.

#include "game/fight/course_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CourseDesign;

// Guards the data file itself: the counts must match the constants the loader expects, and the
// pick-up total must pass the same rule that CourseRulesTest covers.
TEST(CourseDataTest, TheShippedFileReadsWithoutAMessage) {
  // Capturing starts before the load because the loader's complaints go to stderr. An empty
  // capture therefore means that nothing in the file was reported, which the counts alone can't
  // show.
  testing::internal::CaptureStderr();
  const CourseDesign d = game::LoadCourseDesign(std::string(SERUM_TEST_DATA_DIR) + "/course.json");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(d.tracks.size(), game::kTrackCount);
  EXPECT_EQ(d.sizes.size(), game::kSizedLevels);
  EXPECT_EQ(d.weapons.size(), game::kWeaponRows);
  EXPECT_TRUE(game::IsValidPickUpTotal(d.pickUpTotal));
}

TEST(CourseDataTest, TheBuiltInTracksAndRowsAreTheShippedOnes) {
  // What a damaged file falls back to plays like the game as shipped.
  const CourseDesign shipped =
      game::LoadCourseDesign(std::string(SERUM_TEST_DATA_DIR) + "/course.json");
  const CourseDesign builtIn = game::DefaultCourseDesign();
  // The loop below indexes the built-in tracks by the shipped count, so a difference in length has
  // to stop the test here, before it reads past the end.
  ASSERT_EQ(shipped.tracks.size(), builtIn.tracks.size());
  for (size_t i = 0; i < shipped.tracks.size(); ++i)
    EXPECT_EQ(shipped.tracks[i].points, builtIn.tracks[i].points) << shipped.tracks[i].name;
  EXPECT_EQ(shipped.sizes, builtIn.sizes);
  for (size_t i = 0; i < shipped.weapons.size(); ++i) {
    EXPECT_EQ(shipped.weapons[i].damage, builtIn.weapons[i].damage);
    EXPECT_EQ(shipped.weapons[i].health, builtIn.weapons[i].health);
  }
}

TEST(CourseDataTest, AFieldThatDoesNotReadIsNamedAndKeepsTheBuiltInValue) {
  const CourseDesign builtIn = game::DefaultCourseDesign();
  // One damaged document per row. The field is looked for as a substring of the message, and the
  // check gets the parsed design first and the built-in one second. The lambdas capture nothing,
  // which lets them convert to plain function pointers.
  struct Case {
    const char* json;
    const char* field;
    bool (*kept)(const CourseDesign&, const CourseDesign&);
  };
  const Case cases[] = {
      {R"({"tracks": [{"points": [[0,0,0],[1,0,0]]}]})", "tracks",
       [](const CourseDesign& d, const CourseDesign& b) {
         // A one-track document taken as it stands would leave a single track here, so equal sizes
         // show that the built-in list was kept.
         return d.tracks.size() == b.tracks.size();
       }},
      {R"({"tracks": [{"points": [[0,0,0]]},{"points": [[0,0,0],[1,0,0]]},{"points": [[0,0,0],[1,0,0]]},{"points": [[0,0,0],[1,0,0]]}]})",
       "tracks[0].points",
       [](const CourseDesign& d, const CourseDesign& b) {
         // Only the first of the four tracks is short, with one point where the others have two,
         // so the message has to carry index 0.
         return d.tracks[0].points == b.tracks[0].points;
       }},
      {R"({"sizes": ["Medium", "Large"]})", "sizes",
       [](const CourseDesign& d, const CourseDesign& b) { return d.sizes == b.sizes; }},
      {R"({"sizes": ["Medium","Medium","Coin","Medium","Medium","Huge","Coin","Medium","Large","Large","Coin"]})",
       "sizes[5]", [](const CourseDesign& d, const CourseDesign& b) { return d.sizes == b.sizes; }},
      {R"({"pickUpTotal": 0})", "pickUpTotal",
       [](const CourseDesign& d, const CourseDesign& b) { return d.pickUpTotal == b.pickUpTotal; }},
      {R"({"pickUpTotal": 2.5})", "pickUpTotal",
       [](const CourseDesign& d, const CourseDesign& b) { return d.pickUpTotal == b.pickUpTotal; }},
      {R"({"weapons": [{"damage": 1, "health": 0}]})", "weapons",
       [](const CourseDesign& d, const CourseDesign& b) {
         return d.weapons.size() == b.weapons.size();
       }},
      {R"({"weapons": [{"damage": 1, "health": 0}, {"damage": -1, "health": 0}, {"damage": 0, "health": 1}]})",
       "weapons[1]",
       [](const CourseDesign& d, const CourseDesign& b) {
         // The negative damage is in row 1, yet row 0 is compared: a table with one bad row is
         // kept whole from the built-in design, not mended row by row.
         return d.weapons[0].damage == b.weapons[0].damage;
       }},
      {R"({"limit": -0.2})", "limit",
       [](const CourseDesign& d, const CourseDesign& b) {
         return d.steering.limit == b.steering.limit;
       }},
      {R"({"lerpSpeed": 3})", "lerpSpeed",
       [](const CourseDesign& d, const CourseDesign& b) {
         return d.steering.lerpSpeed == b.steering.lerpSpeed;
       }},
      {R"([1, 2])", "not a JSON object",
       [](const CourseDesign& d, const CourseDesign& b) {
         return d.tracks.size() == b.tracks.size();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    testing::internal::CaptureStderr();
    // The second argument is only the name to report. The text is parsed from memory, so no file
    // is opened for these cases.
    const CourseDesign d = game::ParseCourseDesign(c.json, "course.json");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("course.json"), std::string::npos) << message;
    EXPECT_NE(message.find(c.field), std::string::npos) << message;
    EXPECT_TRUE(c.kept(d, builtIn));
  }
}

TEST(CourseDataTest, WellFormedValuesAreTaken) {
  // Only some fields are given. Those present must be taken even though the tracks and sizes are
  // absent.
  const CourseDesign d = game::ParseCourseDesign(
      R"({"pickUpTotal": 4, "limit": 0.3, "runSpeed": 10,
          "weapons": [{"damage": 0.5, "health": 0}, {"damage": 2, "health": 0.5}, {"damage": 0, "health": 1.5}]})",
      "course.json");
  EXPECT_EQ(d.pickUpTotal, 4.0f);
  EXPECT_FLOAT_EQ(d.steering.limit, 0.3f);
  EXPECT_EQ(d.runSpeed, 10.0f);
  // Stops the test before the rows are indexed if the table came out with another length.
  ASSERT_EQ(d.weapons.size(), 3u);
  // The document gives no type for a weapon. It follows from the row's place: row 1 is the hammer
  // and row 2 the shield, so reordering the rows in the data changes which weapon gets which
  // numbers.
  EXPECT_EQ(d.weapons[1].type, game::WeaponType::HAMMER);
  EXPECT_EQ(d.weapons[1].damage, 2.0f);
  EXPECT_EQ(d.weapons[2].type, game::WeaponType::SHIELD);
  EXPECT_EQ(d.weapons[2].health, 1.5f);
}

}  // namespace
