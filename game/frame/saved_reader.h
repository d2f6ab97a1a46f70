#pragma once
// Reads saved integers by their meaning. A save may hold anything its types allow (an old
// version, a hand-edited file, another tool): a value is accepted as an int, as a real with no
// fraction (5.0) or as decimal text ("5"); it is clamped into the range its reader gives, so no
// later arithmetic on it can overflow. A value that means no number at all is reported on stderr
// and read as the key's absent value; the store itself is not touched, so a reader that does not
// write the key back keeps whatever the player had.

#include <climits>
#include <optional>
#include <string_view>

#include "engine/store/store.h"

namespace game::saved {

// The highest level index a save may hold: far past any real player, and small enough that level
// numbers, labels and offsets built from it stay within int.
inline constexpr int kMaxLevelIndex = 999'999;
// The highest collection-book level.
inline constexpr int kMaxBookLevel = 4;

struct IntRange {
  int min = 0;
  int max = 0;
};
// Every int: for values whose every use saturates (the coin balance), read by meaning only.
inline constexpr IntRange kAnyInt{INT_MIN, INT_MAX};

// The key's value in `range`, or nothing when the key is absent or holds no number. Every
// value that had to be clamped or could not be read is reported once per key and run.
[[nodiscard]] std::optional<int> ReadInt(const engine::KeyValueStore& store, std::string_view key,
                                         IntRange range);
// As above, with `absent` for a missing or unreadable key.
[[nodiscard]] int ReadInt(const engine::KeyValueStore& store, std::string_view key, int absent,
                          IntRange range);

// "level": the 0-based next level, 0 when absent.
[[nodiscard]] int ReadLevel(const engine::KeyValueStore& store);

// A decimal count of gameplay seconds saved as text, accepted only when it lies in [0, now]: a
// stamp from the future or before the clock began would turn any duration built from it into
// nonsense (or an overflow).
[[nodiscard]] std::optional<long long> ReadSecondsStamp(const engine::KeyValueStore& store,
                                                        std::string_view key, long long now);

// Forgets which keys were reported, so a test can see a report again.
void ResetReadReports();

}  // namespace game::saved
