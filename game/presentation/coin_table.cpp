/*
 * Reads the reward table strictly: one bad field rejects the whole table, so callers get either
 * complete data or none. ParseCoinTable works on text alone and explains a failure through
 * `error`, while LoadCoinTable adds the file reading, the report and the fallback.
 */
#include "game/presentation/coin_table.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/data_numbers.h"

namespace game {
namespace {

// A non-negative int that fits an int, else nullopt.
std::optional<int> Count(const nlohmann::json& value) {
  // Tests the JSON type, so 100.0 and "100" are both refused.
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<long long>();
  // The range is checked in the wider type, before the cast could cut the number down.
  if (n < 0 || n > 1'000'000'000) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

std::optional<CoinTable> ParseCoinTable(const std::string& text, const std::string& file,
                                        std::string& error) {
  // The false argument turns exceptions off; malformed text comes back as a discarded value
  // instead.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = file + ": not a JSON object";
    return std::nullopt;
  }
  CoinTable table;
  const auto coins = root.find("coins");
  if (coins == root.end() || !coins->is_array() || coins->empty()) {
    error = file + ": field \"coins\" must be a non-empty array";
    return std::nullopt;
  }
  // A new table already holds the default 100, which would otherwise stay as the reward of level 0
  // and shift the others up by one.
  table.coins.clear();
  for (size_t i = 0; i < coins->size(); ++i) {
    const std::optional<int> n = Count((*coins)[i]);
    if (!n) {
      error = file + ": field \"coins\"[" + std::to_string(i) + "] must be a whole number >= 0" +
              data::Quote(&(*coins)[i]);
      return std::nullopt;
    }
    table.coins.push_back(*n);
  }
  const auto step = root.find("coinIncreaseEach");
  // A missing field takes the same path as an invalid one; there is no silent default of 0.
  const std::optional<int> n = step == root.end() ? std::nullopt : Count(*step);
  if (!n) {
    error = file + ": field \"coinIncreaseEach\" must be a whole number >= 0" +
            data::Quote(step == root.end() ? nullptr : &*step);
    return std::nullopt;
  }
  table.coinIncreaseEach = *n;
  return table;
}

CoinTable LoadCoinTable(const std::string& path) {
  const data::LoadingFile loading;
  std::ifstream in(path);
  std::string error;
  std::optional<CoinTable> table;
  if (!in) {
    error = path + ": cannot be read";
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    table = ParseCoinTable(text.str(), path, error);
  }
  if (table) return *table;
  data::ReportDataError("Serum Arena: " + error + "; every level pays 100 coins");
  // The default table has the single entry 100 and a step of 0, so CoinSystem::RewardFor computes
  // 100 + 0 for level 0 and for later ones.
  return CoinTable{};
}

std::string CoinTablePath() {
  return data::DataPath("coins.json");
}

}  // namespace game
