// A save holding any value its types allow, at each key the game reads, and a designer number at
// its extremes (in the text of a loader and in a copy of data/ that the whole game plays on):
// the game opens, a fight starts and the player's progress is not set back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/sdk/remote_config.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/body/mutations_data.h"
#include "game/debugtools/auto_player.h"
#include "game/fight/course_data.h"
#include "game/fight/fight_data.h"
#include "game/frame/data_numbers.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_reader.h"
#include "game/lab/shelf_data.h"
#include "game/lab/weapons_data.h"
#include "game/presentation/coin_table.h"
#include "game/progression/book_entries.h"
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
  EXPECT_EQ(message, path.string() + ": timeScale: needs a number from 0.05 to 1, not 1e-30; " +
                         "using the built-in value\n");
}

// ---- A copy of data/ with one number at an extreme, played ----------------------------------

// Each number a scene reads, by file and JSON pointer; remote-config.json by key.
struct DesignerField {
  const char* file;
  const char* pointer;
};

constexpr DesignerField kDesignerFields[] = {
    {"book.json", "/initialPrice"},
    {"coins.json", "/coins/0"},
    {"coins.json", "/coinIncreaseEach"},
    {"course.json", "/tracks/0/points/1/2"},
    {"course.json", "/pickUpTotal"},
    {"course.json", "/speed"},
    {"course.json", "/limit"},
    {"course.json", "/cameraLimit"},
    {"course.json", "/offsetY"},
    {"course.json", "/lerpSpeed"},
    {"course.json", "/laneScale"},
    {"course.json", "/runSpeed"},
    {"course.json", "/touchRadius"},
    {"course.json", "/weapons/1/damage"},
    {"course.json", "/weapons/2/health"},
    {"enemies.json", "/enemyData/1/health"},
    {"enemies.json", "/enemyData/1/minDamage"},
    {"enemies.json", "/enemyData/1/maxDamage"},
    {"enemies.json", "/starPoint/0/damageMin"},
    {"enemies.json", "/starPoint/0/damageMax"},
    {"enemies.json", "/bodies/1/health"},
    {"enemies.json", "/easyBody/health"},
    {"fight.json", "/progressAdd"},
    {"fight.json", "/attackTimeDelay"},
    {"fight.json", "/timeScale"},
    {"fight.json", "/hitRadius"},
    {"mutations.json", "/animals/0/head/health"},
    {"mutations.json", "/animals/0/arms/damage"},
    {"potions.json", "/prices/2"},
    {"weapons.json", "/weapons/0/armStrength"},
    {"weapons.json", "/weapons/0/legStrength"},
    {"weapons.json", "/weapons/2/health"},
    {"remote-config.json", "F_IS_TIMER"},
    {"remote-config.json", "F_INLEVEL_IS_STARTLEVEL"},
    {"remote-config.json", "F_INLEVEL_IS_TIMER"},
    {"remote-config.json", "F_INLEVEL_IS_INJECTIONS"},
    {"remote-config.json", "F_HERODEX_INTRODUCTION"},
};

// The type's minimum and maximum, -1, 0, huge, a text, and a real where a whole number belongs.
// No number a scene reads may be huge or a text: those must be named in a message.
struct DesignerValue {
  const char* json;
  bool alwaysWrong;
};

constexpr DesignerValue kDesignerValues[] = {
    {"-2147483648", false}, {"2147483647", false}, {"-1", false},      {"0", false},
    {"1e300", true},        {"-1e300", true},      {"\"lots\"", true}, {"2.5", false},
};

// The fields of one file, all at one value (played), or one field at it (loaded).
struct FileCase {
  std::string file;
  std::vector<const char*> pointers;
  DesignerValue value;
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.file << " " << (c.pointers.size() == 1 ? c.pointers[0] : "(every number)") << " = "
      << c.value.json;
}

std::string CaseName(const FileCase& c, size_t index) {
  std::string name = c.file + (c.pointers.size() == 1 ? c.pointers[0] : "") + "_" + c.value.json;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name + "_" + std::to_string(index);
}

std::vector<FileCase> WholeFileCases() {
  std::vector<FileCase> cases;
  for (const DesignerValue& value : kDesignerValues) {
    for (const DesignerField& field : kDesignerFields) {
      if (cases.empty() || cases.back().file != field.file || cases.back().value.json != value.json)
        cases.push_back({field.file, {}, value});
      cases.back().pointers.push_back(field.pointer);
    }
  }
  return cases;
}

std::vector<FileCase> FieldCases() {
  std::vector<FileCase> cases;
  for (const DesignerField& field : kDesignerFields)
    for (const DesignerValue& value : kDesignerValues)
      cases.push_back({field.file, {field.pointer}, value});
  return cases;
}

// The last name of a pointer that is not an index: the field a message must name.
std::string FieldName(const std::string& pointer) {
  size_t end = pointer.size();
  while (end > 0) {
    const size_t start = pointer.rfind('/', end - 1);
    const std::string part = pointer.substr(start + 1, end - start - 1);
    if (!part.empty() && !std::isdigit(static_cast<unsigned char>(part[0]))) return part;
    if (start == std::string::npos || start == 0) break;
    end = start;
  }
  return pointer;
}

bool IsRemote(const FileCase& c) {
  return c.file == "remote-config.json";
}

