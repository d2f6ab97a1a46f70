#pragma once
// Acting on the interface as a player would, for tests and the harness: find an element by
// name, tap it through the scripted pointer, read the label the player sees.
//
// Names match an object's name, or a path of names ending at it ("WinScreen/Next"), among the
// loaded scenes' objects that carry a RectTransform and are active in the hierarchy; the first
// in hierarchy order wins.

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {

class GameObject;
class Text;

[[nodiscard]] GameObject* FindUiObject(World& world, std::string_view name);
// Screen centre of the element's rectangle; nullopt when it is missing or not on a
// screen-space canvas.
[[nodiscard]] std::optional<glm::vec2> UiScreenCenter(World& world, std::string_view name);
// Scripts a tap (press, `holdFrames` - 1 held frames, release) at the element's screen centre and
// returns where; nullopt (and nothing scripted) when it cannot be found on screen. The tap plays
// over the next frames the world steps.
std::optional<glm::vec2> TapUiObject(World& world, std::string_view name, int holdFrames = 1);
// The visible string of the Text on the element or, failing that, of the first active Text
// below it; nullopt when there is none.
[[nodiscard]] std::optional<std::string> ReadUiText(World& world, std::string_view name);

}  // namespace engine
