/*
 * Turns taps on the potion shelf into potion sequences, and moves the laboratory from one input
 * mode to the next. A press records the vial and the kind of tap, and the release acts on that
 * record unless the shelf has moved too far in between. Taking a potion runs Select, which ends in
 * INJECTION; undoing one runs UndoAction, which passes through NONE and ends in SLIDE. Both are
 * coroutines nobody awaits, so each has its own cancellation source, and objects needed after a
 * wait are looked up again through their references.
 */
#include "game/lab/input_manager.h"

#include <cmath>

#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/frame/a.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_controller.h"
#include "game/frame/level_analytics.h"
#include "game/lab/introduction.h"

namespace game {
namespace {
constexpr float kDipSeconds = 0.6f;  // the syringe's dip before it fills, and its rise after
constexpr const char* kInjectionState = "Injection";
constexpr const char* kAimState = "Aim";

// Accepts null, so a tagged object without the expected parent yields no vial and its release does
// nothing.
[[nodiscard]] Poison* PoisonOn(const engine::Transform* t) {
  return t != nullptr ? t->gameObject().GetComponent<Poison>() : nullptr;
}
}  // namespace

InputType InputManager::Type() {
  InputManager* self = Instance();
  return self != nullptr ? self->_type : InputType::NONE;
}

void InputManager::SetType(InputType type) {
  // Undoes what Select locked: taps, shelf dragging and the weapon button. A sequence cancelled
  // midway leaves these locked until SLIDE is set again.
  if (type == InputType::SLIDE) {
    isSelected = false;
    if (engine::ScrollView* shelf = _scroller.Get()) shelf->SetTouchHandling(true);
    WeaponEnabled();
  }
  _type = type;
}

void InputManager::BtnEnabled() {
  if (engine::Button* b = _button.Get()) b->interactable = true;
}

void InputManager::BtnDisabled() {
  if (engine::Button* b = _button.Get()) b->interactable = false;
}

void InputManager::Awake() {
  _camera = engine::Camera::main();
}

void InputManager::Start() {
  SetType(InputType::SLIDE);
}

void InputManager::Update() {
  if (_type != InputType::SLIDE || isSelected) return;
  // Press comes before release, so a tap that begins and ends within one frame still works. The
  // movement check comes last, so a release is judged by the movement seen up to the frame before.
  if (engine::Input::GetMouseButtonDown()) OnPress();
  if (engine::Input::GetMouseButtonUp()) OnRelease();
  DropMovedTap();
}

void InputManager::OnPress() {
  // Clearing the last tap first means that a press on empty space leaves no vial for the release
  // to act on.
  _selected = nullptr;
  isClicked = true;
  rvWatch = buy = undo = potionSelect = false;

  if (engine::Camera* camera = _camera.Get()) {
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    // howerMask's number is the reach; the mask filters nothing.
    const float reach = static_cast<float>(howerMask.value);
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, reach)) {
      engine::GameObject& hitObject = hit.collider()->gameObject();
      const engine::Transform* parent = hitObject.transform().parent();
      Poison* vial = nullptr;
      // The tags are tested before the object's own Poison, and at most one of the four flags ends
      // up set.
      if (hitObject.CompareTag("RVwatch")) {
        rvWatch = true;
        vial = PoisonOn(parent);
      } else if (hitObject.CompareTag("Buy")) {
        buy = true;
        vial = PoisonOn(parent);
      } else if (hitObject.CompareTag("Undo")) {
        undo = true;
        vial = PoisonOn(parent != nullptr ? parent->parent() : nullptr);
      } else if (Poison* own = hitObject.GetComponent<Poison>()) {
        potionSelect = true;
        vial = own;
      }
      _selected = vial;
      _startPositionX = hitObject.transform().position().x;
    }
  }

  // Any press answers the swipe hint, whatever it hit.
  if (engine::GameObject* hint = swipe.Get(); hint != nullptr && hint->activeInHierarchy()) {
    if (Introduction* hints = Introduction::Instance()) hints->Next();
    hint->SetActive(false);
  }
}

