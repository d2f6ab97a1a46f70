#pragma once
// Colours written as HTML texts, as designers and testers type them: "#RGB", "#RGBA",
// "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case) or a colour name such as "red" or "teal".

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace game {

// The colour (components 0 to 1, alpha 1 unless given), or none when the text is not one.
[[nodiscard]] std::optional<glm::vec4> ParseHtmlColor(std::string_view text);

}  // namespace game
