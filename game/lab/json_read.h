#pragma once
// Small pieces the laboratory's data loaders share: a fault that names where in the file it
// is, reading a whole file, and the half-step test of star values.

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace game::json_read {

// A fault found while reading; `where` is the path of the field inside the file.
struct Fault {
  std::string where;
  std::string what;
};

// "file: where what".
[[nodiscard]] inline std::string Describe(std::string_view fileName, const Fault& fault) {
  return std::string(fileName) + ": " + fault.where + " " + fault.what;
}

// The file's bytes, or none when it cannot be opened.
[[nodiscard]] inline std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

[[nodiscard]] inline bool IsHalfStep(double stars) {
  const double doubled = stars * 2.0;
  return std::abs(doubled - std::round(doubled)) < 1e-6;
}

}  // namespace game::json_read
