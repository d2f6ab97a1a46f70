/*
 * Turns loosely typed store values into checked integers. ReadInt fetches the raw value,
 * AsWholeNumber widens it to a double, and the result is clamped before it is narrowed to int;
 * ReadLevel builds on that path. ReadSecondsStamp parses its text separately and refuses an
 * out-of-range value instead of clamping it. Both paths share one process-wide set of reported
 * keys.
 */
#include "game/frame/saved_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <variant>

#include "game/frame/saved_values.h"

namespace game::saved {
namespace {

std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

// The set remembers the key, not the message, so a second and different problem with the same key
// stays silent until ResetReadReports.
void ReportOnce(std::string_view key, const std::string& line) {
  if (!Reported().emplace(key).second) return;
  std::fprintf(stderr, "saved \"%.*s\" %s\n", static_cast<int>(key.size()), key.data(),
               line.c_str());
}

// A whole number held by any saved type, widened so that clamping it cannot overflow.
std::optional<double> AsWholeNumber(const engine::StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) return static_cast<double>(*i);
  double number = 0;
  if (const float* f = std::get_if<float>(&value)) {
    number = static_cast<double>(*f);
  } else {
    const std::string& text = std::get<std::string>(value);
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ') ++first;
    while (last != first && last[-1] == ' ') --last;
    // The end check refuses "5x", and a number too large for a double, such as "1e999", comes back
    // as an error. "1e3" is accepted as 1000.
    const auto [end, error] = std::from_chars(first, last, number);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
  }
  // from_chars also accepts "inf", which equals its own floor, so the finite test is what refuses
  // it; 5.5 fails against its floor of 5.
  if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
  return number;
}

std::string Describe(const engine::StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
  return "\"" + std::get<std::string>(value).substr(0, 40) + "\"";
}

}  // namespace

std::optional<int> ReadInt(const engine::KeyValueStore& store, std::string_view key,
                           IntRange range) {
  const std::optional<engine::StoreValue> value = store.GetValue(key);
  if (!value) return std::nullopt;
  const std::optional<double> number = AsWholeNumber(*value);
  if (!number) {
    ReportOnce(key, "= " + Describe(*value) + " is not a whole number; ignoring it");
    return std::nullopt;
  }
  // Clamping comes before the cast because converting a double outside int's range is undefined.
  // With a range of 0 to 999999, 5e9 becomes 999999 and is reported. The range's min must not
  // exceed its max, as std::clamp requires.
  const double clamped =
      std::clamp(*number, static_cast<double>(range.min), static_cast<double>(range.max));
  if (clamped != *number) {
    ReportOnce(key, "= " + Describe(*value) + " is outside " + std::to_string(range.min) + " to " +
                        std::to_string(range.max) + "; reading it as " +
                        std::to_string(static_cast<int>(clamped)));
  }
  return static_cast<int>(clamped);
}

// The absent value is returned as given, without clamping, so it may lie outside the range and
// mark a missing key.
int ReadInt(const engine::KeyValueStore& store, std::string_view key, int absent, IntRange range) {
  return ReadInt(store, key, range).value_or(absent);
}

int ReadLevel(const engine::KeyValueStore& store) {
  return ReadInt(store, kLevel, 0, {0, kMaxLevelIndex});
}

std::optional<long long> ReadSecondsStamp(const engine::KeyValueStore& store, std::string_view key,
                                          long long now) {
  if (!store.HasKey(key)) return std::nullopt;
  const std::string text = store.GetString(key);
  long long value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || error != std::errc() || end != last) {
    ReportOnce(key, "holds no count of seconds; ignoring it");
    return std::nullopt;
  }
  // A stamp equal to now is accepted and means that no time has passed.
  if (value < 0 || value > now) {
    ReportOnce(key,
               "= " + text + " lies outside 0 to " + std::to_string(now) + " seconds; ignoring it");
    return std::nullopt;
  }
  return value;
}

void ResetReadReports() {
  Reported().clear();
}

}  // namespace game::saved