// The lines of `messages` that name the file (remote values name only their key) and the field;
// `valued` counts those that also quote the value as JSON writes it.
int LinesNaming(const std::string& messages, const FileCase& c, const std::string& field,
                int& valued) {
  const std::string value = nlohmann::json::parse(c.value.json).dump();
  int naming = 0;
  valued = 0;
  std::istringstream lines(messages);
  for (std::string line; std::getline(lines, line);) {
    const bool file = IsRemote(c) || line.find(c.file) != std::string::npos;
    if (!file || line.find(field) == std::string::npos) continue;
    ++naming;
    if (line.find(value) != std::string::npos) ++valued;
  }
  return naming;
}

// A copy of data/ in a folder of the test's own, where the case's value is written; the game
// reads its designer files from there while the fixture lives.
class DesignerDataCopy : public ::testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    folder_ = std::filesystem::temp_directory_path() /
              ("serum-data-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(SERUM_DATA_DIR))
      std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
    data::ResetDataReports();
    saved::ResetReadReports();
    DVR::Reset();
    GameController::state = GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    data::SetDataFolder("");
    engine::RemoteConfig::Reset();
    DVR::Reset();
    engine::Time::SetTimeScale(1.0f);
    std::filesystem::remove_all(folder_);
  }
  // Writes the case's value at its pointers (remote config: a file of its own, fetched).
  void Write(const FileCase& c) {
    const nlohmann::json value = nlohmann::json::parse(c.value.json);
    const std::filesystem::path path = folder_ / c.file;
    if (IsRemote(c)) {
      nlohmann::json remote = nlohmann::json::object();
      for (const char* key : c.pointers) remote[key] = value;
      std::ofstream(path) << remote.dump();
      engine::RemoteConfig::StartFetch(path.string(), 0.0);
      return;
    }
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
    for (const char* pointer : c.pointers) {
      const nlohmann::json::json_pointer at(pointer);
      ASSERT_TRUE(doc.contains(at)) << c.file << " has no " << pointer;
      doc[at] = value;
    }
    std::ofstream(path, std::ios::trunc) << doc.dump(2);
    data::SetDataFolder(folder_.string());
  }

  std::filesystem::path folder_;
};

// Every number of one file at one extreme, played from a save after the first win (the map,
// with its book, opens first) through the laboratory into a fight and a few seconds of it:
// every designer file is read on the way.
class DesignerFileExtremes : public DesignerDataCopy {};

TEST_P(DesignerFileExtremes, TheGamePlaysIntoAFightAndSaysWhatItRejected) {
  const FileCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Write(c));
  ::testing::internal::CaptureStderr();
  scenes::GameAssets assets;
  engine::testing::Harness h({{"level", 1}, {"coin", 300}});
  scenes::RegisterScenes(h.world(), assets);
  h.Load(scenes::kBootScene);
  const engine::Ref<AutoPlayer> player = AutoPlayer::AddTo(h.world());
  const bool fought = player.Get() != nullptr &&
                      h.FramesUntil([&] { return h.activeSceneName() == scenes::kFightScene; },
                                    kFramesToAFight * 2);
  h.FramesUntil([] { return false; }, 60 * 5);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(player.Get(), nullptr);
  EXPECT_TRUE(fought) << "no fight could start; the auto player stopped at step "
                      << static_cast<int>(player->step()) << "\n"
                      << messages;
  EXPECT_GE(saved::ReadLevel(h.save()), 1) << "the level went backwards";
  EXPECT_EQ(messages.find("runtime error"), std::string::npos) << messages;
  if (c.value.alwaysWrong) {
    const std::string named = IsRemote(c) ? std::string(c.pointers.front()) : c.file;
    EXPECT_NE(messages.find(named), std::string::npos) << "nothing said; messages:\n" << messages;
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DesignerFileExtremes, ::testing::ValuesIn(WholeFileCases()),
                         [](const auto& param) { return CaseName(param.param, param.index); });

// One number at one extreme, read by its loader as often as scenes read it: one line names the
// file, the field and the value when the value is wrong for it, and no more than one ever does.
class DesignerFieldExtremes : public DesignerDataCopy {};

void LoadAsTheScenesDo(const std::string& file) {
  const std::string path = data::DataPath(file);
  if (file == "book.json") (void)BookEntries::Load(path);
  if (file == "coins.json") (void)LoadCoinTable(path);
  if (file == "course.json") (void)LoadCourseDesign(path);
  if (file == "enemies.json") (void)LoadEnemyTables(path);
  if (file == "fight.json") (void)LoadFightTuning(path);
  if (file == "mutations.json") (void)MutationsData::Load(path);
  if (file == "potions.json") (void)ShelfData::Load(path);
  if (file == "weapons.json") (void)WeaponsData::Load(path);
}

TEST_P(DesignerFieldExtremes, OneLineNamesTheFileTheFieldAndTheValue) {
  const FileCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Write(c));
  ::testing::internal::CaptureStderr();
  if (IsRemote(c)) {
    (void)DVR::IS_TIMER();
  } else {
    for (int load = 0; load < 3; ++load) LoadAsTheScenesDo(c.file);
  }
  const std::string messages = ::testing::internal::GetCapturedStderr();
  int valued = 0;
  const int naming = LinesNaming(messages, c, FieldName(c.pointers[0]), valued);
  if (c.value.alwaysWrong) {
    EXPECT_EQ(naming, 1) << "messages:\n" << messages;
    EXPECT_EQ(valued, 1) << "the line does not quote the value; messages:\n" << messages;
  } else {
    EXPECT_LE(naming, 1) << "messages:\n" << messages;
  }
}

INSTANTIATE_TEST_SUITE_P(EachNumber, DesignerFieldExtremes, ::testing::ValuesIn(FieldCases()),
                         [](const auto& param) { return CaseName(param.param, param.index); });

}  // namespace
}  // namespace game
