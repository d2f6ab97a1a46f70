// Saved integers are read by their meaning and clamped into the range their reader gives.

#include "game/frame/saved_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/store/store.h"

namespace game::saved {
namespace {

struct Case {
  const char* name;
  engine::StoreValue stored;
  std::optional<int> read;  // nothing: unreadable, the absent value is used
  // True when the read must print a message to stderr: the value was clamped or could not be read.
  bool reported;
};

// Out-of-range numbers are clamped and still count as read, so INT_MIN gives 0, while 5.5, NaN,
// infinity and non-numeric text give nothing and fall back to the caller's absent value.
TEST(SavedReader, ReadsEachValueByItsMeaningWithinItsRange) {
  const IntRange range{0, kMaxLevelIndex};
  const Case cases[] = {
      {"int", 5, 5, false},
      {"zero", 0, 0, false},
      {"minus_one", -1, 0, true},
      {"int_min", INT_MIN, 0, true},
      {"int_max", INT_MAX, kMaxLevelIndex, true},
      {"whole_real", 5.0f, 5, false},
      {"huge_real", 3.0e38f, kMaxLevelIndex, true},
      {"fraction", 5.5f, std::nullopt, true},
      {"nan", NAN, std::nullopt, true},
      {"infinity", INFINITY, std::nullopt, true},
      {"decimal_text", std::string("5"), 5, false},
      {"padded_text", std::string(" 12 "), 12, false},
      {"real_text", std::string("7.0"), 7, false},
      {"huge_text", std::string("99999999999999999999"), kMaxLevelIndex, true},
      {"word", std::string("five"), std::nullopt, true},
      {"empty_text", std::string(""), std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports are kept once per key and the rows share the key "level", so without this reset a
    // later bad row would print nothing and fail.
    ResetReadReports();
    engine::MemoryStore store{{"level", c.stored}};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadInt(store, "level", range), c.read);
    // The second overload reads the same key inside the same capture, so a repeated report would
    // show up as an extra newline below. A clamped value is not replaced by 3; an unreadable one
    // is.
    EXPECT_EQ(ReadInt(store, "level", 3, range), c.read.value_or(3));
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(!message.empty(), c.reported) << message;
    if (c.reported) {
      EXPECT_NE(message.find("\"level\""), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), message.size() - 1) << "once per key: " << message;
    }
    EXPECT_TRUE(store.GetValue("level").has_value()) << "the saved value is left as it was";
  }
}

TEST(SavedReader, AMissingKeyIsItsAbsentValueWithoutAMessage) {
  engine::MemoryStore store;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadInt(store, "coin", 7, {0, 100}), 7);
  EXPECT_EQ(ReadLevel(store), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Both ends are inclusive: with now at 100, 0 and 100 are taken, while 101 and -1 give nothing
// instead of being clamped as ReadInt would do. The long texts lie at and beyond the 64-bit
// limits.
TEST(SavedReader, ASecondsStampIsTakenOnlyBetweenTheClocksStartAndNow) {
  struct Stamp {
    const char* text;
    std::optional<long long> read;
  };
  for (const Stamp& s :
       {Stamp{"40", 40}, Stamp{"0", 0}, Stamp{"100", 100}, Stamp{"101", {}}, Stamp{"-1", {}},
        Stamp{"-9223372036854775808", {}}, Stamp{"9223372036854775807", {}},
        Stamp{"99999999999999999999", {}}, Stamp{"soon", {}}, Stamp{"", {}}}) {
    SCOPED_TRACE(s.text);
    ResetReadReports();
    engine::MemoryStore store{{"InjectionTimer", std::string(s.text)}};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadSecondsStamp(store, "InjectionTimer", 100), s.read);
    (void)::testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace game::saved
