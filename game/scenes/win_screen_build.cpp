/*
 * Builds the win screen's object tree and wires it to a LevelUpgrader. BuildWinScreen first makes
 * two hidden panels, one for the unlock progress and one for the bonus wheel, and each panel
 * builder returns a struct of pointers to the parts that change later. It then hands those
 * pointers and the design's values to the LevelUpgrader, attaches the button handlers and hides
 * the whole screen until the win event arrives. Unlock pictures are looked up by name in the
 * world's atlas before they are painted, and the wheel's dial texture is kept in static variables
 * between builds.
 */
#include "game/scenes/win_screen_build.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/backend/sprite_textures.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/art/unlock_pictures.h"
#include "game/lab/shelf_data.h"
#include "game/presentation/animation_list_ui.h"
#include "game/presentation/canvas_fit.h"
#include "game/presentation/ui_scaler.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

const glm::vec4 kInk{0.11f, 0.05f, 0.2f, 1.0f};
const glm::vec4 kGold{1.0f, 0.84f, 0.1f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.8f, 0.35f, 1.0f};
const glm::vec4 kCard{0.33f, 0.2f, 0.62f, 1.0f};

// The shelf slot the next level opens after level index i is slot i + 2 (two open at the
// tutorial, one more per level), so the offer after level i unlocks that slot's potion.
constexpr int kFirstOfferedSlot = 2;
// Picture indices run from 0 to kLastPicture inclusive, hence the extra one.
constexpr int kPictures = LevelUpgrader::kLastPicture + 1;
// The picture is drawn this large on the panel.
constexpr float kPictureSize = 300.0f;
constexpr float kDialSize = 460.0f;
constexpr int kDialPixels = 256;

// Looks in the atlas first, so an animal that appears several times in the unlock list, or in a
// later build with the same atlas, is painted and registered once. The texture goes in under the
// same name that the sprite's textureName refers to.
engine::SpriteRef UnlockSprite(MutatedParts animal) {
  engine::World& w = engine::World::Current();
  auto& atlas = w.Service<engine::SpriteAtlas>();
  const std::string name = art::UnlockPictureName(animal);
  if (engine::SpriteRef known = atlas.Find(name)) return known;
  w.Service<engine::SpriteTextures>().Register(name, art::UnlockPicture(animal));
  engine::Sprite s;
  s.name = name;
  s.size = glm::vec2(static_cast<float>(art::kUnlockPicturePixels));
  // Its native size on the panel is kPictureSize canvas units.
  s.pixelsPerUnit = 100.0f * static_cast<float>(art::kUnlockPicturePixels) / kPictureSize;
  s.textureName = name;
  return atlas.Add(std::move(s));
}

// A rounded card or button face.
engine::SpriteRef Face(const std::string& name, glm::vec4 color, glm::ivec2 pixels, float radius,
                       glm::vec4 rim = glm::vec4(1.0f), float rimWidth = 6.0f) {
  // Callers that share a name pass the same style: both panels ask for "WinCard" with equal
  // arguments, and each BigButton for "WinButtonFace".
  FaceStyle style;
  style.pixels = pixels;
  style.radius = radius;
  style.color = color;
  style.rimColor = rim;
  style.rim = rimWidth;
  style.highlight = 0.3f;
  style.shade = 0.12f;
  return FaceSprite(name, style);
}

// Adds a text with a dark outline, which keeps light letters readable on the coloured sectors and
// buttons. The position is an offset from the anchor point, in canvas units.
engine::Text* Label(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 size, const std::string& text, int fontSize,
                    glm::vec4 color = glm::vec4(1.0f), glm::vec2 position = {0, 0}) {
  engine::Text* label = AddText(*AddElement(parent, name, anchor, size, position), text, fontSize);
  label->color = color;
  label->outlineColor = kInk;
  label->outlineWidth = 4.0f;
  return label;
}

