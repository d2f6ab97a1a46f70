/*
 * Builds interface objects in the current world and paints the faces they show. A canvas comes
 * first, elements are hung under it with their rectangles set, and images, texts or buttons are
 * then added to those elements. Faces take a separate path: a style is painted pixel by pixel into
 * a texture, which is registered under a name and wrapped in a sprite kept in the world's atlas.
 * That atlas is the shared state, so a name stands for one look throughout.
 */
#include "game/scenes/ui_build.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sprite_textures.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace game::scenes {

engine::GameObject* AddCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* object = engine::World::Current().CreateObject(name);
  engine::RectTransform::Ensure(*object);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  object->AddComponent<engine::CanvasScaler>();
  return object;
}

void FitCanvasesToScreenShape() {
  const float screenAspect =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  for (engine::CanvasScaler* scaler :
       engine::World::Current().FindObjectsByType<engine::CanvasScaler>(true)) {
    const glm::vec2 ref = scaler->referenceResolution;
    // 1 matches height and 0 matches width. With a reference aspect of 0.5, a screen of 0.6 gives
    // 1 and one of 0.4 gives 0; an equal aspect also gives 0.
    scaler->matchWidthOrHeight = screenAspect > ref.x / ref.y ? 1.0f : 0.0f;
  }
}

engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name,
                               glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::GameObject* object = parent.AddChild(name);
  engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
  // With both anchors on one point, the size delta is the element's actual size.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::GameObject* AddStretched(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* object = parent.AddChild(name);
  engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return object;
}

engine::Image* AddImage(engine::GameObject& element, const glm::vec4& color) {
  auto* image = element.AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* AddText(engine::GameObject& element, const std::string& text, int fontSize) {
  auto* label = element.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // A label laid over a button must not take its presses.
  label->raycastTarget = false;
  return label;
}

engine::Button* AddButton(engine::GameObject& element, const glm::vec4& color) {
  engine::Image* image = AddImage(element, color);
  auto* button = element.AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

namespace {

// How far inside the mark `p` lies, 0..1 over about a pixel; `p` is from the face's centre and
// `size` is the mark's outer radius, both in pixels.
float InMark(FaceMark mark, glm::vec2 p, float size) {
  if (mark != FaceMark::Gear || size <= 0.0f) return 0.0f;
  // A gear of eight teeth round a hub with a hole.
  const float r = glm::length(p);
  // The cosine peaks eight times per turn, once for each tooth. The clamp below flattens the wave:
  // under 0.35 the radius stays at 0.74 of `size`, from 0.6 up it is the full `size`, with steep
  // flanks between.
  const float teeth = 0.5f + 0.5f * std::cos(8.0f * std::atan2(p.y, p.x));
  const float outer = size * (0.74f + 0.26f * std::clamp((teeth - 0.35f) * 4.0f, 0.0f, 1.0f));
  const float hole = 0.34f * size;
  return std::clamp(0.5f + std::min(outer - r, r - hole), 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<engine::Texture> PaintFace(const std::string& name, const FaceStyle& style) {
  const int w = style.pixels.x, h = style.pixels.y;
  auto texture = std::make_shared<engine::Texture>(w, h, name);
  const glm::vec2 centre = 0.5f * glm::vec2(style.pixels);
  // The rim's outer edge sits `halo` inside the picture.
  const glm::vec2 half = centre - glm::vec2(style.halo);
  // A radius above half the shorter side would turn the inner box negative, so it is capped there;
  // such a face gets fully round ends.
  const float radius = std::min({style.radius, half.x, half.y});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p = glm::vec2(x, y) + 0.5f;
      // Signed distance to the rounded rectangle: negative inside.
      const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(radius));
      // For a 340 x 500 face with radius 40, the middle of the right edge has q = (40, -210), so d
      // = 40 + 0 - 40 = 0.
      const float d =
          glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      // Texture rows run bottom-up: 1 at the top edge, 0 at the bottom.
      const float up = p.y / static_cast<float>(h);
      // Lightening acts on the upper half only and darkening on the lower: at up = 0.75 half of
      // `highlight` applies, at 0.25 half of `shade`.
      glm::vec3 face = glm::mix(glm::vec3(style.color), glm::vec3(1.0f),
                                style.highlight * std::max(2.0f * up - 1.0f, 0.0f));
      face *= 1.0f - style.shade * std::max(1.0f - 2.0f * up, 0.0f);
      face = glm::mix(face, glm::vec3(style.markColor),
                      style.markColor.w * InMark(style.mark, p - centre, 0.55f * half.y));
      // With a rim of 10, d = -10.5 is all face, -10 an even mix and -9.5 all rim. Without a rim
      // the rim colour is never mixed in.
      const float inRim = style.rim > 0.0f ? std::clamp(0.5f - (d + style.rim), 0.0f, 1.0f) : 1.0f;
      glm::vec4 c(glm::mix(glm::vec3(style.rimColor), face, inRim),
                  glm::mix(style.rimColor.w, style.color.w, inRim));
      const float inShape = std::clamp(0.5f - d, 0.0f, 1.0f);
      float alpha = c.w * inShape;
      // Taking the larger alpha keeps the halo from cutting into the smoothed edge. With a halo of
      // 16 and an opaque face, d = 8 gives 0.25.
      if (style.halo > 0.0f && d > 0.0f)
        alpha = std::max(alpha, 0.5f * style.color.w * std::max(1.0f - d / style.halo, 0.0f));
      if (alpha <= 0.0f) continue;
      if (style.halo > 0.0f && d > 0.0f) c = glm::vec4(glm::vec3(style.color), c.w);
      c.w = alpha;
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

engine::SpriteRef FaceSprite(const std::string& name, const FaceStyle& style,
                             const engine::SpriteCaption& caption) {
  engine::World& w = engine::World::Current();
  auto& atlas = w.Service<engine::SpriteAtlas>();
  // A known name returns here before any painting, so `style` and `caption` count only on the
  // first call.
  if (engine::SpriteRef known = atlas.Find(name)) return known;
  w.Service<engine::SpriteTextures>().Register(name, PaintFace(name, style));
  engine::Sprite s;
  s.name = name;
  s.size = glm::vec2(style.pixels);
  s.textureName = name;
  s.caption = caption;
  return atlas.Add(std::move(s));
}

}  // namespace game::scenes
