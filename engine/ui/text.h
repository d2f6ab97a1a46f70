#pragma once
// Text: a label. With richText on, the string may carry markup the backend renders
// (<b>, <i>, <color=#rrggbb>, <size=20>, <material=...>); visibleText() is what the player reads.

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextFields {
  std::string text;
  std::string font = "DejaVuSans";  // the backend's font name
  int fontSize = 14;                // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // canvas units around each glyph; 0: no outline
};

class Text : public Behaviour<Text, Graphic>, public TextFields {
 public:
  using Fields = TextFields;

  // The string without markup (when richText is on).
  [[nodiscard]] std::string visibleText() const;
};

// Removes the markup tags b, i, size, color and material (opening with or without a value,
// and closing); anything else, including a lone '<', stays as written.
[[nodiscard]] std::string StripRichText(std::string_view text);

// One markup tag of a rich-text string, as the label understands it.
struct RichTextTag {
  std::string_view name;   // "b", "i", "size", "color" or "material"
  std::string_view value;  // after '=', empty when none
  bool closing = false;    // "</name>"
  size_t length = 0;       // characters from '<' to '>' inclusive
};
// The known tag starting at text[at] ('<'), or nothing when the text there is plain text
// (unknown names, a closing tag with a value, no '>').
[[nodiscard]] std::optional<RichTextTag> ParseRichTextTag(std::string_view text, size_t at);

}  // namespace engine