void InputManager::OnRelease() {
  isClicked = false;
  Poison* vial = _selected.Get();
  if (vial != nullptr) {
    if (GameController::Level() == 0) {
      // The tutorial: only the potion the hints point at; no purchases, videos or undos.
      Introduction* hints = Introduction::Instance();
      if (potionSelect && hints != nullptr && vial->GetMutation() == hints->GetMutation()) {
        hints->Next();
        StartSelect();
      }
    } else {
      if (rvWatch) {
        vial->WatchRV();
        ScrollTo(*vial, true);
      } else if (buy) {
        vial->Sold();
        ScrollTo(*vial, true);
      } else if (undo) {
        // A vial already taken can be taken again only if it is infinite; a locked one is always
        // refused.
        Undo();
      } else if (potionSelect && (!vial->IsSelected() || vial->IsInfinite()) &&
                 !vial->IsLocked()) {
        StartSelect();
      }
    }
  }
  potionSelect = false;
}

void InputManager::DropMovedTap() {
  if (!isClicked) return;
  const Poison* vial = _selected.Get();
  if (vial == nullptr) return;
  // Magnitudes, not positions: a vial that scrolls from -a to +a stays held.
  const float moved = std::abs(std::abs(_startPositionX) - std::abs(vial->transform().position().x));
  // With offset 0.5, a tap begun at x = 1.0 survives at 1.4 and is dropped at 1.5. Scrolling back
  // does not restore it, because the vial is forgotten.
  if (moved >= offset) _selected = nullptr;
}

void InputManager::PlayInjectFeedback() {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("Inject");
  engine::Haptics::SetFallbackPreset(engine::HapticPreset::LightImpact);
  engine::Haptics::PlayConstant(0.15f, 0.15f, 0.4f);
}

void InputManager::OnDestroy() {
  // The coroutines use this object's members after their waits, so they must not resume once it is
  // gone.
  token.Cancel();
  undoToken.Cancel();
}

void InputManager::StartSelect() {
  // The old sequence is cancelled through its own source before that is replaced; the fresh source
  // keeps this cancel from reaching the new sequence.
  token.Cancel();
  token.Dispose();
  token = engine::CancellationTokenSource();
  Select(token.Token()).Forget();
}

// keepTouch true leaves touch handling as it is; false switches it off, so the shelf cannot be
// dragged during a fill. The element selected is the vial's parent, since the carousel holds
// slots.
void InputManager::ScrollTo(const Poison& vial, bool keepTouch) const {
  engine::ScrollView* shelf = _scroller.Get();
  const engine::Transform* slot = vial.transform().parent();
  if (shelf == nullptr || slot == nullptr) return;
  if (!keepTouch) shelf->SetTouchHandling(false);
  shelf->SelectElement(*slot);
}

