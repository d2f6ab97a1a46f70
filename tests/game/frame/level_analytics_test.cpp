/*
 * Checks the texts and values that LevelAnalytics sends, and its two timers. Both timers save a
 * start time as text and later subtract it from the clock, so the tests move the fake clock or
 * rewrite the saved text to reach the edge cases. The harness supplies the save that holds these
 * texts.
 */
#include "game/frame/level_analytics.h"

#include <gtest/gtest.h>

#include "engine/sdk/analytics.h"
#include "engine/sdk/sdk_clock.h"
#include "engine/testing/harness.h"

namespace {

using engine::Analytics;
using game::LevelAnalytics;

class LevelAnalyticsTest : public ::testing::Test {
 protected:
  [[nodiscard]] static std::vector<std::string> Ids() { return Analytics::Get().designIds(); }
  engine::FakeSdkClock clock{500.0};
  engine::testing::Harness h;
};

// The level goes into the text unchanged: adding one to a level counted from zero is left to the
// caller.
TEST_F(LevelAnalyticsTest, EventTextsCarryTheLevelNumberAsGiven) {
  LevelAnalytics::LevelStart(1);
  LevelAnalytics::LevelComplete(12);
  LevelAnalytics::LevelFail(3);
  LevelAnalytics::SubLevelFail(3, "Fighting");
  LevelAnalytics::PotionUsedGA(2, "SHARK");
  LevelAnalytics::BodyPartsUsedGA("LEGS");
  LevelAnalytics::PunchGA(4);
  LevelAnalytics::KickGA(4);
  LevelAnalytics::DodgeGA(4);
  LevelAnalytics::Interstitials();
  LevelAnalytics::RewardedTaken("RechargeRewardedVideo");
  LevelAnalytics::RewardedSuggested("PokedexRewardedVideo");
  EXPECT_EQ(Ids(), (std::vector<std::string>{
                       "Progression1:Start:1",
                       "Progression1:Complete:12",
                       "Progression1:Fail:3",
                       "Design:Fail_Sublevel:3:Fighting",
                       "Design:Potion_Count:2:SHARK",
                       "Design:Parts_Injected_Count:LEGS",
                       "Design:Punch_Count:Punch_Action:4",
                       "Design:Kick_Count:Kick_Action:4",
                       "Design:Dodge_Count:Dodge_Action:4",
                       "Interstitials:ShowSucceeded",
                       "Rewarded1:Taken:RechargeRewardedVideo",
                       "Rewarded1:Suggested:PokedexRewardedVideo",
                   }));
}

TEST_F(LevelAnalyticsTest, ASubLevelReportsItsDurationOnTheGameplayClock) {
  LevelAnalytics::SubLevelStart(2, "Running");
  EXPECT_EQ(h.save().GetString("SubLevelDuration"), "500");
  clock.Advance(37.6);
  LevelAnalytics::SubLevelComplete(2, "Runner");
  const auto& events = Analytics::Get().events();
  // One event for the start, then two for the completion: the sub-level itself and its duration.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].id, "Design:Complete_Sublevel:2:Runner");
  EXPECT_EQ(events[2].id, "SubLevel_Duration:Completed:2:Runner");
  // The clock reads 537.6 and the start was 500; the fraction is dropped, not rounded, so 37 is
  // sent and not 38.
  EXPECT_EQ(events[2].value, 37.0);
}

TEST_F(LevelAnalyticsTest, DurationsAreNeverNegativeAndUnreadableTimesCountAsZero) {
  struct Case {
    const char* stored;
    double expected;
  };
  // The clock stands at 500. A start of 900 would give -400 and is raised to 0, "12abc" is read as
  // 0 and not as 12, and "-20" is a valid number, so 500 + 20 gives 520.
  for (const Case& c : {Case{"900", 0.0}, Case{"", 500.0}, Case{"12abc", 500.0}, Case{"-20", 520.0},
                        Case{"499", 1.0}}) {
    // Clears the log so that the last event belongs to this case.
    Analytics::Get().Clear();
    h.save().SetString("SubLevelDuration", c.stored);
    LevelAnalytics::SubLevelComplete(1, "Injecting");
    EXPECT_EQ(Analytics::Get().events().back().value, c.expected) << '"' << c.stored << '"';
  }
}

TEST_F(LevelAnalyticsTest, TheInjectionTimerCountsFromItsLastSet) {
  EXPECT_EQ(LevelAnalytics::InjectionTimerCheck(), 0);  // never set
  LevelAnalytics::InjectionTimerSet();
  EXPECT_EQ(h.save().GetString("InjectionTimer"), "500");
  clock.Advance(95.0);
  EXPECT_EQ(LevelAnalytics::InjectionTimerCheck(), 95);
  // 100 - 500 would be -400, so the result is held at 0.
  clock.SetNow(100.0);  // a clock that went backwards
  EXPECT_EQ(LevelAnalytics::InjectionTimerCheck(), 0);
  // Unlike the sub-level duration, which then counts from zero, an unreadable injection start
  // gives 0 seconds.
  h.save().SetString("InjectionTimer", "soon");
  EXPECT_EQ(LevelAnalytics::InjectionTimerCheck(), 0);
}

TEST_F(LevelAnalyticsTest, LevelDurationCarriesItsValue) {
  LevelAnalytics::LevelCompleteDuration("7", 64);
  EXPECT_EQ(Analytics::Get().events().back().id, "LevelDuration:Completed:7");
  EXPECT_EQ(Analytics::Get().events().back().value, 64.0);
}

}  // namespace
