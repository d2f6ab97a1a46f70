/*
 * Recognises markup tags and removes them to get the text a player reads.
 */
#include "engine/ui/text.h"

#include <array>

namespace engine {
// For "<size=20>" at 0, the body is "size=20", giving name "size", value "20" and length 9. Name
// and value are views into the given text, which must outlive the tag.
std::optional<RichTextTag> ParseRichTextTag(std::string_view text, size_t at) {
  if (at >= text.size() || text[at] != '<') return std::nullopt;
  const size_t close = text.find('>', at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(at + 1, close - at - 1);
  RichTextTag tag;
  tag.closing = !body.empty() && body.front() == '/';
  if (tag.closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  tag.name = body.substr(0, eq);
  tag.value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
  // A closing tag carries no value; an opening one may.
  if (tag.closing && eq != std::string_view::npos) return std::nullopt;
  static constexpr std::array<std::string_view, 5> kTags = {"b", "i", "size", "color", "material"};
  tag.length = close - at + 1;
  for (std::string_view known : kTags)
    if (tag.name == known) return tag;
  return std::nullopt;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (const auto tag = ParseRichTextTag(text, i)) {
        i += tag->length;
        continue;
      }
    }
    // A '<' that opens no known tag is copied alone and scanning resumes right after it, so "a < b
    // <b>c</b>" still loses its real tags and yields "a < b c".
    out.push_back(text[i++]);
  }
  return out;
}

std::string Text::visibleText() const {
  return richText ? StripRichText(text) : text;
}

}  // namespace engine
