#include "engine/ui/text.h"

#include <array>

namespace engine {
namespace {

// Length of the markup tag starting at text[at] ('<'), or 0 when it is not one.
size_t TagLength(std::string_view text, size_t at) {
  const size_t close = text.find('>', at + 1);
  if (close == std::string_view::npos) return 0;
  std::string_view body = text.substr(at + 1, close - at - 1);
  const bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  // A closing tag carries no value; an opening one may.
  if (closing && eq != std::string_view::npos) return 0;
  static constexpr std::array<std::string_view, 5> kTags = {"b", "i", "size", "color", "material"};
  for (std::string_view tag : kTags)
    if (name == tag) return close - at + 1;
  return 0;
}

}  // namespace

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (const size_t n = TagLength(text, i); n > 0) {
        i += n;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

std::string Text::visibleText() const {
  return richText ? StripRichText(text) : text;
}

}  // namespace engine
