// The laboratory's interface: the star panel, the weapon offer, the fight button, the hints
// and the painted sprites they show; BuildLabUi puts them together with the shelf.

#include "game/scenes/lab_ui_build.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/backend/sprite_textures.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "game/lab/boss_level_badge.h"
#include "game/lab/hint_arrow_aim.h"
#include "game/lab/introduction.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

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

constexpr int kStarPixels = 96;
constexpr int kArrowPixels = 128;
constexpr int kSamples = 4;  // per side of a pixel, for smooth edges

const glm::vec4 kInk{0.12f, 0.05f, 0.22f, 1.0f};
// The fight button's centre above the screen's bottom edge: below the shelf's vials and the
// offer plates under them.
constexpr float kFightButtonLift = 55.0f;
// Where the tutorial's words stand when the body must stay clear: above its head.
constexpr float kHintsOverHead = 0.78f;

// Source-over of `top` on `under`, both straight alpha.
glm::vec4 Over(glm::vec4 top, glm::vec4 under) {
  const float a = top.w + under.w * (1.0f - top.w);
  if (a <= 0.0f) return glm::vec4(0.0f);
  const glm::vec3 c = (glm::vec3(top) * top.w + glm::vec3(under) * under.w * (1.0f - top.w)) / a;
  return {c, a};
}

// The part of the pixel at (x, y) of a `pixels` square that `inside` covers, for u, v in 0..1.
template <typename Inside>
float Coverage(int x, int y, int pixels, Inside inside) {
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / pixels;
      const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / pixels;
      hits += inside(u, v) ? 1 : 0;
    }
  }
  return static_cast<float>(hits) / (kSamples * kSamples);
}

// Inside the star shrunk by `scale` about its middle.
bool InStarScaled(float u, float v, float scale) {
  return InStar(0.5f + (u - 0.5f) / scale, 0.52f + (v - 0.52f) / scale);
}

