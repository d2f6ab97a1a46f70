/*
 * Checks JSON numbers in a wide type before converting them, and filters the messages loaders
 * print about rejected ones. The Read functions look a key up and pass its value to the matching
 * As function. Message filtering rests on two pieces of shared state, the count of live
 * LoadingFile objects and the set of lines seen.
 */
#include "game/frame/data_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <utility>

namespace game::data {
namespace {

// A count, not a flag, so that nested loads keep the filter on until the outermost one ends.
int loading = 0;
std::string folder;  // empty: the source tree's data/

std::set<std::string>& Reported() {
  static std::set<std::string> lines;
  return lines;
}

}  // namespace

bool AsWhole(const nlohmann::json& value, int& out, int min, int max) {
  // Compared as the widest types, so no value is narrowed before it is checked.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    // The sign of max is tested first because casting -1 to unsigned would give a huge limit that
    // lets everything through.
    if (max < 0 || u > static_cast<std::uint64_t>(max) ||
        static_cast<std::int64_t>(u) < static_cast<std::int64_t>(min))
      return false;
    out = static_cast<int>(u);
    return true;
  }
  if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (i < min || i > max) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Equal to its own floor means whole: 5.0 passes, 5.5 does not.
    if (!std::isfinite(d) || d != std::floor(d) || d < min || d > max) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool ReadWhole(const nlohmann::json& object, const char* key, int& out, int min, int max) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  return it != object.end() && AsWhole(*it, out, min, max);
}

bool AsNumber(const nlohmann::json& value, float& out, float min, float max) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  if (!std::isfinite(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
    return false;
  out = static_cast<float>(d);
  return true;
}

bool ReadNumber(const nlohmann::json& object, const char* key, float& out, float min, float max) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  return it != object.end() && AsNumber(*it, out, min, max);
}

void ReportDataError(const std::string& line) {
  // The insert comes first, so a line printed outside a load is remembered too and stays quiet if
  // a later load repeats it.
  if (!Reported().insert(line).second && loading > 0) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}

LoadingFile::LoadingFile() {
  ++loading;
}

LoadingFile::~LoadingFile() {
  --loading;
}

void ResetDataReports() {
  Reported().clear();
}

std::string Quote(const nlohmann::json* value) {
  // A null pointer means the key is absent; a JSON null in the file arrives as a value and reads
  // ", not null".
  if (value == nullptr) return ", missing";
  constexpr size_t kLongest = 60;
  std::string text = value->dump();
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return ", not " + text;
}

std::string DataPath(const std::string& file) {
  return (folder.empty() ? std::string(SERUM_DATA_DIR) : folder) + "/" + file;
}

void SetDataFolder(std::string newFolder) {
  folder = std::move(newFolder);
}

}  // namespace game::data