// The white tint leaves the sprite's own colours unchanged. An empty sprite is accepted, as for
// the silhouette and the fill, which are built without one. Raycasts are turned off so that a
// decoration does not take presses meant for a control.
engine::Image* Picture(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 size, engine::SpriteRef sprite, glm::vec2 position = {0, 0}) {
  engine::Image* image = AddImage(*AddElement(parent, name, anchor, size, position), glm::vec4(1));
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

// Returns the button inactive and without a handler. BuildWinScreen adds the handler and gives the
// button's object to the LevelUpgrader.
engine::Button* BigButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                          const std::string& text, const std::string& note) {
  engine::GameObject* element = AddElement(parent, name, anchor, {440, 120});
  engine::Button* button = AddButton(*element, glm::vec4(1.0f));
  // The element already has its Image from AddButton, so the face is set on that one instead of
  // adding a second.
  element->GetComponent<engine::Image>()->sprite =
      Face("WinButtonFace", kGreen, {220, 60}, 28.0f, {1.0f, 1.0f, 1.0f, 1.0f}, 4.0f);
  Label(*element, "Label", {0.5f, 0.6f}, {420, 60}, "<b>" + text + "</b>", 44);
  // The video mark: the player knows a rewarded video follows.
  engine::GameObject* ad = AddElement(*element, "Ad", {0.5f, 0.2f}, {200, 34});
  AddImage(*ad, {0.1f, 0.35f, 0.85f, 1.0f})->raycastTarget = false;
  AddText(*AddStretched(*ad, "Text"), note, 24);
  element->SetActive(false);
  return button;
}

// A button that looks like plain words: its face has alpha 0, yet the element still measures 320
// by 70 units. Like BigButton, it is returned inactive and without a handler.
engine::Button* TextButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                           const std::string& text) {
  engine::GameObject* element = AddElement(parent, name, anchor, {320, 70});
  engine::Button* button = AddButton(*element, {1.0f, 1.0f, 1.0f, 0.0f});
  Label(*element, "Label", {0.5f, 0.5f}, {320, 70}, text, 36, {0.92f, 0.9f, 1.0f, 1.0f});
  element->SetActive(false);
  return button;
}

// A coin icon and a bold amount beside it.
engine::Text* CoinAmount(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                         int fontSize) {
  engine::GameObject* row = AddElement(parent, name, anchor, {360, 90});
  // Measured from the row's centre, the coin spans -145 to -75 and the amount's box -80 to 160,
  // both within the row's half width of 180.
  Picture(*row, "Coin", {0.5f, 0.5f}, {70, 70}, FaceSprite("Coin", {}), {-110, 0});
  engine::Text* amount =
      Label(*row, "Amount", {0.5f, 0.5f}, {240, 90}, "0", fontSize, kGold, {40, 0});
  return amount;
}

// The colour depends on the multiplier alone, so rows with equal multipliers get the same one.
// Values outside 2 to 5 take the gold of the default case.
glm::vec4 SectorColor(int multiplier) {
  switch (multiplier) {
    case 2:
      return {0.3f, 0.7f, 1.0f, 1.0f};
    case 3:
      return {0.35f, 0.85f, 0.4f, 1.0f};
    case 4:
      return {1.0f, 0.6f, 0.15f, 1.0f};
    case 5:
      return {1.0f, 0.3f, 0.5f, 1.0f};
    default:
      return {1.0f, 0.82f, 0.1f, 1.0f};
  }
}

// Clockwise degrees from the top where each row's sector starts and ends: row k runs from the
// threshold of row k - 1 (0 for row 0) down to its own.
glm::vec2 SectorSpan(const std::vector<RotationPrice>& rows, size_t k) {
  // Thresholds are negative and fall from row to row, because a clockwise turn is a negative
  // rotation; the minus sign makes them positive degrees. With thresholds of -45 and -90 in rows 0
  // and 1, row 1 spans 45 to 90.
  const float from = k == 0 ? 0.0f : -rows[k - 1]._rotation;
  return {from, -rows[k]._rotation};
}

