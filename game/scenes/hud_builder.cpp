#include "game/scenes/hud_builder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip.h"
#include "engine/backend/sprite_textures.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/tween/curve.h"
#include "engine/ui/mask.h"
#include "engine/ui/sprite.h"
#include "game/presentation/coin_table.h"
#include "game/presentation/cutout_mask_ui.h"
#include "game/presentation/filler.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

const glm::vec4 kGold{1.0f, 0.84f, 0.0f, 1.0f};
const glm::vec4 kNight{0.11f, 0.05f, 0.2f, 1.0f};

// A sprite record by name; the art registers a picture under the same name.
engine::SpriteRef Sprite(const std::string& name, glm::vec2 size) {
  engine::Sprite s;
  s.name = name;
  s.size = size;
  s.textureName = name;
  return engine::World::Current().Service<engine::SpriteAtlas>().Add(std::move(s));
}

// A word pop: its sprite is the word itself, bold and outlined in the night colour.
engine::SpriteRef Word(const std::string& name, glm::vec2 size, const std::string& word,
                       glm::vec4 color) {
  engine::Sprite s;
  s.name = name;
  s.size = size;
  s.caption.text = word;
  s.caption.color = color;
  s.caption.outlineColor = kNight;
  s.caption.outlineWidth = 7.0f;
  return engine::World::Current().Service<engine::SpriteAtlas>().Add(std::move(s));
}

// A pop's two states: "Idle" holds `path` at scale 0, "Play" runs `play` once and goes back
// to idle. The trigger "Play" restarts it from any state, as Play("Play") does.
std::shared_ptr<const engine::AnimatorController> PopController(
    const std::string& name, const std::string& path, std::shared_ptr<const engine::Clip> play) {
  auto idle = std::make_shared<engine::Clip>(name + "Idle", 1.0f, true);
  idle->AddScaleCurve(path, {{0.0f, glm::vec3(0.0f)}});
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddState("Idle", idle);
  controller->AddState("Play", std::move(play));
  controller->AddTrigger("Play");
  engine::AnimatorTransition replay;
  replay.to = "Play";
  replay.conditions.push_back({engine::AnimatorConditionMode::If, "Play"});
  replay.duration = 0.0f;
  replay.canTransitionToSelf = true;
  controller->AddTransition(replay);
  engine::AnimatorTransition rest;
  rest.from = "Play";
  rest.to = "Idle";
  rest.hasExitTime = true;
  rest.exitTime = 1.0f;
  rest.duration = 0.0f;
  controller->AddTransition(rest);
  return controller;
}

// The combat pop springs in past its size, settles, and shrinks away: 0.9 s.
std::shared_ptr<const engine::Clip> CombatPopClip() {
  auto clip = std::make_shared<engine::Clip>("PopPlay", 0.9f, false);
  clip->AddScaleCurve("", {{0.0f, glm::vec3(0.0f)},
                           {0.15f, glm::vec3(1.15f)},
                           {0.25f, glm::vec3(1.0f)},
                           {0.7f, glm::vec3(1.0f)},
                           {0.9f, glm::vec3(0.0f)}});
  return clip;
}

// A damage number pops up over the hit, rises and fades out by shrinking: 0.8 s.
std::shared_ptr<const engine::Clip> FloatUpClip(const std::string& path) {
  auto clip = std::make_shared<engine::Clip>("FloatUp", 0.8f, false);
  clip->AddScaleCurve(path, {{0.0f, glm::vec3(0.0f)},
                             {0.1f, glm::vec3(1.3f)},
                             {0.2f, glm::vec3(1.0f)},
                             {0.6f, glm::vec3(1.0f)},
                             {0.8f, glm::vec3(0.0f)}});
  clip->AddPositionCurve(path, {{0.0f, glm::vec3(0.0f)}, {0.8f, glm::vec3(0.0f, 90.0f, 0.0f)}});
  return clip;
}

engine::Animator* AddPopAnimator(engine::GameObject& element,
                                 std::shared_ptr<const engine::AnimatorController> controller) {
  auto* animator = element.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = std::move(controller);
  return animator;
}

