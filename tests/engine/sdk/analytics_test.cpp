/*
 * Checks the analytics recorder in its two roles: an in-memory list of recent events and a
 * JSON-lines log on disk. Each event goes to the list and, once SetLogFile has named a path, to
 * the file as well. Both stores are bounded, so the long-run tests send far more than fits and
 * then check that the newest events survived. Gameplay time is read through a replaceable clock,
 * which lets a test set it exactly.
 */
#include "engine/sdk/analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/sdk_clock.h"

namespace {

using engine::Analytics;
using engine::AnalyticsEvent;

TEST(AnalyticsTest, RecordsDesignEventsWithAndWithoutValueAndDefaultCallsInOrder) {
  engine::World world;
  Analytics& a = Analytics::Get();
  a.NewDesignEvent("Progression1:Start:1");
  a.NewDesignEvent("SubLevel_Duration:Completed:1:Injecting", 12.0f);
  a.TrackLevelStarted(1);
  a.TrackSuggestedRewardedAd("Banner");
  ASSERT_EQ(a.events().size(), 4u);
  EXPECT_EQ(a.events()[0], (AnalyticsEvent{AnalyticsEvent::Kind::Design, "Progression1:Start:1",
                                           std::nullopt, ""}));
  EXPECT_EQ(a.events()[1].value, 12.0);
  // A level start is stored under the Default kind with the level number as its value, so
  // designIds() below leaves it out.
  EXPECT_EQ(a.events()[2],
            (AnalyticsEvent{AnalyticsEvent::Kind::Default, "LevelStarted", 1.0, ""}));
  EXPECT_EQ(a.events()[3].text, "Banner");
  EXPECT_EQ(a.designIds(), (std::vector<std::string>{"Progression1:Start:1",
                                                     "SubLevel_Duration:Completed:1:Injecting"}));
}

TEST(AnalyticsTest, EventsAreAppendedAsJsonLinesAcrossRuns) {
  const auto dir = std::filesystem::temp_directory_path() / "serum-analytics-test";
  std::filesystem::create_directories(dir);
  const std::string path = Analytics::LogPathNextTo((dir / "save.db").string());
  EXPECT_EQ(path, (dir / "analytics.jsonl").string());
  // Lines left by an aborted earlier run would be appended to and break the count of four.
  std::filesystem::remove(path);
  // A new world each time stands in for a restart of the game. Two runs of two events give four
  // lines, so lines[3] is the second event of the second run; truncating on open would leave only
  // two.
  for (int run = 0; run < 2; ++run) {
    engine::World world;
    Analytics::Get().SetLogFile(path);
    Analytics::Get().NewDesignEvent("Design:Punch_Count:Punch_Action:3");
    Analytics::Get().NewDesignEvent("SubLevel_Duration:Completed:3:Runner", 4.5f);
  }
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "design");
  EXPECT_EQ(lines[0]["id"], "Design:Punch_Count:Punch_Action:3");
  EXPECT_FALSE(lines[0].contains("value"));
  // 4.5 has an exact binary form, so it survives float, double and JSON text without a tolerance.
  EXPECT_EQ(lines[3]["value"], 4.5);
  std::filesystem::remove_all(dir);
}

TEST(AnalyticsTest, GameplaySecondsComeFromTheInjectableClockInWholeSeconds) {
  engine::FakeSdkClock clock(100.75);
  // The fraction is cut off, not rounded: 100.75 gives 100. The clock itself keeps it, so 100.75 +
  // 2.5 = 103.25 gives 103, where adding to a truncated 100 would give 102.
  EXPECT_EQ(Analytics::TotalGameplaySecondsAtThisExactMoment(), 100);
  clock.Advance(2.5);
  EXPECT_EQ(Analytics::TotalGameplaySecondsAtThisExactMoment(), 103);
}

TEST(AnalyticsTest, ALongRunKeepsMemoryAndTheLogBounded) {
  const auto dir = std::filesystem::temp_directory_path() / "serum-analytics-bound-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "analytics.jsonl").string();
  engine::World world;
  Analytics& a = Analytics::Get();
  a.SetLogFile(path);
  const std::string id = "Design:Long:" + std::string(400, 'x');
  // The id is 412 characters and a log line is longer than its id, so the first term alone writes
  // about a full log. The second term pushes the run past that and past the event cap.
  const size_t sent = Analytics::kMaxLogBytes / id.size() + Analytics::kMaxKeptEvents;
  for (size_t i = 0; i < sent; ++i) a.NewDesignEvent(id, static_cast<float>(i));
  a.SetLogFile("");
  EXPECT_LE(a.events().size(), Analytics::kMaxKeptEvents);
  EXPECT_EQ(a.events().back().value, static_cast<double>(sent - 1)) << "the latest are kept";
  // The slack of 1024 bytes leaves room for the one line that crosses the limit.
  EXPECT_LE(std::filesystem::file_size(path), Analytics::kMaxLogBytes + 1024);
  ASSERT_TRUE(std::filesystem::exists(path + ".1")) << "the full log was moved aside";
  EXPECT_LE(std::filesystem::file_size(path + ".1"), Analytics::kMaxLogBytes + 1024);
  std::ifstream last(path);
  std::string line;
  std::string previous;
  while (std::getline(last, line)) previous = line;
  // After the log was moved aside, the newest event must be in the live file, not in the one
  // ending in .1.
  EXPECT_EQ(nlohmann::json::parse(previous)["value"], static_cast<double>(sent - 1));
  std::filesystem::remove_all(dir);
}

// A run of any length holds no more than the byte budget in memory, whatever the events
// weigh: a record that grows with the run grows the game's memory with every level played.
TEST(AnalyticsTest, TheRecordInMemoryStaysWithinItsByteBudget) {
  engine::World world;
  Analytics& a = Analytics::Get();
  // With short ids the event structs dominate the weight, with long ids the characters do; the
  // budget has to hold for both.
  for (const size_t idLength : {size_t{20}, size_t{60}, size_t{400}}) {
    SCOPED_TRACE("ids of " + std::to_string(idLength) + " characters");
    a.Clear();
    const std::string id = "Design:Heavy:" + std::string(idLength, 'x');
    // The id characters alone add up to about eight times the budget, so old events must be
    // dropped many times.
    const size_t sent = 8 * Analytics::kMaxKeptBytes / idLength;
    size_t largest = 0;
    for (size_t i = 0; i < sent; ++i) {
      a.NewDesignEvent(id, static_cast<float>(i));
      // The peak is taken after every event, because a final reading could miss a moment above the
      // budget.
      largest = std::max(largest, a.keptBytes());
    }
    size_t held = 0;
    // Capacity is counted, not size, since that is the memory a string holds. The running tally
    // must match this sum exactly, or errors would build up with each dropped event.
    for (const auto& e : a.events()) held += sizeof(e) + e.id.capacity() + e.text.capacity();
    EXPECT_EQ(held, a.keptBytes());
    EXPECT_LE(largest, Analytics::kMaxKeptBytes);
    // A quarter of the budget is the floor: trimming may drop many events at once but must not
    // empty the record.
    EXPECT_GE(a.keptBytes(), Analytics::kMaxKeptBytes / 4) << "the record keeps its recent past";
    EXPECT_EQ(a.events().back().value, static_cast<double>(sent - 1)) << "the latest are kept";
  }
}

}  // namespace
