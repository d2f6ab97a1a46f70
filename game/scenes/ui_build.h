#pragma once
// Small helpers the scene builders lay interfaces out with.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game::scenes {

// A screen-space canvas at the reference resolution, drawn over lower sorting orders.
engine::GameObject* AddCanvas(const std::string& name, int sortingOrder = 0);
// An element under `parent`, anchored at `anchor` (0..1 of the parent), `size` canvas units,
// at `position` from the anchor.
engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name,
                               glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});
// An element stretched over the whole parent.
engine::GameObject* AddStretched(engine::GameObject& parent, const std::string& name);
engine::Image* AddImage(engine::GameObject& element, const glm::vec4& color);
engine::Text* AddText(engine::GameObject& element, const std::string& text, int fontSize);
// A button with a tinted image as its target graphic.
engine::Button* AddButton(engine::GameObject& element, const glm::vec4& color);

// Lets every canvas of the scene being built fit the screen's shape: on a screen wider than the
// portrait reference the canvases match its height (the elements keep their size and the
// corners move apart, as the camera's view widens around the body), on a narrower one its
// width. Call at the end of a scene builder.
void FitCanvasesToScreenShape();

// A symbol painted into the middle of a face.
enum class FaceMark { None, Gear };

// How a painted face looks: a rounded rectangle (a disc when the radius is half its size)
// of `color`, lighter towards the top, inside a rim, with an optional soft halo beyond it.
// All lengths are texture pixels; the halo is taken from the picture's edge inwards.
struct FaceStyle {
  glm::ivec2 pixels{128, 128};
  float radius = 64.0f;  // corner radius of the rim's outer edge
  glm::vec4 color{1.0f};
  glm::vec4 rimColor{1.0f};
  float rim = 0.0f;
  float halo = 0.0f;        // its alpha starts at half the face's and fades out
  float highlight = 0.25f;  // how much lighter the top edge is
  float shade = 0.0f;       // how much darker the bottom edge is
  FaceMark mark = FaceMark::None;
  glm::vec4 markColor{1.0f};
};

// The face painted into a texture, edges smoothed over a pixel.
std::shared_ptr<engine::Texture> PaintFace(const std::string& name, const FaceStyle& style);
// A sprite of the painted face under `name`, with `caption` written over it; painted and
// registered the first time, found afterwards.
engine::SpriteRef FaceSprite(const std::string& name, const FaceStyle& style,
                             const engine::SpriteCaption& caption = {});

}  // namespace game::scenes