// The combat pops: the praise words in the order they come, then the fixed ones.
void AddPops(engine::GameObject& canvas, CanvasController& hud) {
  engine::GameObject* pop = AddElement(canvas, "Pop", {0.5f, 0.7f}, {420, 140});
  // White, so each word keeps its own colours.
  engine::Image* image = AddImage(*pop, glm::vec4(1.0f));
  image->raycastTarget = false;
  // The pop's clip scales it in and out; at rest it is not seen.
  pop->transform().SetLocalScale(glm::vec3(0.0f));
  hud._textImage = image;
  hud._textAnimation = AddPopAnimator(*pop, PopController("Pop", "", CombatPopClip()));
  struct Praise {
    const char* name;
    const char* word;
    glm::vec4 color;
  };
  for (const Praise& p : {Praise{"Praise_Nice", "NICE!", {0.45f, 1.0f, 0.3f, 1.0f}},
                          Praise{"Praise_Great", "GREAT!", {1.0f, 0.62f, 0.1f, 1.0f}},
                          Praise{"Praise_Awesome", "AWESOME!", {1.0f, 0.4f, 0.75f, 1.0f}},
                          Praise{"Praise_Super", "SUPER!", {0.25f, 0.85f, 1.0f, 1.0f}},
                          Praise{"Praise_Wow", "WOW!", {1.0f, 0.9f, 0.15f, 1.0f}}})
    hud._texts.push_back(Word(p.name, {420, 140}, p.word, p.color));
  hud._dodge = Word("Pop_Dodge", {380, 130}, "DODGE!", {0.5f, 0.85f, 1.0f, 1.0f});
  hud._missed = Word("Pop_Missed", {380, 130}, "MISSED!", {0.88f, 0.88f, 0.95f, 1.0f});
  hud._fatality = Word("Pop_Fatality", {520, 160}, "FATALITY!", {1.0f, 0.22f, 0.15f, 1.0f});
}

// The markers' pop overshoots a little and settles.
engine::AnimationCurve MarkerEase() {
  return engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

}  // namespace

// The coin: a gold disc inside a deeper gold rim, a bright "$" stamped on it.
engine::SpriteRef CoinSprite() {
  FaceStyle style;
  style.pixels = {128, 128};
  style.color = kGold;
  style.rimColor = {0.85f, 0.5f, 0.0f, 1.0f};
  style.rim = 12.0f;
  style.highlight = 0.45f;
  style.shade = 0.15f;
  engine::SpriteCaption mark;
  mark.text = "$";
  mark.color = {1.0f, 0.97f, 0.7f, 1.0f};
  mark.outlineColor = {0.7f, 0.38f, 0.0f, 1.0f};
  mark.outlineWidth = 8.0f;
  return FaceSprite("Coin", style, mark);
}

CanvasController* AddHeadsUpDisplay() {
  engine::GameObject* canvas = AddCanvas("HUD", 10);
  engine::GameObject* coins = AddElement(*canvas, "Coins", {1, 1}, {220, 80}, {-130, -60});
  engine::GameObject* icon = AddElement(*coins, "CoinIcon", {0, 0.5f}, {64, 64}, {32, 0});
  engine::Image* iconImage = AddImage(*icon, glm::vec4(1.0f));
  iconImage->sprite = CoinSprite();
  iconImage->raycastTarget = false;
  engine::Text* coinLabel =
      AddText(*AddElement(*coins, "CoinLabel", {0.5f, 0.5f}, {140, 80}, {30, 0}), "0", 48);
  engine::Text* levelLabel =
      AddText(*AddElement(*canvas, "LevelLabel", {0.5f, 1}, {300, 80}, {0, -60}), "1", 48);
  // Both read over the bright sky on a dark rim.
  for (engine::Text* label : {coinLabel, levelLabel}) {
    label->outlineColor = kNight;
    label->outlineWidth = 4.0f;
  }
  auto* hud = canvas->AddComponent<CanvasController>();
  hud->coin = coinLabel;
  hud->currentLevel = levelLabel;
  hud->_coinObject = icon->GetComponent<engine::RectTransform>();
  hud->_coinDuration = 0.3f;
  hud->_coinStrength = 0.35f;
  hud->fullStar = Sprite("Star_Full", {48, 48});
  hud->halfStar = Sprite("Star_Half", {48, 48});
  AddPops(*canvas, *hud);
  return hud;
}

engine::SpriteRef BadgeSprite(const std::string& name, glm::vec4 color) {
  // A disc with a white rim, fading out into a soft halo past the rim.
  FaceStyle style;
  style.pixels = {128, 128};
  style.color = color;
  style.rimColor = glm::vec4(1.0f);
  style.rim = 5.0f;
  style.halo = 9.0f;
  return FaceSprite(name, style);
}