// A star of `color` in a dark outline, lighter towards its top tip; a half star fills its left
// half and shows the right as a pale hollow.
std::shared_ptr<engine::Texture> PaintStar(const std::string& name, glm::vec4 color, bool half) {
  auto texture = std::make_shared<engine::Texture>(kStarPixels, kStarPixels, name);
  const glm::vec4 hollow{1.0f, 1.0f, 1.0f, 0.3f};
  constexpr float kOuter = 0.94f;
  constexpr float kInner = kOuter * 0.78f;
  for (int y = 0; y < kStarPixels; ++y) {
    for (int x = 0; x < kStarPixels; ++x) {
      const float outer =
          Coverage(x, y, kStarPixels, [](float a, float b) { return InStarScaled(a, b, kOuter); });
      if (outer <= 0.0f) continue;
      const float u = (static_cast<float>(x) + 0.5f) / kStarPixels;
      const float v = (static_cast<float>(y) + 0.5f) / kStarPixels;
      const float inner =
          Coverage(x, y, kStarPixels, [](float a, float b) { return InStarScaled(a, b, kInner); });
      // Texture rows run bottom-up: the top tip is at high v.
      const glm::vec3 top = glm::min(glm::vec3(color) + 0.25f, glm::vec3(1.0f));
      glm::vec4 fill{glm::mix(glm::vec3(color) * 0.78f, top, v), color.w};
      if (half && u > 0.5f) fill = hollow;
      glm::vec4 c = Over(glm::vec4(glm::vec3(fill), fill.w * inner), kInk);
      c.w *= outer;
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

// A rounded button face of `color` in a white rim, lighter at the top, painted at the size
// it is shown.
std::shared_ptr<engine::Texture> PaintButton(const std::string& name, glm::vec4 color,
                                             glm::ivec2 pixels, float radius) {
  FaceStyle style;
  style.pixels = pixels;
  style.radius = radius;
  style.color = color;
  style.rim = 8.0f;
  style.highlight = 0.35f;
  style.shade = 0.2f;
  return PaintFace(name, style);
}

// Inside a downward arrow filling the square, its outline `grow` wider on every side.
bool InArrow(float u, float v, float grow) {
  u -= 0.5f;
  // Texture rows run bottom-up: the head is a triangle at the bottom, the shaft above it.
  const float tip = 0.06f - grow;
  const bool head =
      v >= tip && v < 0.5f + grow && std::abs(u) < 0.42f * (v - tip) / (0.5f - 0.06f) + grow * 1.6f;
  const bool shaft = v >= 0.45f && v < 0.96f + grow && std::abs(u) < 0.13f + grow;
  return head || shaft;
}

// A white arrow pointing down in a dark outline, for the hints; painted large so it stays crisp.
std::shared_ptr<engine::Texture> PaintArrow(const std::string& name, glm::vec4 color) {
  auto texture = std::make_shared<engine::Texture>(kArrowPixels, kArrowPixels, name);
  constexpr float kOutline = 0.035f;
  for (int y = 0; y < kArrowPixels; ++y) {
    for (int x = 0; x < kArrowPixels; ++x) {
      const float outer =
          Coverage(x, y, kArrowPixels, [](float u, float v) { return InArrow(u, v, kOutline); });
      if (outer <= 0.0f) continue;
      const float inner =
          Coverage(x, y, kArrowPixels, [](float u, float v) { return InArrow(u, v, 0.0f); });
      glm::vec4 c = Over(glm::vec4(glm::vec3(color), color.w * inner), kInk);
      c.w *= outer;
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

// A row's plate in the star panel: a dark translucent rounded bar in a soft light rim, painted
// at the size it is shown.
std::shared_ptr<engine::Texture> PaintRowPlate(const std::string& name) {
  FaceStyle style;
  style.pixels = {380, 58};
  style.radius = 22.0f;
  style.color = {0.12f, 0.05f, 0.24f, 0.62f};
  style.rimColor = {1.0f, 1.0f, 1.0f, 0.75f};
  style.rim = 3.0f;
  style.highlight = 0.12f;
  style.shade = 0.1f;
  return PaintFace(name, style);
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
  add("FightOn", PaintButton("FightOn", {1.0f, 0.45f, 0.15f, 1.0f}, {340, 110}, 55.0f));
  add("FightOff", PaintButton("FightOff", {0.55f, 0.55f, 0.6f, 1.0f}, {340, 110}, 55.0f));
  add("WeaponFace", PaintButton("WeaponFace", {0.95f, 0.7f, 0.2f, 1.0f}, {150, 150}, 36.0f));
  add("HintArrow", PaintArrow("HintArrow", {1.0f, 1.0f, 1.0f, 1.0f}));
  add("StarRowPlate", PaintRowPlate("StarRowPlate"));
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
  // Below the shelf, clear of the body's legs and the undo plates over the vials.
  engine::GameObject* element =
      AddElement(*canvas, "FightButton", {0.5f, 0.0f}, {300.0f, 90.0f}, {0.0f, kFightButtonLift});
  engine::Button* button = AddButton(*element, glm::vec4(1.0f));
  auto* image = element->GetComponent<engine::Image>();
  // Inactive until two parts are mutated.
  image->sprite = LabSprite("FightOff");
  image->raycastTarget = false;
  engine::Text* label = AddText(*AddStretched(*element, "Label"), "<b>FIGHT!</b>", 56);
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1.0f};
  label->outlineWidth = 4.0f;
  return button;
}

// ---- Star panel --------------------------------------------------------------------------

namespace {

constexpr float kStarSize = 44.0f;
constexpr float kStarStep = 46.0f;
constexpr float kRowHeight = 58.0f;
constexpr float kRowStep = 66.0f;  // rows fill the panel's 190 units from its top

// A star image that takes no touch, hidden unless `shown`.
engine::Image* AddStar(engine::GameObject& place, const std::string& name,
                       const engine::SpriteRef& sprite, bool shown) {
  engine::GameObject* object = AddStretched(place, name);
  engine::Image* image = AddImage(*object, glm::vec4(1.0f));
  image->sprite = sprite;
  image->raycastTarget = false;
  image->SetEnabled(shown);
  return image;
}

struct RowImages {
  engine::GameObject* row = nullptr;
  StarRow shown, green, red;
};

// One row: its label, then its places from left to right. The first place starts with the
// shown half star that matches the start total of 0.5.
RowImages AddStarRow(engine::GameObject& panel, const std::string& name, const std::string& label,
                     float y) {
  RowImages r;
  r.row = AddElement(panel, name, {0.0f, 0.5f}, {380.0f, kRowHeight}, {190.0f, y});
  engine::Image* plate = AddImage(*r.row, glm::vec4(1.0f));
  plate->sprite = LabSprite("StarRowPlate");
  plate->raycastTarget = false;
  engine::Text* text =
      AddText(*AddElement(*r.row, "Label", {0.0f, 0.5f}, {130.0f, kRowHeight}, {83.0f, 0.0f}),
              "<b>" + label + "</b>", 24);
  text->alignment = engine::TextAnchor::MiddleLeft;
  text->color = {1.0f, 1.0f, 1.0f, 1.0f};
  text->outlineColor = kInk;
  text->outlineWidth = 3.0f;
  for (int i = 0; i < kStarPlaces; ++i) {
    engine::GameObject* place =
        AddElement(*r.row, "Place" + std::to_string(i), {0.0f, 0.5f}, {kStarSize, kStarSize},
                   {166.0f + kStarStep * static_cast<float>(i), 0.0f});
    r.shown.emplace_back(
        AddStar(*place, "Star", LabSprite(i == 0 ? "StarHalf" : "StarFull"), i == 0));
    r.green.emplace_back(AddStar(*place, "Green", LabSprite("StarGreen"), false));
    r.red.emplace_back(AddStar(*place, "Red", LabSprite("StarRed"), false));
  }
  return r;
}

}  // namespace

StarPanelParts BuildStarPanel(const WeaponsData& weapons) {
  engine::GameObject* canvas = AddCanvas("StarPanel", 4);
  engine::GameObject* panel =
      AddElement(*canvas, "Stats", {0.0f, 1.0f}, {380.0f, 190.0f}, {200.0f, -215.0f});
  // Each row wears its own plate, so rows the hints hide leave no empty box behind. Health
  // sits on top: in the level that shows only health, its row is where the eye looks first.
  const float top = (190.0f - kRowHeight) / 2.0f;
  const RowImages health = AddStarRow(*panel, "HealthRow", "HEALTH", top);
  const RowImages arm = AddStarRow(*panel, "ArmRow", "ARMS", top - kRowStep);
  const RowImages leg = AddStarRow(*panel, "LegRow", "LEGS", top - 2.0f * kRowStep);

  auto* status = canvas->AddComponent<StatusSystem>();
  status->halfStar = LabSprite("StarHalf");
  status->fullStar = LabSprite("StarFull");
  status->greenStar = LabSprite("StarGreen");
  status->greenHalfStar = LabSprite("StarGreenHalf");
  status->redStar = LabSprite("StarRed");
  status->redHalfStar = LabSprite("StarRedHalf");
  status->_armStrength = arm.shown;
  status->_legStrength = leg.shown;
  status->_health = health.shown;
  status->_GreenarmStrength = arm.green;
  status->_GreenlegStrength = leg.green;
  status->_Greenhealth = health.green;
  status->_RedarmStrength = arm.red;
  status->_RedlegStrength = leg.red;
  status->_Redealth = health.red;
  status->_weapons = weapons.weapons;
  return {status, panel, arm.row, leg.row, health.row};
}

// ---- Weapon offer ------------------------------------------------------------------------

WeaponOfferParts BuildWeaponOffer() {
  engine::GameObject* canvas = AddCanvas("WeaponOffer", 5);
  engine::GameObject* element =
      // On the left beside the body: the resting syringe holds the right.
      AddElement(*canvas, "WeaponButton", {0.0f, 0.5f}, {150.0f, 150.0f}, {95.0f, 0.0f});
  engine::Button* button = AddButton(*element, glm::vec4(1.0f));
  element->GetComponent<engine::Image>()->sprite = LabSprite("WeaponFace");
  // Bold words on a dark rim, as on every other button of the game.
  const auto bold = [](engine::GameObject& parent, const char* word, float size) {
    engine::Text* text = AddText(parent, std::string("<b>") + word + "</b>", size);
    text->outlineColor = kInk;
    text->outlineWidth = 3.0f;
  };
  bold(*AddElement(*element, "Label", {0.5f, 0.62f}, {150.0f, 60.0f}), "WEAPON", 30);
  engine::GameObject* ad = AddElement(*element, "Ad", {0.5f, 0.22f}, {96.0f, 40.0f});
  AddImage(*ad, {0.2f, 0.45f, 0.95f, 1.0f})->raycastTarget = false;
  bold(*AddStretched(*ad, "Text"), "AD", 26);
  engine::GameObject* free = AddElement(*element, "Free", {0.5f, 0.22f}, {96.0f, 40.0f});
  AddImage(*free, {0.2f, 0.75f, 0.3f, 1.0f})->raycastTarget = false;
  bold(*AddStretched(*free, "Text"), "FREE", 26);
  free->SetActive(false);
  return {button, ad, free};
}

// ---- Boss-level badge ----------------------------------------------------------------------

engine::GameObject* BuildBossBadge() {
  engine::GameObject* canvas = AddCanvas("BossLevel", 6);
  // Under the coin counter, right of the star panel and above the tournament switch: where the
  // eye goes from the level number.
  engine::GameObject* badge =
      AddElement(*canvas, "BossBadge", {1.0f, 1.0f}, {280.0f, 64.0f}, {-155.0f, -150.0f});
  FaceStyle plate;
  plate.pixels = {280, 64};
  plate.radius = 32.0f;
  plate.color = {0.9f, 0.12f, 0.18f, 1.0f};
  plate.rimColor = kGold;
  plate.rim = 5.0f;
  plate.highlight = 0.35f;
  plate.shade = 0.25f;
  engine::Image* image = AddImage(*badge, glm::vec4(1.0f));
  image->sprite = FaceSprite("BossBadge", plate);
  image->raycastTarget = false;
  engine::Text* word = AddText(*AddStretched(*badge, "Label"), "<b>BOSS LEVEL!</b>", 34);
  word->outlineColor = kInk;
  word->outlineWidth = 4.0f;
  badge->SetActive(false);
  canvas->AddComponent<BossLevelBadge>()->badge = badge;
  return badge;
}

// ---- Hints -------------------------------------------------------------------------------

namespace {

constexpr float kHintHeight = 150.0f;

// A hint: a line of text with an arrow under it pointing at what to touch; hidden.
engine::GameObject* AddHint(engine::GameObject& canvas, const std::string& name,
                            const std::string& text, glm::vec2 anchor, bool arrow = true) {
  engine::GameObject* hint = AddElement(canvas, name, anchor, {560.0f, kHintHeight});
  engine::Text* label =
      AddText(*AddElement(*hint, "Text", {0.5f, 1.0f}, {560.0f, 60.0f}, {0.0f, -30.0f}),
              "<b>" + text + "</b>", 38);
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->outlineColor = kInk;
  label->outlineWidth = 4.0f;
  if (arrow) {
    engine::Image* image = AddImage(
        *AddElement(*hint, "Arrow", {0.5f, 0.0f}, {72.0f, 72.0f}, {0.0f, 40.0f}), glm::vec4(1.0f));
    image->sprite = LabSprite("HintArrow");
    image->raycastTarget = false;
  }
  hint->SetActive(false);
  return hint;
}

// Moves a hint's arrow to `at` (from the hint's bottom centre) and turns it `turn` degrees
// counter-clockwise from pointing down.
void PlaceArrow(engine::GameObject& hint, glm::vec2 at, float turn) {
  engine::Transform* arrow = hint.transform().Find("Arrow");
  if (arrow == nullptr) return;
  if (auto* rect = arrow->gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(at);
  arrow->SetLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// The drag hint's arrow points at the part the walkthrough expects: down at the head from
// above it, at the torso past the shoulder, at the right forearm from beside it (offsets from
// the hint's bottom centre, for the body on its laboratory spot).
void AimAtTheHintedPart(engine::GameObject& hint) {
  engine::Transform* arrow = hint.transform().Find("Arrow");
  if (arrow == nullptr) return;
  auto* aim = hint.AddComponent<HintArrowAim>();
  aim->arrow = arrow->gameObject().GetComponent<engine::RectTransform>();
  aim->aims[static_cast<size_t>(Index(BodyType::HEAD))] = {{0.0f, 40.0f}, 0.0f};
  aim->aims[static_cast<size_t>(Index(BodyType::BODY))] = {{-120.0f, -10.0f}, 45.0f};
  aim->aims[static_cast<size_t>(Index(BodyType::ARMS))] = {{175.0f, -190.0f}, -90.0f};
  aim->aims[static_cast<size_t>(Index(BodyType::LEGS))] = {{120.0f, -390.0f}, -90.0f};
}

}  // namespace

HintParts BuildHints() {
  engine::GameObject* canvas = AddCanvas("Hints", 10);
  HintParts parts;
  parts.clickPotion = AddHint(*canvas, "ClickPotion", "TAP THE POTION", {0.5f, 0.36f});
  parts.clickBody = AddHint(*canvas, "ClickBody", "DRAG IT ONTO THE GLOWING PART", {0.5f, 0.72f});
  AimAtTheHintedPart(*parts.clickBody);
  // Above the head, where the drag hint was: the freshly morphed torso stays in view.
  parts.swipe = AddHint(*canvas, "Swipe", "TAP TO GO ON", {0.5f, kHintsOverHead}, false);
  parts.clickPotionAgain =
      AddHint(*canvas, "ClickPotionAgain", "TAKE ANOTHER POTION", {0.5f, 0.36f});
  // Between the star panel and the head, its arrow over the weapon button.
  parts.clickWeapon = AddHint(*canvas, "ClickWeapon", "GET A WEAPON!", {0.5f, 0.668f});
  PlaceArrow(*parts.clickWeapon, {-265.0f, -30.0f}, 0.0f);
  // The words over the head, the arrow beside the fight button pointing at it, not on its word.
  parts.goFight = AddHint(*canvas, "GoFight", "READY? FIGHT!", {0.5f, kHintsOverHead});
  const float hintBottom =
      kHintsOverHead * static_cast<float>(engine::Screen::kReferenceHeight) - 0.5f * kHintHeight;
  PlaceArrow(*parts.goFight, {-240.0f, kFightButtonLift - hintBottom}, 90.0f);
  auto* hints = canvas->AddComponent<Introduction>();
  hints->clickPotion = parts.clickPotion;
  hints->clickBody = parts.clickBody;
  hints->swipe = parts.swipe;
  hints->clickPotionAgain = parts.clickPotionAgain;
  hints->clickWeapon = parts.clickWeapon;
  hints->goFight = parts.goFight;
  hints->bodyOrder = {BodyType::BODY, BodyType::ARMS};
  hints->potionOrder = {MutatedParts::IRONMAN, MutatedParts::HULK};
  hints->_color = {0.45f, 1.0f, 0.55f, 1.0f};
  hints->duration = 0.45f;
  hints->defaultColor = {1.0f, 1.0f, 1.0f, 1.0f};
  parts.hints = hints;
  return parts;
}

// ---- The whole interface -----------------------------------------------------------------

LabUi BuildLabUi(const LabUiLinks& links, const LabUiData& data) {
  const ShelfParts shelf = BuildShelf(data.shelf);
  const StarPanelParts panel = BuildStarPanel(data.weapons);
  const WeaponOfferParts weapon = BuildWeaponOffer();
  engine::Button* fight = BuildFightButton();
  const HintParts hints = BuildHints();
  BuildBossBadge();

  shelf.shelf->button = fight;
  shelf.shelf->tutorial = {0, 1};

  StatusSystem* status = panel.status;
  status->_player = links.player;
  status->_CutOut = links.cutOut;
  status->weaponButton = weapon.button->gameObject().GetComponent<engine::Image>();
  status->clickedWeaponButton = {0.6f, 0.6f, 0.6f, 1.0f};
  fight->onClick.AddListener(status, &StatusSystem::GoToFight);
  weapon.button->onClick.AddListener(status, &StatusSystem::Weapon);

  Introduction* intro = hints.hints;
  intro->_scroll = shelf.scroll;
  intro->_glass = shelf.shelf;
  intro->go = &fight->gameObject();
  intro->weapon = &weapon.button->gameObject();
  intro->stats = panel.panel;
  intro->statsArm = {panel.armRow};
  intro->statsLEg = {panel.legRow};
  intro->_ad = weapon.ad;
  intro->_free = weapon.free;

  if (InputManager* input = links.input) {
    input->_scroller = shelf.scroll;
    input->_button = fight;
    input->_weapon = weapon.button;
    input->swipe = hints.swipe;
  }
  return {shelf.shelf, shelf.scroll, fight, weapon.button, status, intro};
}

}  // namespace game::scenes
