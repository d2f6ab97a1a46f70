/*
 * Checks typed reads of remote values against a fetch that may be absent, running, finished or
 * failed. A read made during a fetch sleeps on the clock in poll steps until values arrive or its
 * wait runs out, and a key with no usable value yields the caller's default. RemoteConfig is
 * static state, so the fixture resets it around each test. The fake clock counts the sleeps, which
 * lets the tests check waiting without spending real time.
 */
#include "engine/sdk/remote_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/sdk_clock.h"

namespace {

using engine::FetchState;
using engine::RemoteConfig;

class RemoteConfigTest : public ::testing::Test {
 protected:
  // Reset runs on both sides of a test: before it so that values from elsewhere cannot leak in,
  // and after it so that none are left behind.
  void SetUp() override { RemoteConfig::Reset(); }
  void TearDown() override {
    RemoteConfig::Reset();
    if (!file_.empty()) std::filesystem::remove(file_);
  }
  std::string WriteFile(const std::string& text) {
    // The test's name is part of the path, so tests do not overwrite each other's file. A second
    // call in the same test reuses the path, and TearDown has one file to remove.
    file_ = (std::filesystem::temp_directory_path() /
             ("remote-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json"))
                .string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed to a fetch.
    std::ofstream(file_) << text;
    return file_;
  }
  engine::FakeSdkClock clock;
  std::string file_;
};

TEST_F(RemoteConfigTest, WithNoFetchEveryReadReturnsItsDefaultAtOnce) {
  EXPECT_EQ(RemoteConfig::state(), FetchState::NotStarted);
  EXPECT_TRUE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true));
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_IS_TIMER", 90.0), 90.0);
  EXPECT_EQ(RemoteConfig::GetString("S_RUNNER_SENSITIVITY", "medium"), "medium");
  EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(RemoteConfigTest, AReadDuringTheFetchWaitsUntilTheValuesArriveInPollSteps) {
  RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", false}}, 0.2);
  EXPECT_FALSE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true));
  // The read sleeps until the 0.2 s fetch is over and may overshoot by less than one poll step.
  // The 1e-9 absorbs rounding from adding up the steps.
  EXPECT_GE(clock.slept(), 0.2 - 1e-9);
  EXPECT_LT(clock.slept(), 0.2 + RemoteConfig::kPollSeconds);
  clock.ResetCounts();
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_IS_TIMER", 90.0), 90.0);  // not in the values
  // Once the fetch is done, a missing key is known to be missing, so the read does not wait for
  // it.
  EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(RemoteConfigTest, AReadGivesUpAfterItsWaitAndTakesTheDefault) {
  RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", false}}, 5.0);
  EXPECT_TRUE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true));
  // The read stops after 40 polls, while the fetch of 5 seconds is still running. A late value
  // therefore costs a bounded delay, not a hang.
  EXPECT_EQ(clock.sleeps(), 40);
  EXPECT_EQ(RemoteConfig::state(), FetchState::Fetching);
  clock.ResetCounts();
  // A wait of zero asks for whatever is there now and never sleeps, even in the middle of a fetch.
  EXPECT_TRUE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true, 0.0));
  EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(RemoteConfigTest, ValuesComeFromTheFileAfterItsFetch) {
  const std::string path = WriteFile(
      R"({"B_EOL_IS_PLACEMENT": true, "F_INLEVEL_IS_STARTLEVEL": 3, "S_RUNNER_SENSITIVITY": "high"})");
  RemoteConfig::StartFetch(path, 0.1);
  EXPECT_TRUE(RemoteConfig::GetBool("B_EOL_IS_PLACEMENT", false));
  // The file holds the integer 3, and a double read accepts it.
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_INLEVEL_IS_STARTLEVEL", 5.0), 3.0);
  EXPECT_EQ(RemoteConfig::GetString("S_RUNNER_SENSITIVITY", "medium"), "high");
}

TEST_F(RemoteConfigTest, AMissingFileIsNoNetworkTheFetchEndsAtOnceWithDefaults) {
  RemoteConfig::StartFetch("/nonexistent/remote-config.json");
  EXPECT_EQ(RemoteConfig::state(), FetchState::Done);
  EXPECT_FALSE(RemoteConfig::GetBool("B_EOL_IS_PLACEMENT", false));
  EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeIsReportedOnceAndTakesTheDefault) {
  RemoteConfig::StartFetch(WriteFile(R"({"B_RUNNER_PRESENT": "yes", "F_IS_TIMER": true})"), 0.0);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true));
  EXPECT_TRUE(RemoteConfig::GetBool("B_RUNNER_PRESENT", true));
  // A JSON true is not converted to 1.0; the type must match or the default of 90 is used.
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_IS_TIMER", 90.0), 90.0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"B_RUNNER_PRESENT\""), std::string::npos) << err;
  // The first and last positions being equal means the key appears once, although it was read
  // twice above.
  EXPECT_EQ(err.find("\"B_RUNNER_PRESENT\""), err.rfind("\"B_RUNNER_PRESENT\"")) << err;
  EXPECT_NE(err.find("\"F_IS_TIMER\""), std::string::npos) << err;
}

TEST_F(RemoteConfigTest, AFileThatDoesNotParseIsReportedAndGivesDefaults) {
  ::testing::internal::CaptureStderr();
  RemoteConfig::StartFetch(WriteFile("{ not json"), 0.0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // WriteFile puts remote-config in the file's name, so a report that gives the path satisfies
  // this.
  EXPECT_NE(err.find("remote-config"), std::string::npos) << err;
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_HERODEX_INTRODUCTION", 4.0), 4.0);
}

TEST_F(RemoteConfigTest, OnlyARegularFileOfASensibleSizeIsRead) {
  // The padding alone fills the allowed size, so the rest of the text puts the file over it. It is
  // valid JSON with a timer of 5, so reading 90 below proves it was refused, not merely
  // unparsable.
  const std::string big = WriteFile(R"({"F_IS_TIMER": 5, "pad": ")" +
                                    std::string(RemoteConfig::kMaxFileBytes, 'x') + "\"}");
  const std::filesystem::path folder = std::filesystem::path(big).parent_path() /
                                       ("remote-config-folder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // An oversized file, a folder, and a device that yields bytes without end. Reading the last one
  // to its end would never return.
  for (const std::string& path : {big, folder.string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    // Without this, the Done state of the previous path could satisfy the checks for the next.
    RemoteConfig::Reset();
    ::testing::internal::CaptureStderr();
    RemoteConfig::StartFetch(path, 0.0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(RemoteConfig::state(), FetchState::Done);
    EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("F_IS_TIMER", 90.0), 90.0);
  }
  // TearDown removes only the file, so the folder is removed here.
  std::filesystem::remove(folder);
}

}  // namespace