// The dial: one coloured sector per row, thin white spokes between them, a white rim.
std::shared_ptr<engine::Texture> PaintDial(const std::vector<RotationPrice>& rows) {
  auto texture = std::make_shared<engine::Texture>(kDialPixels, kDialPixels, "WheelDial");
  const float half = 0.5f * static_cast<float>(kDialPixels);
  for (int y = 0; y < kDialPixels; ++y)
    for (int x = 0; x < kDialPixels; ++x) {
      // Adding 0.5 samples the pixel's centre, which keeps the dial symmetric: x = 0 gives -0.996
      // and x = 255 gives 0.996. The dial's edge is at length 1.
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f - half) / half;
      const float r = glm::length(p);
      if (r > 1.0f) continue;
      // Passing x before y puts zero at the top and makes angles grow clockwise, as SectorSpan
      // counts them. The point (1, 0) gives 90; (-1, 0) gives -90, which the next line turns into
      // 270.
      float clockwise = glm::degrees(std::atan2(p.x, p.y));
      if (clockwise < 0.0f) clockwise += 360.0f;
      // This pale colour remains wherever no row's span covers the angle, for example past the
      // last threshold if that stops short of 360 degrees.
      glm::vec4 color{0.95f, 0.95f, 1.0f, 1.0f};
      for (size_t k = 0; k < rows.size(); ++k) {
        const glm::vec2 span = SectorSpan(rows, k);
        if (clockwise < span.x || clockwise > span.y) continue;
        color = SectorColor(rows[k]._multiplier);
        // Alternate sectors a little lighter, so neighbours of one colour still part.
        if (k % 2 == 1) color = glm::mix(color, glm::vec4(1.0f), 0.18f);
        // The distance in degrees to the nearer border becomes an arc length in pixels, so a spoke
        // keeps its width from hub to rim instead of widening like a wedge. At r = 0.5, one degree
        // is about 1.1 pixels and is painted white, while two degrees are about 2.2 and keep the
        // sector's colour.
        const float edge = std::min(clockwise - span.x, span.y - clockwise);
        if (edge * glm::radians(1.0f) * r * half < 1.5f) color = glm::vec4(1.0f);
        break;
      }
      // The rim is applied after the sectors, so it covers the spokes' outer ends. The white band
      // is about 9 pixels wide and the dark ring inside it about 4.
      if (r > 0.93f)
        color = glm::vec4(1.0f);
      else if (r > 0.9f)
        color = kInk;
      // Darker toward the rim, for a little depth.
      color = glm::vec4(glm::vec3(color) * (1.0f - 0.12f * r * r), 1.0f);
      // Opacity falls to zero across the outermost pixel, which smooths the circle's edge: half a
      // pixel inside it, alpha is 0.5.
      const float alpha = std::clamp((1.0f - r) * half, 0.0f, 1.0f);
      texture->SetPixel(x, y, {glm::vec3(color), alpha});
    }
  texture->Apply();
  return texture;
}

// The dial of the last rows painted; a scene built again with the same wheel reuses it.
std::shared_ptr<engine::Texture> Dial(const std::vector<RotationPrice>& rows) {
  static std::vector<RotationPrice> paintedRows;
  static std::shared_ptr<engine::Texture> painted;
  // The sizes must be compared before std::equal, because this form reads as many elements from
  // the second range as the first one holds. On the first call painted is null, which forces a
  // paint.
  const bool same =
      painted != nullptr && paintedRows.size() == rows.size() &&
      std::equal(rows.begin(), rows.end(), paintedRows.begin(),
                 [](const RotationPrice& a, const RotationPrice& b) {
                   return a._rotation == b._rotation && a._multiplier == b._multiplier;
                 });
  if (!same) {
    painted = PaintDial(rows);
    paintedRows = rows;
  }
  return painted;
}

// Unlike UnlockSprite, this registers the texture on every build without asking the atlas first,
// since the one name "WheelDial" can stand for different rows from build to build.
engine::SpriteRef DialSprite(const std::vector<RotationPrice>& rows) {
  engine::World& w = engine::World::Current();
  w.Service<engine::SpriteTextures>().Register("WheelDial", Dial(rows));
  engine::Sprite s;
  s.name = "WheelDial";
  s.size = glm::vec2(static_cast<float>(kDialPixels));
  s.textureName = "WheelDial";
  return w.Service<engine::SpriteAtlas>().Add(std::move(s));
}

