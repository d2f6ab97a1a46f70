#include "game/lab/introduction.h"

#include "engine/render/material.h"
#include "engine/render/render_tweens.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

constexpr int kTutorialLevel = 0;
constexpr int kPanelLevel = 1;
constexpr int kShelfAgainLevel = 2;
constexpr int kWeaponLevel = 4;

// The colour the glow moves and the reset restores: the part's base colour. The tip sensor's
// highlight works on the main colour ("_Color"), so the two never fight over one value.
constexpr const char* kPartColor = "_BaseColor";
// What the shaders draw for a base colour never set.
constexpr glm::vec4 kUnsetBaseColor{1.0f};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------

void Introduction::Start() {
  _inputManager = InputManager::Instance();
  const int level = GameController::Level();
  if (level == kTutorialLevel) {
    SetActive(clickPotion, true);
    if (engine::ScrollView* scroll = _scroll.Get()) scroll->SetTouchHandling(false);
    SetActive(weapon, false);
    SetActive(stats, false);
    SetActive(go, false);
    ScrollToSlot(0);
  } else if (level == kPanelLevel) {
    SetActive(weapon, false);
    for (const auto& row : statsArm) SetActive(row, false);
    for (const auto& row : statsLEg) SetActive(row, false);
  } else if (level >= kShelfAgainLevel && level <= kWeaponLevel) {
    SetActive(_ad, false);
    SetActive(_free, true);
    SetActive(weapon, false);
  }
}

void Introduction::OnEnable() {
  GameController::ToFightScene.Subscribe([this] { ResetColor(); }, this);
}

void Introduction::OnDisable() {
  GameController::ToFightScene.UnsubscribeAll(this);
}

void Introduction::OnDestroy() {
  for (const BodyType part : {BodyType::HEAD, BodyType::BODY, BodyType::ARMS, BodyType::LEGS})
    StopGlow(PartOf(part));
}

// ---- The lab mutant, the input and the tip sensor ----------------------------------------

void Introduction::SetBodyData(const std::vector<engine::GameObject*>& bodydata) {
  if (bodydata.empty()) return;
  const auto rendererOf = [&](size_t i) -> engine::SkinnedMeshRenderer* {
    if (i >= bodydata.size() || bodydata[i] == nullptr) return nullptr;
    return bodydata[i]->GetComponent<engine::SkinnedMeshRenderer>();
  };
  head = rendererOf(0);
  body = rendererOf(1);
  arm = rendererOf(2);
  leg = rendererOf(3);
}

MutatedParts Introduction::GetMutation() const {
  return potionOrder[static_cast<size_t>(potionIndex)];
}

BodyType Introduction::GetBodyType() const {
  return bodyOrder[static_cast<size_t>(potionIndex)];
}

void Introduction::Next() {
  const int level = GameController::Level();
  if (level == kTutorialLevel) {
    NextTutorial();
  } else if (level == kShelfAgainLevel) {
    // Step 0 is the first filled syringe, 1 the first injection, 2 the second filled syringe.
    if (orderIndex == 1) SetActive(clickPotionAgain, true);
    if (orderIndex == 2) SetActive(clickPotionAgain, false);
  } else if (level == kWeaponLevel) {
    // Step 0 is the first injection; 1 the grant or a second injection, whichever is first.
    if (orderIndex == 0) {
      SetActive(weapon, true);
      SetActive(clickWeapon, true);
    }
    if (orderIndex == 1) SetActive(clickWeapon, false);
  } else {
    return;
  }
  ++orderIndex;
}

void Introduction::NextTutorial() {
  switch (orderIndex) {
    case 0:
      SetActive(clickBody, true);
      SetActive(clickPotion, false);
      Glow(PartOf(bodyOrder[0]));
      break;
    case 1:
      StopGlow(PartOf(bodyOrder[0]));
      SetActive(clickBody, false);
      SetActive(swipe, true);
      potionIndex = 1;
      break;
    case 2:
      if (engine::ScrollView* scroll = _scroll.Get()) scroll->SetTouchHandling(false);
      SetActive(swipe, false);
      SetActive(clickPotion, true);
      ScrollToSlot(1);
      break;
    case 3:
      SetActive(clickBody, true);
      SetActive(clickPotion, false);
      Glow(PartOf(bodyOrder[1]));
      break;
    default:
      SetActive(go, true);
      StopGlow(PartOf(bodyOrder[1]));
      SetActive(clickBody, false);
      SetActive(goFight, true);
      break;
  }
}

// ---- Glow and colours --------------------------------------------------------------------

void Introduction::Glow(engine::SkinnedMeshRenderer* renderer) {
  if (renderer == nullptr) return;
  const std::shared_ptr<engine::Material> material = renderer->material();
  if (material == nullptr) return;
  // Read back unset, the base colour is transparent black; the glow starts from what is drawn.
  if (!material->HasProperty(kPartColor)) material->SetColor(kPartColor, kUnsetBaseColor);
  engine::DOColor(material, kPartColor, _color, duration)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(material.get(), &renderer->gameObject());
}

void Introduction::StopGlow(engine::SkinnedMeshRenderer* renderer) {
  if (renderer == nullptr) return;
  if (const std::shared_ptr<engine::Material> material = renderer->material())
    engine::Tweens::Kill(material.get());
}

void Introduction::ResetColor() {
  for (const BodyType part : {BodyType::ARMS, BodyType::BODY, BodyType::LEGS, BodyType::HEAD}) {
    engine::SkinnedMeshRenderer* renderer = PartOf(part);
    if (renderer == nullptr) continue;
    // A glow still running would tint the part again on its next step.
    StopGlow(renderer);
    if (const std::shared_ptr<engine::Material> material = renderer->material())
      material->SetColor(kPartColor, defaultColor);
  }
}

engine::SkinnedMeshRenderer* Introduction::PartOf(BodyType part) const {
  switch (part) {
    case BodyType::HEAD:
      return head.Get();
    case BodyType::BODY:
      return body.Get();
    case BodyType::ARMS:
      return arm.Get();
    case BodyType::LEGS:
      return leg.Get();
  }
  return nullptr;
}

// ---- Unused by the laboratory's flow -----------------------------------------------------

void Introduction::DisableController() {
  if (InputManager* input = _inputManager.Get()) input->SetType(InputType::NONE);
  if (engine::ScrollView* scroll = _scroll.Get()) scroll->SetTouchHandling(false);
}

void Introduction::MoveToScroll() {
  ScrollToSlot(index);
}

void Introduction::ScrollToSlot(int slot) {
  GlassManager* shelf = _glass.Get();
  engine::ScrollView* scroll = _scroll.Get();
  if (shelf == nullptr || scroll == nullptr) return;
  if (engine::RectTransform* holder = shelf->GetPotion(slot))
    scroll->SelectElement(holder->transform());
}

}  // namespace game