engine::Task<> InputManager::Select(engine::CancellationToken ct) {
  // A copy of the reference, so the sequence keeps its own vial even if _selected changes during a
  // wait.
  engine::Ref<Poison> v = _selected;
  Poison* vial = v.Get();
  if (vial == nullptr) co_return;
  // Needs both switches. It lifts the check for a vial already taken, but not the one for a locked
  // vial.
  const bool anyPotion = GameController::Test() && GameController::FullMutant();
  if (!anyPotion && vial->IsSelected() && !vial->IsInfinite()) co_return;
  if (vial->IsLocked()) co_return;

  // Set only after the refusals above, so a refused potion leaves the shelf usable. The mode
  // itself stays SLIDE until the syringe is ready, and this flag is what blocks taps meanwhile.
  isSelected = true;
  WeaponDisabled();
  ScrollTo(*vial, false);
  engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
  if (InjectionController* drag = _injectionController.Get())
    drag->SetMutation(vial->GetMutation(), vial);
  // Levels count from 0 here and from 1 in the analytics, so the tutorial is reported as level 1.
  LevelAnalytics::PotionUsedGA(GameController::Level() + 1,
                               std::string(ToString(vial->GetMutation())));
  Tariur* syringe = _tariur.Get();
  if (syringe != nullptr) syringe->SetColor(vial->GetColor());
  if (engine::Animator* animator = _injection.Get()) {
    animator->SetEnabled(true);
    animator->Play(kInjectionState, 0, 0.0f);
  }

  engine::Delay dip(kDipSeconds, ct);
  co_await dip;

  PlayInjectFeedback();
  // The vial's own Select waits until the dip is over, so a sequence cancelled during the dip
  // never reaches it.
  if (Poison* still = v.Get()) still->Select();
  if (Tariur* body = _tariur.Get()) {
    engine::Task<> fill = body->Sucking(ct, true);
    co_await fill;
  }
  // The fill ends normally when cancelled; a destroyed input must not be touched again.
  ct.ThrowIfCancellationRequested();
  if (engine::Animator* animator = _injection.Get()) animator->Play(kAimState, 0, 0.0f);

  engine::Delay rise(kDipSeconds, ct);
  co_await rise;

  // Switched off before INJECTION begins, so that the animation and the drag do not both move the
  // syringe.
  if (engine::Animator* animator = _injection.Get()) animator->SetEnabled(false);
  SetType(InputType::INJECTION);
  if (GameController::Level() == 2) {
    if (Introduction* hints = Introduction::Instance()) hints->Next();
  }
}

void InputManager::Undo() {
  Poison* vial = _selected.Get();
  if (vial == nullptr || !vial->IsSelected() || vial->IsLocked()) return;
  ScrollTo(*vial, true);
  undoToken.Cancel();
  undoToken.Dispose();
  undoToken = engine::CancellationTokenSource();
  UndoAction(undoToken.Token()).Forget();
}

engine::Task<> InputManager::UndoAction(engine::CancellationToken ct) {
  engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
  BtnDisabled();
  // NONE holds off taps and the drag while the part changes back.
  SetType(InputType::NONE);
  engine::Ref<Poison> v = _selected;
  Poison* vial = v.Get();
  if (vial == nullptr) co_return;
  vial->Deselect();
  const MutatedParts potion = vial->GetMutation();
  if (InjectionController* drag = _injectionController.Get()) {
    // SLIDE returns only after this wait; without a drag there is nothing to wait for and it
    // returns at once.
    engine::Task<> back = drag->UndoMutation(potion, ct);
    co_await back;
  }
  // Fetched again because the drag may have been destroyed during the wait. The sensor is reset
  // before SLIDE allows another potion to be taken.
  if (InjectionController* drag = _injectionController.Get()) drag->DetectorReUse();
  _selected = nullptr;
  SetType(InputType::SLIDE);
  BtnEnabled();
}

void InputManager::WeaponEnabled() {
  SetWeaponInteractable(true);
}

void InputManager::WeaponDisabled() {
  SetWeaponInteractable(false);
}

void InputManager::SetWeaponInteractable(bool on) {
  engine::Button* weapon = _weapon.Get();
  // A hidden weapon button keeps whatever flag it had, so showing it later does not bring it up to
  // date.
  if (weapon == nullptr || !weapon->gameObject().activeInHierarchy()) return;
  weapon->interactable = on;
}

void InputManager::WobblePotionShader() {
  // Time advances even without listeners, so one that joins later enters the wave at its current
  // phase.
  index += engine::Time::deltaTime();
  if (!Wobble.HasListeners()) return;
  // The absolute value folds the sine into bumps between 0 and the amplitude, so with omega 1 the
  // wave repeats about every 3.14 s instead of 6.28 s.
  Wobble.Raise(A::Remap(std::abs(amplitude * std::sin(index * omega)), low, max, low1, max1));
}

}  // namespace game
