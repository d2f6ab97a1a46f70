#include "game/scenes/hud_builder.h"

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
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

// One short state "Play" beside an idle one, for the pops and the damage numbers: each call
// starts it from its beginning.
std::shared_ptr<const engine::AnimatorController> PopController(const std::string& name,
                                                                float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddState("Idle", 1.0f, true);
  controller->AddState("Play", seconds, false);
  return controller;
}

engine::Animator* AddPopAnimator(engine::GameObject& element, const std::string& name,
                                 float seconds) {
  auto* animator = element.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = PopController(name, seconds);
  return animator;
}

// The combat pops: the praise words in the order they come, then the fixed ones.
void AddPops(engine::GameObject& canvas, CanvasController& hud) {
  engine::GameObject* pop = AddElement(canvas, "Pop", {0.5f, 0.7f}, {420, 140});
  engine::Image* image = AddImage(*pop, {1.0f, 0.9f, 0.2f, 1.0f});
  image->raycastTarget = false;
  // The pop's clip scales it in and out; at rest it is not seen.
  pop->transform().SetLocalScale(glm::vec3(0.0f));
  hud._textImage = image;
  hud._textAnimation = AddPopAnimator(*pop, "Pop", 0.9f);
  for (const char* word :
       {"Praise_Nice", "Praise_Great", "Praise_Awesome", "Praise_Super", "Praise_Wow"})
    hud._texts.push_back(Sprite(word, {420, 140}));
  hud._dodge = Sprite("Pop_Dodge", {380, 130});
  hud._missed = Sprite("Pop_Missed", {380, 130});
  hud._fatality = Sprite("Pop_Fatality", {520, 160});
}

// The markers' pop overshoots a little and settles.
engine::AnimationCurve MarkerEase() {
  return engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

}  // namespace

CanvasController* AddHeadsUpDisplay() {
  engine::GameObject* canvas = AddCanvas("HUD", 10);
  engine::GameObject* coins = AddElement(*canvas, "Coins", {1, 1}, {220, 80}, {-130, -60});
  engine::GameObject* icon = AddElement(*coins, "CoinIcon", {0, 0.5f}, {64, 64}, {32, 0});
  engine::Image* iconImage = AddImage(*icon, kGold);
  iconImage->sprite = Sprite("Coin", {64, 64});
  iconImage->raycastTarget = false;
  engine::Text* coinLabel =
      AddText(*AddElement(*coins, "CoinLabel", {0.5f, 0.5f}, {140, 80}, {30, 0}), "0", 48);
  engine::Text* levelLabel =
      AddText(*AddElement(*canvas, "LevelLabel", {0.5f, 1}, {300, 80}, {0, -60}), "1", 48);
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

engine::GameObject* AddPickUpBar(CanvasController& hud) {
  engine::GameObject* bar =
      AddElement(hud.gameObject(), "PickUpBar", {0.5f, 1}, {440, 36}, {0, -130});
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
  engine::Image* coinImage = AddImage(*coin, kGold);
  coinImage->sprite = Sprite("Coin", {64, 64});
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
  engine::GameObject* number = AddElement(hud.gameObject(), name, {0.5f, 0.5f}, {200, 80});
  engine::Text* label = AddText(*number, "", 56);
  auto* floating = number->AddComponent<TextFloating>();
  floating->_text = label;
  floating->_animator = AddPopAnimator(*number, name, 0.8f);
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
  return hole->AddComponent<CutOut>();
}

}  // namespace game::scenes