// Pointers to the parts of the first panel that BuildWinScreen passes on to the LevelUpgrader. The
// struct does not own them; the objects belong to the tree under the screen.
struct WinPanel {
  engine::GameObject* panel = nullptr;
  engine::GameObject* newPotion = nullptr;
  engine::Image* silhouette = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* percent = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* plus = nullptr;
  engine::Text* title = nullptr;
  AnimationListUI* progress = nullptr;
  engine::Button* get = nullptr;
  engine::Button* decline = nullptr;
};

WinPanel BuildWinPanel(engine::GameObject& screen) {
  WinPanel p;
  p.panel = AddElement(screen, "WinPanel", {0.5f, 0.5f}, {640, 960});
  AddImage(*p.panel, glm::vec4(1.0f))->sprite = Face("WinCard", kCard, {160, 240}, 28.0f);
  p.panel->AddComponent<UiScaler>()->from = 0.6f;
  p.title =
      Label(*p.panel, "Title", {0.5f, 1.0f}, {600, 90}, "LEVEL COMPLETE!", 56, kGold, {0, -80});

  engine::GameObject* progress = AddElement(*p.panel, "UnlockProgress", {0.5f, 0.56f}, {600, 560});
  // The label's object is kept rather than its Text, because the whole label is switched on and
  // off while its words stay the same.
  p.newPotion = &Label(*progress, "NewPotion", {0.5f, 1.0f}, {560, 60}, "NEW POTION!", 40,
                       glm::vec4(1.0f), {0, -20})
                     ->gameObject();
  p.newPotion->SetActive(false);  // shown on the levels with the offer
  engine::GameObject* picture =
      AddElement(*progress, "Picture", {0.5f, 0.55f}, {kPictureSize, kPictureSize});
  // The silhouette stands behind; the picture fills over it from the bottom.
  p.silhouette = Picture(*picture, "Silhouette", {0.5f, 0.5f}, {kPictureSize, kPictureSize}, {});
  p.silhouette->color = {0.18f, 0.12f, 0.32f, 0.85f};
  p.fill = Picture(*picture, "Fill", {0.5f, 0.5f}, {kPictureSize, kPictureSize}, {});
  p.fill->type = engine::ImageType::Filled;
  p.fill->fillMethod = engine::FillMethod::Vertical;
  p.fill->fillOrigin = 0;
  // Starts empty, in step with the "0%" label, so that at first just the silhouette shows.
  p.fill->SetFillAmount(0.0f);
  p.percent = Label(*progress, "Percent", {0.5f, 0.12f}, {300, 80}, "0%", 60);
  engine::GameObject* reward = AddElement(*p.panel, "Reward", {0.5f, 0.26f}, {600, 90});
  p.coins = CoinAmount(*reward, "Coins", {0.4f, 0.5f}, 52);
  p.plus = Label(*reward, "Plus", {0.82f, 0.5f}, {200, 80}, "", 44, {0.5f, 1.0f, 0.45f, 1.0f});

  p.progress = progress->AddComponent<AnimationListUI>();
  // The list sits on the progress group, which is also its first entry; the reward row comes
  // second.
  for (engine::GameObject* e : {progress, reward})
    p.progress->_animations.push_back(e->GetComponent<engine::RectTransform>());

  // The handlers for both buttons are attached in BuildWinScreen, because the LevelUpgrader they
  // call does not exist yet.
  p.get = BigButton(*p.panel, "GetUnlock", {0.5f, 0.13f}, "UNLOCK NOW", "WATCH VIDEO");
  p.decline = TextButton(*p.panel, "DeclineUnlock", {0.5f, 0.03f}, "No, thanks");
  // The screen shows it once the end-of-level interstitial, if any, is over.
  p.panel->SetActive(false);
  return p;
}