engine::GameObject* AddPickUpBar(CanvasController& hud) {
  engine::GameObject* bar =
      AddElement(hud.gameObject(), "PickUpBar", {0.5f, 1}, {440, 36}, {0, -340});
  AddImage(*bar, {1.0f, 1.0f, 1.0f, 0.3f})->raycastTarget = false;
  engine::GameObject* fill = AddStretched(*bar, "PickUpFill");
  engine::Image* fillImage = AddImage(*fill, {0.2f, 1.0f, 0.45f, 1.0f});
  fillImage->type = engine::ImageType::Filled;
  fillImage->fillMethod = engine::FillMethod::Horizontal;
  fillImage->fillOrigin = 0;
  fillImage->SetFillAmount(0.0f);
  fillImage->raycastTarget = false;
  hud._fillLevel = fillImage;

  engine::GameObject* med = AddElement(*bar, "MedMarker", {0.5f, 0.5f}, {44, 44}, {0, 40});
  AddImage(*med, {1.0f, 0.6f, 0.1f, 1.0f})->raycastTarget = false;
  engine::GameObject* big = AddElement(*bar, "BigMarker", {1, 0.5f}, {64, 64}, {0, 48});
  AddImage(*big, {1.0f, 0.25f, 0.5f, 1.0f})->raycastTarget = false;
  med->SetActive(false);
  big->SetActive(false);
  auto* filler = fill->AddComponent<Filler>();
  filler->ease = MarkerEase();
  filler->med = med;
  filler->big = big;
  return bar;
}

CoinsManager* AddCoinRewards(CanvasController& hud) {
  engine::World& w = engine::World::Current();
  auto* system = w.CreateObject("CoinSystem")->AddComponent<CoinSystem>();
  const CoinTable table = LoadCoinTable(CoinTablePath());
  system->coins = table.coins;
  system->coinIncreaseEach = table.coinIncreaseEach;

  // The template of one flying coin lives switched off on the display; the pool copies it.
  engine::GameObject* coin = AddElement(hud.gameObject(), "FlyingCoin", {0.5f, 0.5f}, {56, 56});
  engine::Image* coinImage = AddImage(*coin, glm::vec4(1.0f));
  coinImage->sprite = CoinSprite();
  coinImage->raycastTarget = false;
  coin->SetActive(false);

  auto* pool = w.CreateObject("CoinsManager")->AddComponent<CoinsManager>();
  pool->maxItems = 12;
  pool->_prefab = coin;
  pool->_target = hud._coinObject;
  pool->minRandomDuration = 0.6f;
  pool->maxRandomDuration = 1.0f;
  return pool;
}

CoinRotator* AddCoinRotator() {
  auto* rotator = engine::World::Current().CreateObject("CoinRotator")->AddComponent<CoinRotator>();
  rotator->rotator = 180.0f;
  return rotator;
}

TextFloating* AddDamageNumber(CanvasController& hud, const std::string& name) {
  // The number's own element is placed over the hit; its label rises inside it.
  engine::GameObject* number = AddElement(hud.gameObject(), name, {0.5f, 0.5f}, {200, 80});
  engine::GameObject* value = AddStretched(*number, "Value");
  engine::Text* label = AddText(*value, "", 56);
  // Bold on a dark rim, so the number reads over sky, sea and fighters alike.
  label->outlineColor = kNight;
  label->outlineWidth = 4.0f;
  value->transform().SetLocalScale(glm::vec3(0.0f));
  auto* floating = number->AddComponent<TextFloating>();
  floating->_text = label;
  floating->_animator = AddPopAnimator(*number, PopController(name, "Value", FloatUpClip("Value")));
  floating->_canvas = hud.gameObject().GetComponent<engine::RectTransform>();
  return floating;
}

CutOut* AddTransition() {
  engine::GameObject* canvas = AddCanvas("Transition", 100);
  engine::GameObject* hole = AddElement(*canvas, "CutOut", {0.5f, 0.5f}, {4096, 4096});
  AddImage(*hole, {1, 1, 1, 1})->raycastTarget = false;
  hole->AddComponent<engine::Mask>()->showMaskGraphic = false;
  engine::GameObject* cover = AddElement(*hole, "Cover", {0.5f, 0.5f}, CutOut::kCoverSize);
  cover->AddComponent<CutoutMaskUI>()->color = kNight;
  auto* cut = hole->AddComponent<CutOut>();
  // At an even pace the closing hole shuts from a clearly visible square; an ease that slows
  // at the end leaves it shrinking as a dot of a pixel or two for its last frames.
  cut->ease = engine::Ease::Linear;
  return cut;
}

}  // namespace game::scenes
