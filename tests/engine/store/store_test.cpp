/*
 * Holds every store implementation to one table of cases, so that the memory and the file-backed
 * store answer alike. A case writes to a fresh store through the common interface, and a shared
 * checker then calls every getter on the keys it names. The same table runs again with the file
 * closed and reopened between writing and reading, which shows that the types and exact values
 * survive on disk. The remaining tests cover the process-wide current store and what happens when
 * it is replaced.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "engine/store/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Defaults that no case ever saves, so a returned default is told apart from a saved value.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "<default>";

// What one key must read as afterwards: nothing (missing) or exactly this value.
struct Expect {
  std::string key;
  // A variant, so it fixes the type as well as the value: 2 and 2.0f are different expectations.
  std::optional<StoreValue> value;
};

// One row of the table. write must assume an empty store, and expect may list keys that were never
// written, to check that they stay missing.
struct Case {
  const char* name;
  std::function<void(KeyValueStore&)> write;
  std::vector<Expect> expect;
};

// Compares representations because == is too weak here: 0.0f == -0.0f is true, although the bits
// are 0x00000000 and 0x80000000.
bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Checks every getter on the key: the saved type answers with the value, the other types and a
// missing key answer with the caller's default (also through the default arguments).
void ExpectReads(const KeyValueStore& store, const Expect& expect) {
  SCOPED_TRACE("key \"" + expect.key + "\"");
  const StoreValue* value = expect.value ? &*expect.value : nullptr;
  EXPECT_EQ(store.HasKey(expect.key), value != nullptr);

  // get_if gives null when the value holds another type, so an int getter on a saved string is
  // expected to return the default, just as for a missing key.
  const int* i = value ? std::get_if<int>(value) : nullptr;
  EXPECT_EQ(store.GetInt(expect.key, kIntDefault), i ? *i : kIntDefault);
  EXPECT_EQ(store.GetInt(expect.key), i ? *i : 0);

  const float* f = value ? std::get_if<float>(value) : nullptr;
  const float gotFloat = store.GetFloat(expect.key, kFloatDefault);
  EXPECT_TRUE(SameBits(gotFloat, f ? *f : kFloatDefault)) << gotFloat;
  EXPECT_TRUE(SameBits(store.GetFloat(expect.key), f ? *f : 0.0f));

  const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
  EXPECT_EQ(store.GetString(expect.key, kStringDefault), s ? *s : kStringDefault);
  EXPECT_EQ(store.GetString(expect.key), s ? *s : "");
}

const std::string kLongText(100000, 'x');
// The length is passed explicitly, since a string built from the bare literal would stop at the
// NUL and hold only "a".
const std::string kTextWithNul("a\0b", 3);

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"missing key", [](KeyValueStore&) {}, {{"Coins", std::nullopt}}},
      {"int", [](KeyValueStore& s) { s.SetInt("Coins", 120); }, {{"Coins", 120}}},
      {"int zero is a value", [](KeyValueStore& s) { s.SetInt("Coins", 0); }, {{"Coins", 0}}},
      {"smallest int", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, {{"k", INT_MIN}}},
      {"largest int", [](KeyValueStore& s) { s.SetInt("k", INT_MAX); }, {{"k", INT_MAX}}},
      {"float", [](KeyValueStore& s) { s.SetFloat("Volume", 0.35f); }, {{"Volume", 0.35f}}},
      {"negative zero float", [](KeyValueStore& s) { s.SetFloat("k", -0.0f); }, {{"k", -0.0f}}},
      {"largest float",
       [](KeyValueStore& s) { s.SetFloat("k", std::numeric_limits<float>::max()); },
       {{"k", std::numeric_limits<float>::max()}}},
      {"subnormal float",
       [](KeyValueStore& s) { s.SetFloat("k", std::numeric_limits<float>::denorm_min()); },
       {{"k", std::numeric_limits<float>::denorm_min()}}},
      {"infinite float",
       [](KeyValueStore& s) { s.SetFloat("k", -std::numeric_limits<float>::infinity()); },
       {{"k", -std::numeric_limits<float>::infinity()}}},
      {"string", [](KeyValueStore& s) { s.SetString("Name", "Ada"); }, {{"Name", "Ada"}}},
      {"empty string is a value", [](KeyValueStore& s) { s.SetString("k", ""); }, {{"k", ""}}},
      {"unicode text", [](KeyValueStore& s) { s.SetString("k", "冠军"); }, {{"k", "冠军"}}},
      {"text with a NUL inside",
       [](KeyValueStore& s) { s.SetString("k", kTextWithNul); },
       {{"k", kTextWithNul}}},
      {"long text", [](KeyValueStore& s) { s.SetString("k", kLongText); }, {{"k", kLongText}}},
      {"empty key", [](KeyValueStore& s) { s.SetInt("", 5); }, {{"", 5}, {"x", std::nullopt}}},
      {"unicode key", [](KeyValueStore& s) { s.SetInt("等级", 3); }, {{"等级", 3}}},
      {"keys are case-sensitive",
       [](KeyValueStore& s) { s.SetInt("Level", 1); },
       {{"Level", 1}, {"level", std::nullopt}}},
      {"overwrite keeps the last value",
       [](KeyValueStore& s) {
         s.SetInt("k", 1);
         s.SetInt("k", 2);
       },
       {{"k", 2}}},
      {"int replaced by a string",
       [](KeyValueStore& s) {
         // The text "1" must not be readable as an int afterwards, and the old int must be gone.
         s.SetInt("k", 1);
         s.SetString("k", "1");
       },
       {{"k", "1"}}},
      {"float replaced by an int",
       [](KeyValueStore& s) {
         // 2.0f and 2 are equal as numbers, so this fails if a store treats the second write as no
         // change.
         s.SetFloat("k", 2.0f);
         s.SetInt("k", 2);
       },
       {{"k", 2}}},
      {"zero replaced by negative zero",
       [](KeyValueStore& s) {
         // The two zeros compare equal, so a store that skipped unchanged values by == would keep
         // the wrong sign.
         s.SetFloat("k", 0.0f);
         s.SetFloat("k", -0.0f);
       },
       {{"k", -0.0f}}},
      {"deleted key",
       [](KeyValueStore& s) {
         s.SetInt("a", 1);
         s.SetInt("b", 2);
         s.DeleteKey("a");
       },
       {{"a", std::nullopt}, {"b", 2}}},
      {"deleting a missing key",
       [](KeyValueStore& s) { s.DeleteKey("nothing"); },
       {{"nothing", std::nullopt}}},
      {"set again after delete",
       [](KeyValueStore& s) {
         s.SetInt("k", 1);
         s.DeleteKey("k");
         s.SetFloat("k", 1.5f);
       },
       {{"k", 1.5f}}},
      {"delete all",
       [](KeyValueStore& s) {
         s.SetInt("a", 1);
         s.SetFloat("b", 2.0f);
         s.SetString("c", "3");
         s.DeleteAll();
       },
       {{"a", std::nullopt}, {"b", std::nullopt}, {"c", std::nullopt}}},
      {"set after delete all",
       [](KeyValueStore& s) {
         s.SetInt("a", 1);
         s.DeleteAll();
         s.SetInt("b", 2);
       },
       {{"a", std::nullopt}, {"b", 2}}},
  };
  return cases;
}

// How each implementation makes a fresh, empty store.
struct MemoryMaker {
  // Ignores both arguments, which are there so that the typed test can call either maker in the
  // same way.
  static std::unique_ptr<KeyValueStore> Make(const TempFolder&, int) {
    return std::make_unique<MemoryStore>();
  }
};
struct SqliteMaker {
  static std::unique_ptr<KeyValueStore> Make(const TempFolder& folder, int n) {
    // The number gives each case its own file, such as save-0.db and save-1.db, so no case sees
    // the keys of another.
    return std::make_unique<SqliteStore>(folder / ("save-" + std::to_string(n) + ".db"));
  }
};

template <typename Maker>
class StoreBehaviour : public ::testing::Test {
 protected:
  TempFolder folder_;
};
using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
// Puts readable names into the typed test names, where GoogleTest would otherwise use the index 0
// or 1.
class MakerNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryMaker> ? "MemoryStore" : "SqliteStore";
  }
};
TYPED_TEST_SUITE(StoreBehaviour, Makers, MakerNames);

TYPED_TEST(StoreBehaviour, TypedReadsAfterWrites) {
  int n = 0;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // this-> is needed because the fixture is a template base here, and its members are not found
    // by plain name.
    std::unique_ptr<KeyValueStore> store = TypeParam::Make(this->folder_, n++);
    c.write(*store);
    for (const Expect& e : c.expect) ExpectReads(*store, e);
  }
}

// The same table, read back by a second session on the same file.
TEST(SqliteStoreDurability, EveryCaseReadsTheSameAfterReopen) {
  TempFolder folder;
  int n = 0;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto path = folder / ("save-" + std::to_string(n++) + ".db");
    {
      // The inner block closes the first store, so the second one below has to take its values
      // from the file.
      SqliteStore store(path);
      ASSERT_TRUE(store.IsPersistent());
      c.write(store);
    }
    const SqliteStore reopened(path);
    for (const Expect& e : c.expect) ExpectReads(reopened, e);
  }
}

TEST(MemoryStore, StartsWithThePrefilledValues) {
  const MemoryStore store{{"Coins", 120}, {"Volume", 0.5f}, {"Name", "Ada"}};
  ExpectReads(store, {"Coins", 120});
  ExpectReads(store, {"Volume", 0.5f});
  ExpectReads(store, {"Name", "Ada"});
  ExpectReads(store, {"Other", std::nullopt});
}

class CurrentStore : public ::testing::Test {
 protected:
  // The current store outlives a test, so each one ends by resetting it and the next starts from
  // an empty one.
  void TearDown() override { SetStore(nullptr); }
};

TEST_F(CurrentStore, ResetGivesAnEmptyMemoryStore) {
  Store().SetInt("Coins", 3);
  SetStore(nullptr);
  // The cast checks the actual type behind the interface, not just that the key is gone.
  EXPECT_NE(dynamic_cast<MemoryStore*>(&Store()), nullptr);
  EXPECT_FALSE(Store().HasKey("Coins"));
}

TEST_F(CurrentStore, CallsGoToTheInstalledStore) {
  // The inner MemoryStore is spelled out because make_unique cannot forward a braced list of
  // values.
  SetStore(std::make_unique<MemoryStore>(MemoryStore{{"Coins", 5}}));
  EXPECT_EQ(Store().GetInt("Coins"), 5);
  Store().SetInt("Coins", 6);
  EXPECT_EQ(Store().GetInt("Coins"), 6);
}

TEST_F(CurrentStore, ReplacingAFileStoreClosesItWithItsWritesKept) {
  TempFolder folder;
  const auto path = folder / "save.db";
  SetStore(std::make_unique<SqliteStore>(path));
  Store().SetString("Name", "Ada");
  // Replacing the store must destroy the file store here, before the folder goes at the end of the
  // test body. TearDown runs only after that.
  SetStore(nullptr);
  EXPECT_FALSE(Store().HasKey("Name"));
  // A closed WAL database leaves no journal behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "save.db-wal"));
  EXPECT_EQ(SqliteStore(path).GetString("Name"), "Ada");
}

}  // namespace
}  // namespace engine
