/*
 * Checks that the DVR values come from the remote config when a fetch delivers them in time, and
 * fall back to their defaults otherwise. Both RemoteConfig and DVR keep static state, so the
 * fixture resets them before and after each test. The fake clock records sleeps and slept seconds,
 * which lets a test assert how long a read waited.
 */
#include "game/frame/dvr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/remote_config.h"
#include "engine/sdk/sdk_clock.h"

namespace {

using engine::RemoteConfig;
using game::DVR;

class DvrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoteConfig::Reset();
    DVR::Reset();
  }
  void TearDown() override {
    RemoteConfig::Reset();
    DVR::Reset();
  }
  engine::FakeSdkClock clock;
};

TEST_F(DvrTest, WithNoNetworkEveryValueHasItsDefault) {
  RemoteConfig::StartFetch("/nonexistent/remote-config.json");
  EXPECT_FALSE(DVR::EASIER_OPPONENT_LEVELTHREE());
  EXPECT_TRUE(DVR::IS_PRESSURE_LEVELTHREE());
  EXPECT_FALSE(DVR::ONBOARDING_PRESENT());
  EXPECT_FALSE(DVR::POTION_UNLOCKED_LEVELTHREE());
  EXPECT_TRUE(DVR::RUNNER_PRESENT());
  EXPECT_DOUBLE_EQ(DVR::IS_TIMER(), 90.0);
  EXPECT_TRUE(DVR::INLEVEL_IS_PRESENCE());
  EXPECT_DOUBLE_EQ(DVR::INLEVEL_IS_STARTLEVEL(), 5.0);
  EXPECT_DOUBLE_EQ(DVR::INLEVEL_IS_TIMER(), 0.0);
  EXPECT_DOUBLE_EQ(DVR::INLEVEL_IS_INJECTIONS(), 4.0);
  EXPECT_FALSE(DVR::EOL_IS_PLACEMENT());
  EXPECT_EQ(DVR::RUNNER_SENSITIVITY(), "medium");
  EXPECT_DOUBLE_EQ(DVR::HERODEX_INTRODUCTION(), 4.0);
  // The fetch of a missing file has already ended, so no read had anything to wait for.
  EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(DvrTest, AFetchEndingDuringTheFirstReadDelaysOnlyThatRead) {
  RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", false},
                              {"F_INLEVEL_IS_STARTLEVEL", 7},
                              {"S_RUNNER_SENSITIVITY", "low"}},
                             0.2);
  EXPECT_FALSE(DVR::RUNNER_PRESENT());
  EXPECT_DOUBLE_EQ(DVR::INLEVEL_IS_STARTLEVEL(), 7.0);
  EXPECT_EQ(DVR::RUNNER_SENSITIVITY(), "low");
  // The wait advances in poll steps, so it may miss 0.2 s by up to one step; the two later reads
  // add nothing.
  EXPECT_NEAR(clock.slept(), 0.2, RemoteConfig::kPollSeconds);
}

TEST_F(DvrTest, AFetchThatNeverEndsCostsOneSecondNotThirteen) {
  RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", false}}, 60.0);
  EXPECT_TRUE(DVR::RUNNER_PRESENT());  // not arrived in time: the default
  // 40 sleeps adding up to 1.0 s make 0.025 s per sleep.
  EXPECT_EQ(clock.sleeps(), 40);
  EXPECT_NEAR(clock.slept(), 1.0, 1e-9);
}

TEST_F(DvrTest, ValuesAreReadOnceAndNeverAgain) {
  RemoteConfig::StartFetchOf({{"B_EOL_IS_PLACEMENT", true}}, 0.0);
  EXPECT_FALSE(DVR::loaded());
  EXPECT_TRUE(DVR::EOL_IS_PLACEMENT());
  EXPECT_TRUE(DVR::loaded());
  // DVR is not reset here, so the new fetch must not replace the value already loaded.
  RemoteConfig::StartFetchOf({{"B_EOL_IS_PLACEMENT", false}}, 0.0);
  EXPECT_TRUE(DVR::EOL_IS_PLACEMENT());
}

}  // namespace
