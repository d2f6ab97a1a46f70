/*
 * Turns a colour text into RGBA components from 0 to 1: a leading # selects hexadecimal digits,
 * other text is looked up by name regardless of case, and unknown text gives no value.
 */
#include "game/frame/html_color.h"

#include <array>
#include <cctype>
#include <string>

namespace game {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<glm::vec4> ParseHex(std::string_view digits) {
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Alpha starts at 1, so the three- and six-digit forms are opaque; the four- and eight-digit
  // forms overwrite it.
  glm::vec4 color(0.0f, 0.0f, 0.0f, 1.0f);
  for (size_t i = 0; i < channels; ++i) {
    int value;
    if (shortForm) {
      const int d = HexDigit(digits[i]);
      if (d < 0) return std::nullopt;
      value = d * 17;  // "#F" means "#FF"
    } else {
      const int hi = HexDigit(digits[2 * i]);
      const int lo = HexDigit(digits[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    // For "#FF8000" the values 255, 128 and 0 become 1, about 0.502 and 0.
    color[static_cast<glm::length_t>(i)] = static_cast<float>(value) / 255.0f;
  }
  return color;
}

struct Named {
  const char* name;
  glm::vec4 color;
};

// Names must be in lower case here, because only the input is lowered before the comparison.
constexpr std::array<Named, 22> kNames{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255, 1}},
    {"lightblue", {173.0f / 255, 216.0f / 255, 230.0f / 255, 1}},
    {"purple", {128.0f / 255, 0, 128.0f / 255, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255, 192.0f / 255, 192.0f / 255, 1}},
    {"grey", {128.0f / 255, 128.0f / 255, 128.0f / 255, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255, 0, 1}},
    {"brown", {165.0f / 255, 42.0f / 255, 42.0f / 255, 1}},
    {"maroon", {128.0f / 255, 0, 0, 1}},
    {"green", {0, 128.0f / 255, 0, 1}},
    {"olive", {128.0f / 255, 128.0f / 255, 0, 1}},
    {"navy", {0, 0, 128.0f / 255, 1}},
    {"teal", {0, 128.0f / 255, 128.0f / 255, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

}  // namespace

std::optional<glm::vec4> ParseHtmlColor(std::string_view text) {
  // Must come first, since front() is undefined on an empty view.
  if (text.empty()) return std::nullopt;
  // A lone "#" leaves no digits and fails the length check.
  if (text.front() == '#') return ParseHex(text.substr(1));
  std::string lower(text);
  // Without the cast a negative char would be undefined input for tolower.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Named& n : kNames)
    if (lower == n.name) return n.color;
  return std::nullopt;
}

}  // namespace game