// The same kind of bundle for the second panel. The Multiplier it points to sits on the pointer
// object, not on the panel or the dial.
struct WheelPanel {
  engine::GameObject* panel = nullptr;
  Multiplier* wheel = nullptr;
  engine::Button* video = nullptr;
  engine::Button* plain = nullptr;
};

WheelPanel BuildWheelPanel(engine::GameObject& screen, const WinScreenDesign& design) {
  WheelPanel p;
  p.panel = AddElement(screen, "Wheel", {0.5f, 0.5f}, {640, 960});
  AddImage(*p.panel, glm::vec4(1.0f))->sprite = Face("WinCard", kCard, {160, 240}, 28.0f);
  p.panel->AddComponent<UiScaler>()->from = 0.6f;
  Label(*p.panel, "Title", {0.5f, 1.0f}, {600, 90}, "BONUS SPIN!", 56, kGold, {0, -80});

  engine::GameObject* dial = AddElement(*p.panel, "Dial", {0.5f, 0.58f}, {kDialSize, kDialSize});
  AddImage(*dial, glm::vec4(1.0f))->sprite = DialSprite(design.rows);
  dial->GetComponent<engine::Image>()->raycastTarget = false;
  for (size_t k = 0; k < design.rows.size(); ++k) {
    const glm::vec2 span = SectorSpan(design.rows, k);
    const float mid = glm::radians(0.5f * (span.x + span.y));
    // Sine gives x and cosine gives y because the angle is clockwise from the top. Labels stand
    // 151.8 units from the centre of a dial whose radius is 230; a sector from 45 to 90 has its
    // middle at 67.5 degrees and its label near (140, 58).
    const glm::vec2 at = 0.33f * kDialSize * glm::vec2(std::sin(mid), std::cos(mid));
    Label(*dial, "Sector" + std::to_string(k), {0.5f, 0.5f}, {120, 60},
          "x" + std::to_string(design.rows[k]._multiplier), 40, glm::vec4(1.0f), at);
  }
  // The pointer turns about the dial's centre; the needle stands up from it.
  engine::GameObject* pointer = AddElement(*dial, "Pointer", {0.5f, 0.5f}, {kDialSize, kDialSize});
  // At 200 units tall and centred 100 above the pivot, the needle reaches from the dial's centre
  // to 200. Its lower end therefore stays in place as the pointer turns.
  engine::GameObject* needle = AddElement(*pointer, "Needle", {0.5f, 0.5f}, {22, 200}, {0, 100});
  AddImage(*needle, kInk)->raycastTarget = false;
  AddImage(*AddElement(*needle, "Core", {0.5f, 0.5f}, {10, 190}), glm::vec4(1.0f))->raycastTarget =
      false;
  Picture(*pointer, "Tip", {0.5f, 0.5f}, {54, 54},
          BadgeSprite("WheelTip", {1.0f, 0.25f, 0.3f, 1.0f}), {0, 205});
  // The hub belongs to the dial, so it does not turn with the pointer. It is added after the
  // pointer in order to cover the needle's root.
  Picture(*dial, "Hub", {0.5f, 0.5f}, {90, 90}, BadgeSprite("WheelHub", kGold));

  p.wheel = pointer->AddComponent<Multiplier>();
  p.wheel->_multiplier = design.rows;
  p.wheel->speedRotate = design.speedRotate;
  p.wheel->_coinText = CoinAmount(*p.panel, "Prize", {0.5f, 0.25f}, 64);

  p.video = BigButton(*p.panel, "WheelVideo", {0.5f, 0.13f}, "CLAIM BONUS", "WATCH VIDEO");
  p.wheel->_multiplierButton = p.video;
  p.plain = TextButton(*p.panel, "TakeReward", {0.5f, 0.03f}, "No, thanks");
  p.panel->SetActive(false);
  return p;
}

}  // namespace

