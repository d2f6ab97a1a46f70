// The laboratory's fight button and the painted sprites of its interface.

#include "game/scenes/lab_ui_build.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

constexpr int kSpritePixels = 64;

const glm::vec4 kGold{1.0f, 0.82f, 0.18f, 1.0f};
const glm::vec4 kGreen{0.3f, 0.95f, 0.4f, 1.0f};
const glm::vec4 kRed{1.0f, 0.3f, 0.3f, 1.0f};

// ---- Painted sprites ---------------------------------------------------------------------

// Inside a five-pointed star filling the square, by the even-odd rule.
bool InStar(float x, float y) {
  glm::vec2 corners[10];
  for (int i = 0; i < 10; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 5.0f;
    const float r = i % 2 == 0 ? 0.5f : 0.21f;
    corners[i] = {0.5f + r * std::sin(a), 0.52f + r * std::cos(a)};
  }
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++) {
    const glm::vec2 a = corners[i], b = corners[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// A star of `color`; a half star fills its left half and shows the right as a shadow.
std::shared_ptr<engine::Texture> PaintStar(const std::string& name, glm::vec4 color, bool half) {
  auto texture = std::make_shared<engine::Texture>(kSpritePixels, kSpritePixels, name);
  const glm::vec4 shadow{0.0f, 0.0f, 0.0f, 0.35f};
  for (int y = 0; y < kSpritePixels; ++y) {
    for (int x = 0; x < kSpritePixels; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSpritePixels;
      const float v = (static_cast<float>(y) + 0.5f) / kSpritePixels;
      if (!InStar(u, v)) continue;
      texture->SetPixel(x, y, half && u > 0.5f ? shadow : color);
    }
  }
  texture->Apply();
  return texture;
}

// A rounded button face.
std::shared_ptr<engine::Texture> PaintButton(const std::string& name, glm::vec4 color) {
  const int w = kSpritePixels * 2, h = kSpritePixels;
  auto texture = std::make_shared<engine::Texture>(w, h, name);
  const float radius = 18.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float dx = std::max({radius - static_cast<float>(x), 0.0f,
                                 static_cast<float>(x) - (static_cast<float>(w) - radius)});
      const float dy = std::max({radius - static_cast<float>(y), 0.0f,
                                 static_cast<float>(y) - (static_cast<float>(h) - radius)});
      if (dx * dx + dy * dy > radius * radius) continue;
      const float shade = y < h / 3 ? 0.8f : 1.0f;
      texture->SetPixel(x, y, {color.x * shade, color.y * shade, color.z * shade, color.w});
    }
  }
  texture->Apply();
  return texture;
}

void PaintSprites(engine::World& world) {
  auto& atlas = world.Service<engine::SpriteAtlas>();
  auto& textures = world.Service<engine::SpriteTextures>();
  const auto add = [&](const std::string& name, std::shared_ptr<engine::Texture> texture) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.textureName = "lab/" + name;
    textures.Register(sprite.textureName, std::move(texture));
    atlas.Add(std::move(sprite));
  };
  add("StarFull", PaintStar("StarFull", kGold, false));
  add("StarHalf", PaintStar("StarHalf", kGold, true));
  add("StarGreen", PaintStar("StarGreen", kGreen, false));
  add("StarGreenHalf", PaintStar("StarGreenHalf", kGreen, true));
  add("StarRed", PaintStar("StarRed", kRed, false));
  add("StarRedHalf", PaintStar("StarRedHalf", kRed, true));
  add("FightOn", PaintButton("FightOn", {1.0f, 0.45f, 0.15f, 1.0f}));
  add("FightOff", PaintButton("FightOff", {0.55f, 0.55f, 0.6f, 1.0f}));
}

}  // namespace

// ---- Data and sprites --------------------------------------------------------------------

LabUiData LoadLabUiData() {
  return {ShelfData::Load(ShelfData::DefaultPath()), WeaponsData::Load(WeaponsData::DefaultPath())};
}

engine::SpriteRef LabSprite(const std::string& name) {
  engine::World& world = engine::World::Current();
  engine::SpriteRef sprite = world.Service<engine::SpriteAtlas>().Find(name);
  if (sprite == nullptr) {
    PaintSprites(world);
    sprite = world.Service<engine::SpriteAtlas>().Find(name);
  }
  return sprite;
}

// ---- Builders ----------------------------------------------------------------------------

engine::Button* BuildFightButton() {
  engine::GameObject* canvas = AddCanvas("LabButtons", 5);
  engine::GameObject* element = AddElement(*canvas, "FightButton", {0.5f, 0.36f}, {360.0f, 120.0f});
  engine::Button* button = AddButton(*element, glm::vec4(1.0f));
  auto* image = element->GetComponent<engine::Image>();
  // Inactive until two parts are mutated.
  image->sprite = LabSprite("FightOff");
  image->raycastTarget = false;
  AddText(*AddStretched(*element, "Label"), "FIGHT!", 56);
  return button;
}

}  // namespace game::scenes
