// A save holding any value its types allow, at each key the game reads, and a designer number at
// its extremes: the game opens, a fight starts and the player's progress is not set back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/debugtools/auto_player.h"
#include "game/fight/fight_data.h"
#include "game/frame/data_numbers.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_reader.h"
#include "game/scenes/scenes.h"

namespace game {
namespace {

constexpr int kFramesToAFight = 60 * 90;

struct SavedCase {
  std::string key;
  engine::StoreValue value;
};

std::string Name(const engine::StoreValue& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return std::to_string(*f) + "f";
  return "\"" + std::get<std::string>(v) + "\"";
}

// Names a case in test output by its key and value.
void PrintTo(const SavedCase& c, std::ostream* os) {
  *os << c.key << " = " << Name(c.value);
}

// Each key at its type's minimum, maximum, -1, 0, a text and a real.
std::vector<SavedCase> Cases() {
  const std::vector<engine::StoreValue> extremes = {
      INT_MIN, INT_MAX, -1, 0, std::string("5"), std::string("lots"), 5.0f, 2.5f};
  std::vector<SavedCase> cases;
  for (const char* key : {"level", "coin", "LastLevel", "POKE_SHARK", "UNLOCK7", "VibrationEnabled",
                          "MusicVolume", "InjectionTimer", "SubLevelDuration"}) {
    for (const engine::StoreValue& v : extremes) cases.push_back({key, v});
  }
  for (const engine::StoreValue& v :
       {engine::StoreValue{-1.0e38f}, engine::StoreValue{NAN}, engine::StoreValue{INFINITY}}) {
    cases.push_back({"MusicVolume", v});
    cases.push_back({"level", v});
  }
  for (const char* stamp : {"-9223372036854775808", "9223372036854775807", "1e99"}) {
    cases.push_back({"InjectionTimer", std::string(stamp)});
    cases.push_back({"SubLevelDuration", std::string(stamp)});
  }
  return cases;
}

class SavedValueExtremes : public ::testing::TestWithParam<SavedCase> {
 protected:
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
};

TEST_P(SavedValueExtremes, TheGameOpensAFightStartsAndProgressIsNotSetBack) {
  const SavedCase& c = GetParam();
  saved::ResetReadReports();
  GameController::state = GameState::STARTING;
  engine::Time::SetTimeScale(1.0f);
  scenes::GameAssets assets;
  engine::testing::Harness h({{c.key, c.value}});
  const int levelBefore = saved::ReadLevel(h.save());
  scenes::RegisterScenes(h.world(), assets);

  ::testing::internal::CaptureStderr();
  h.Load(scenes::kBootScene);
  const engine::Ref<AutoPlayer> player = AutoPlayer::AddTo(h.world());
  ASSERT_NE(player.Get(), nullptr);
  const bool fought =
      h.FramesUntil([&] { return h.activeSceneName() == scenes::kFightScene; }, kFramesToAFight);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fought) << "no fight could start; the auto player stopped at step "
                      << static_cast<int>(player->step()) << "\n"
                      << messages;
  EXPECT_GE(saved::ReadLevel(h.save()), levelBefore) << "the level went backwards";
  EXPECT_GE(GameController::Level(), 0);
  EXPECT_LE(GameController::Level(), saved::kMaxLevelIndex);
}

INSTANTIATE_TEST_SUITE_P(EachKey, SavedValueExtremes, ::testing::ValuesIn(Cases()),
                         [](const auto& param) {
                           std::string name = param.param.key + "_" + Name(param.param.value);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name + "_" + std::to_string(param.index);
                         });

// A designer number at its extremes keeps the built-in value, named once in one message.
struct TuningCase {
  const char* field;
  const char* value;
};

TEST(DesignerNumberExtremes, FightTuningOutsideItsRangeKeepsTheBuiltInValue) {
  const FightTuning builtIn = DefaultFightTuning();
  for (const char* field : {"progressAdd", "attackTimeDelay", "timeScale", "hitRadius"}) {
    for (const char* value : {"0", "-1", "1e-30", "1e300", "-1e300", "1e38", "\"fast\"", "null",
                              "18446744073709551615", "-9223372036854775808"}) {
      SCOPED_TRACE(std::string(field) + " = " + value);
      data::ResetDataReports();
      ::testing::internal::CaptureStderr();
      const FightTuning read =
          ParseFightTuning(std::string("{\"") + field + "\": " + value + "}", "fight.json");
      const std::string message = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(message.find(std::string("fight.json: ") + field + ": "), std::string::npos)
          << message;
      EXPECT_EQ(read.timeScale, builtIn.timeScale);
      EXPECT_EQ(read.attackTimeDelay, builtIn.attackTimeDelay);
      EXPECT_EQ(read.progressAdd, builtIn.progressAdd);
      EXPECT_EQ(read.hitRadius, builtIn.hitRadius);
    }
  }
}

TEST(DesignerNumberExtremes, OpponentNumbersOutsideTheirRangeKeepTheBuiltInTable) {
  const EnemyTables builtIn = DefaultEnemyTables();
  const std::vector<std::string> rows = {
      R"({"health": 0, "minDamage": 1, "maxDamage": 2})",
      R"({"health": -5, "minDamage": 1, "maxDamage": 2})",
      R"({"health": 4294967396, "minDamage": 1, "maxDamage": 2})",
      R"({"health": 18446744073709551615, "minDamage": 1, "maxDamage": 2})",
      R"({"health": 100, "minDamage": -1, "maxDamage": 2})",
      R"({"health": 100, "minDamage": 9, "maxDamage": 2})",
      R"({"health": 100, "minDamage": 1, "maxDamage": 1e300})",
  };
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    data::ResetDataReports();
    ::testing::internal::CaptureStderr();
    const EnemyTables read = ParseEnemyTables("{\"enemyData\": [" + row + "]}", "enemies.json");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("enemies.json: enemyData[0]"), std::string::npos) << message;
    EXPECT_EQ(read.enemyData, builtIn.enemyData);
  }
}

TEST(DesignerNumberExtremes, AFileLoadedSceneAfterSceneIsReportedOnce) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("serum-bad-fight-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path) << R"({"healthColors": ["#45D65A", "#FF4B3E"], "orange": "#FF9A1F",
      "progressAdd": 0.2, "attackTimeDelay": 1.1, "timeScale": 1e-30, "hitRadius": 0.45})";
  data::ResetDataReports();
  ::testing::internal::CaptureStderr();
  for (int load = 0; load < 3; ++load) {
    const FightTuning tuning = LoadFightTuning(path.string());
    EXPECT_EQ(tuning.timeScale, DefaultFightTuning().timeScale);
  }
  const std::string message = ::testing::internal::GetCapturedStderr();
  std::filesystem::remove(path);
  EXPECT_EQ(message, path.string() + ": timeScale: needs a number from 0.05 to 1; using the " +
                         "built-in value\n");
}

}  // namespace
}  // namespace game
