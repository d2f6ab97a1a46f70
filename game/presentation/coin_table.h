#pragma once
// The designer's table of end-of-level coin rewards (data/coins.json):
//
//   { "coins": [100, 120, ...], "coinIncreaseEach": 25 }
//
// "coins" holds the reward of level index 0, 1, 2 ... (at least one entry, none negative);
// "coinIncreaseEach" the reward added per level beyond the table (not negative).

#include <optional>
#include <string>
#include <vector>

namespace game {

struct CoinTable {
  std::vector<int> coins{100};
  int coinIncreaseEach = 0;
};

// The table in `text`; nullopt with `error` naming `file` and the field at fault.
[[nodiscard]] std::optional<CoinTable> ParseCoinTable(const std::string& text,
                                                      const std::string& file, std::string& error);
// The table in the file at `path`. A missing or malformed file gets a message on stderr and a
// flat table of 100 coins a level, so a bad file never costs the player a reward.
[[nodiscard]] CoinTable LoadCoinTable(const std::string& path);
// data/coins.json of the game's data folder.
[[nodiscard]] std::string CoinTablePath();

}  // namespace game
