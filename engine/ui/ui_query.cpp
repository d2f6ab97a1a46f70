/*
 * Looks an element up by name in a walk over the loaded objects and answers the other queries from
 * that result. Centre, tap and text lookups all go through FindUiObject, so they agree on which
 * object a name means, and a failed lookup comes back as nullopt. Nothing is cached: each call
 * walks the objects again.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The object's name path ends with `path` ("a/b/c" ends with "b/c" and "c").
bool PathEndsWith(const GameObject& object, std::string_view path) {
  // Segments are matched from the last one upward: for "b/c" the object must be named c and its
  // parent b.
  const GameObject* o = &object;
  while (o != nullptr) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    o = o->parentObject();
  }
  return false;
}

}  // namespace

GameObject* FindUiObject(World& world, std::string_view name) {
  GameObject* found = nullptr;
  world.ForEachLoadedObject([&](GameObject& o) {
    // Once a match is held, later visits return at once, which keeps the first one.
    if (found != nullptr || o.destroyPending() || !o.activeInHierarchy()) return;
    if (o.GetComponent<RectTransform>() != nullptr && PathEndsWith(o, name)) found = &o;
  });
  return found;
}

std::optional<glm::vec2> UiScreenCenter(World& world, std::string_view name) {
  GameObject* object = FindUiObject(world, name);
  if (object == nullptr) return std::nullopt;
  // FindUiObject accepts only objects with a RectTransform, so this pointer is not null.
  return object->GetComponent<RectTransform>()->ScreenCenter();
}

std::optional<glm::vec2> TapUiObject(World& world, std::string_view name, int holdFrames) {
  const auto center = UiScreenCenter(world, name);
  if (center) world.Service<Input>().ScriptTap(*center, holdFrames);
  return center;
}

std::optional<std::string> ReadUiText(World& world, std::string_view name) {
  GameObject* object = FindUiObject(world, name);
  if (object == nullptr) return std::nullopt;
  const Text* text = object->GetComponent<Text>();
  if (text == nullptr) text = object->GetComponentInChildren<Text>();
  if (text == nullptr) return std::nullopt;
  return text->visibleText();
}

}  // namespace engine