WinScreenDesign DefaultWinScreenDesign() {
  WinScreenDesign design;
  const ShelfData shelf = ShelfData::Load(ShelfData::DefaultPath());
  for (int i = 0; i < kPictures; ++i) {
    const size_t slot = static_cast<size_t>(kFirstOfferedSlot + i);
    // Picture 0 takes slot 2, picture 1 slot 3, and so on. Indices past the end of the shelf get
    // BUNNY, so the list has kPictures entries however short the shelf is; with ten potions,
    // pictures 0 to 7 use the shelf and the others the fallback.
    design.unlocks.push_back(slot < shelf.potions.size() ? shelf.potions[slot].mutated
                                                         : MutatedParts::BUNNY);
  }
  return design;
}

LevelUpgrader* BuildWinScreen(const WinScreenLinks& links, WinScreenDesign design) {
  engine::World& w = engine::World::Current();
  // Over the fight's controls, under the display whose coin counter the coins fly to.
  engine::GameObject* canvas = AddCanvas("WinCanvas", 8);
  canvas->AddComponent<CanvasFit>();
  engine::GameObject* screen = AddStretched(*canvas, "WinScreen");
  AddImage(*AddStretched(*screen, "Dim"), {0.05f, 0.02f, 0.12f, 0.72f});

  // Both panels must exist before the LevelUpgrader is filled in, since it receives pointers into
  // them.
  const WinPanel win = BuildWinPanel(*screen);
  const WheelPanel wheel = BuildWheelPanel(*screen, design);
  wheel.wheel->Validate("WinScreen");

  auto* upgrader = screen->AddComponent<LevelUpgrader>();
  upgrader->win = win.panel;
  upgrader->_text = win.newPotion;
  upgrader->fill = win.fill;
  upgrader->nextTarget = win.silhouette;
  upgrader->progressText = win.percent;
  // This list and index_unlocker run in parallel by picture index, so both are filled from
  // design.unlocks in the same order. Changing one without the other would show one animal and
  // unlock another.
  for (const MutatedParts animal : design.unlocks) upgrader->sprite.push_back(UnlockSprite(animal));
  upgrader->index_unlocker = design.unlocks;
  upgrader->duration = design.fillSeconds;
  upgrader->_coinText = win.coins;
  upgrader->levelCompleteCoin = win.plus;
  upgrader->_levelTitle = win.title;
  upgrader->_Get = &win.get->gameObject();
  upgrader->_noThanksGet = &win.decline->gameObject();
  upgrader->_progressList = win.progress;
  upgrader->_multiplier = wheel.panel;
  upgrader->_multiplierSystem = wheel.wheel;
  upgrader->_Continue = &wheel.video->gameObject();
  upgrader->_noThanks = &wheel.plain->gameObject();
  upgrader->_TouchPAd = links.touchPad;
  for (engine::GameObject* o : links.environment) upgrader->_environment.push_back(o);
  upgrader->_cutout = links.transition;

  win.get->onClick.AddListener(upgrader, &LevelUpgrader::UnlockRewardVideo);
  win.decline->onClick.AddListener(upgrader, &LevelUpgrader::OpenMultiplier);
  wheel.video->onClick.AddListener(upgrader, &LevelUpgrader::MultiplierRewardedVideo);
  // The plain reward pays, then leads on; the transition goes once however often it is pressed.
  wheel.plain->onClick.AddListener(upgrader, &LevelUpgrader::SaveReward);
  // Without a transition, the plain button still saves the reward but leads nowhere.
  if (links.transition != nullptr)
    wheel.plain->onClick.AddListener(links.transition, &CutOut::DoTransit);
  screen->SetActive(false);

  // With no win event, nothing here activates the screen. The listener gets an object of its own
  // outside WinScreen, which is still inactive when the event is raised.
  if (links.winEvent != nullptr) {
    auto* listener = w.CreateObject("WinListener")->AddComponent<GameEventListener>();
    listener->_gameEvent = links.winEvent;
    // The handler holds a Ref instead of a raw pointer, so an event raised after the screen is
    // destroyed finds nothing and does nothing.
    listener->_onRaised.AddListener([target = engine::Ref<engine::GameObject>(screen)] {
      if (engine::GameObject* s = target.Get()) s->SetActive(true);
    });
  }
  return upgrader;
}

}  // namespace game::scenes
