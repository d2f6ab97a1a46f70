/*
 * Builds the laboratory's mutant body and runs the two timed changes on it, an injection and its
 * undo. Awake() makes the body and lists its human parts, and Start() relies on that list when it
 * hands them to the hints. Morphing() and UndoMutation() are coroutines whose waits can overlap,
 * so they meet through shared state: per body part, what is shown, which vial was used and which
 * record is pending; per animal, its animation and the body part it went to. The star rows and the
 * fight button follow the record's slots.
 */
#include "game/lab/player.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "game/frame/game_controller.h"
#include "game/frame/level_analytics.h"
#include "game/frame/on_launch.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/status_system.h"

namespace game {
namespace {
constexpr const char* kBaseColor = "_BaseColor";

[[nodiscard]] size_t Slot(BodyType type) {
  return static_cast<size_t>(Index(type));
}
[[nodiscard]] size_t Slot(MutatedParts animal) {
  return static_cast<size_t>(Index(animal));
}
// The animal's collection-book level, 0 when never saved.
[[nodiscard]] int BookLevel(MutatedParts animal) {
  return saved::ReadInt(engine::Store(), saved::PokeKey(ToString(animal)), 0,
                        {0, saved::kMaxBookLevel});
}
}  // namespace

void Player::Awake() {
  OnLaunch* holder = OnLaunch::Instance();
  const engine::GameObject* bodyTemplate = holder != nullptr ? holder->GetChararacter() : nullptr;
  if (bodyTemplate == nullptr) return;
  const engine::GameObject* at = startPosition.Get();
  const glm::vec3 position = at != nullptr ? at->transform().position() : glm::vec3(0.0f);
  const glm::quat rotation = at != nullptr ? at->transform().rotation() : glm::quat(1, 0, 0, 0);
  engine::GameObject* body =
      engine::World::Current().Instantiate(*bodyTemplate, position, rotation);
  _bodyDataController = body->GetComponent<BodyDataController>();
  if (BodyDataController* controller = _bodyDataController.Get()) {
    for (const engine::Ref<engine::GameObject>& part : controller->_bodyParts) {
      engine::GameObject* o = part.Get();
      // A missing part is stored as null instead of being skipped, because humanPart() finds an
      // entry by its BodyType index and a gap would shift the parts after it.
      _bodyParts.emplace_back(o != nullptr ? o->GetComponent<BodyPartAnimate>() : nullptr);
    }
  }
}

void Player::Start() {
  _game = GameController::Instance();
  _glasses = InputManager::Instance();
  _manager = GlassManager::Instance();
  _statusSystem = StatusSystem::Instance();
  if (Introduction* hints = Introduction::Instance()) {
    std::vector<engine::GameObject*> humans;
    for (const engine::Ref<BodyPartAnimate>& part : _bodyParts)
      humans.push_back(part.Get() != nullptr ? &part->gameObject() : nullptr);
    if (!humans.empty()) hints->SetBodyData(humans);
  }
  if (BodyData* record = _body.Get()) {
    // The record outlives this object, so slots still filled from before are cleared here;
    // GetCountPotionUsed() would otherwise count them towards the fight button.
    for (BodyType type : kBodyTypes) record->Slot(type) = nullptr;
  }
}

int Player::GetCountPotionUsed() const {
  const BodyData* record = _body.Get();
  if (record == nullptr) return 0;
  int used = 0;
  for (BodyType type : kBodyTypes)
    if (record->Slot(type).Get() != nullptr) ++used;
  return used;
}

void Player::AddMutated(BodyAnimator animator, MutatedParts mutatedParts) {
  _mutations[mutatedParts] = std::move(animator);
}

BodyPartAnimate* Player::lastAnimator(BodyType part) const {
  return IsBodyType(part) ? lastAnimators[Slot(part)].Get() : nullptr;
}

Poison* Player::lastPoison(BodyType part) const {
  return IsBodyType(part) ? lastPoisons[Slot(part)].Get() : nullptr;
}

// Arms and legs gain their halves in turn, so each book level adds 0.5 across the two rows: level
// 1 gives arms 0.5 and legs 0, level 2 gives 0.5 and 0.5, level 3 gives 1.0 and 0.5, level 4 gives
// 1.0 and 1.0.
float Player::ArmBonus(MutatedParts animal) {
  const int level = BookLevel(animal);
  if (level == 1 || level == 2) return 0.5f;
  if (level == 3 || level == 4) return 1.0f;
  return 0.0f;
}

float Player::LegBonus(MutatedParts animal) {
  const int level = BookLevel(animal);
  if (level == 2 || level == 3) return 0.5f;
  if (level == 4) return 1.0f;
  return 0.0f;
}

// For example, an arm part with damage 2.0 whose animal has book level 3 is worth 2.0 + 1.0 = 3.0,
// while a head part gives its plain health.
float Player::PartValue(const PartsData& part) {
  switch (part.type) {
    case BodyType::HEAD:
    case BodyType::BODY:
      break;
    case BodyType::ARMS:
      return part.damage + ArmBonus(part.animal);
    case BodyType::LEGS:
      return part.damage + LegBonus(part.animal);
  }
  return part.health;
}

void Player::ShowStars(const PartsData& part, bool add) const {
  StatusSystem* panel = _statusSystem.Get();
  if (panel == nullptr) return;
  switch (part.type) {
    case BodyType::HEAD:
    case BodyType::BODY:
      if (add) {
        panel->IncrementHealth(part.health, part.type);
      } else {
        panel->DecreaseHealth(part.health, part.type);
      }
      return;
    case BodyType::ARMS:
    case BodyType::LEGS: {
      const float value = PartValue(part);
      const StatusType row =
          part.type == BodyType::ARMS ? StatusType::ARM_STRENGTH : StatusType::LEG_STRENGTH;
      if (add) {
        panel->Increment(value, row);
      } else {
        panel->Decrease(value, row);
      }
      return;
    }
  }
}

void Player::RefreshFightButton() const {
  GlassManager* shelf = _manager.Get();
  if (shelf == nullptr) return;
  // Counts filled slots, so this has to run after a slot is written or emptied: an undo that takes
  // the count from 2 to 1 hides the button again.
  if (GetCountPotionUsed() >= 2) {
    shelf->ShowButton();
  } else {
    shelf->HideButton();
  }
}

BodyPartAnimate* Player::humanPart(BodyType part) const {
  return Slot(part) < _bodyParts.size() ? _bodyParts[Slot(part)].Get() : nullptr;
}

float Player::WaitFor(BodyType part) const {
  switch (part) {
    case BodyType::HEAD:
      return headDuration;
    case BodyType::BODY:
      return chestDuration;
    case BodyType::ARMS:
      return armsDuration;
    case BodyType::LEGS:
      break;
  }
  return legsDuration;
}

// Neither index is range-checked here; Morphing() rejects an invalid animal or body part before it
// gets this far.
BodyPartsData* Player::RecordOf(MutatedParts mutated, BodyType part) const {
  const GameController* frame = _game.Get();
  return frame != nullptr ? frame->_MutationsData[Slot(mutated)]._Parts[Slot(part)].Get() : nullptr;
}

engine::Task<> Player::Morphing(BodyType part, MutatedParts mutated, Poison* poison,
                                engine::CancellationToken token) {
  // The vial is held as a Ref and looked up again after the waits, since the raw pointer may no
  // longer be valid by then.
  const engine::Ref<Poison> vial = poison;
  // Checked before the input is disabled, so a rejected call leaves the buttons as they were.
  if (!IsBodyType(part) || !IsAnimal(mutated)) co_return;
  InputManager* input = _glasses.Get();
  if (input != nullptr) input->BtnDisabled();

  BodyDataController* body = _bodyDataController.Get();
  engine::Ref<BodyPartAnimate> anim =
      body != nullptr ? body->GetBodyAnimation(mutated, part) : nullptr;
  // Clear the body part. The same animal part injected again is not hidden: its morph replays.
  engine::Ref<BodyPartAnimate>& last = lastAnimators[Slot(part)];
  // Generation 0 marks an entry that holds no part yet, so the human part is what is showing and
  // must go. After an undo the entry holds the human part itself, and the other branch hides it.
  if (last.id().generation == 0) {
    if (BodyPartAnimate* human = humanPart(part)) human->Hide();
  } else if (last != anim) {
    if (BodyPartAnimate* old = last.Get()) old->Hide();
  }
  last = nullptr;
  if (Poison* old = lastPoisons[Slot(part)].Get()) old->Deselect();

  const int level = GameController::Level();
  if (level == 0 || level == 2 || level == 4) {
    if (Introduction* hints = Introduction::Instance()) hints->Next();
  }

  LevelAnalytics::BodyPartsUsedGA(std::string(ToString(part)));

  engine::Delay partWait(WaitFor(part), token);
  co_await partWait;

  // The object is activated and reset before Show(), so the morph starts from its reset state on
  // an active object.
  if (BodyPartAnimate* shown = anim.Get()) {
    shown->gameObject().SetActive(true);
    shown->SetReset();
    shown->Show();
  }
  WeaponHide.Raise();

  // UndoMutation() takes an entry here as the sign that the animal was injected, so a missing part
  // leaves it alone.
  if (anim.Get() != nullptr) _MutationAnimators[Slot(mutated)] = anim;
  lastAnimators[Slot(part)] = anim;
  // An undo is told only the animal; this is how it finds the body part to restore.
  _BodyTypeData[Slot(mutated)] = part;
  lastPoisons[Slot(part)] = vial;
  std::optional<MutatedParts>& pending = pendingRecords[Slot(part)];
  pending = mutated;
  // An undo of this animal during the waits below has already put the human part back; the
  // caller of that undo gives the shelf and the buttons back.
  const auto undone = [&pending, mutated] { return pending != mutated; };

  // With the default durations the part shows at 0.3 s, the undo button at 0.5 s and the record is
  // written at 0.7 s. An undo begun at 0.35 s finishes at 0.65 s and stops the morph; one begun at
  // 0.5 s finishes at 0.8 s and removes a record already written.
  engine::Delay undoWait(kUndoButtonWait, token);
  co_await undoWait;
  // WeaponHide has already been raised, so the weapon must be brought back before leaving early.
  if (undone()) {
    WeaponShow.Raise();
    co_return;
  }
  if (Poison* shown = vial.Get(); shown != nullptr && !shown->IsInfinite()) shown->UndoButton();
  engine::Delay weaponWait(kWeaponBackWait, token);
  co_await weaponWait;
  WeaponShow.Raise();
  if (undone()) co_return;
  pending.reset();

  BodyPartsData* record = RecordOf(mutated, part);
  BodyData* bodyRecord = _body.Get();
  if (bodyRecord != nullptr && record != nullptr) bodyRecord->Slot(record->bodyType.type) = record;
  if (record != nullptr) ShowStars(record->bodyType, true);

  RefreshFightButton();
  if (InjectionController* syringe = _injectionController.Get()) syringe->ReUse();
  if (InputManager* again = _glasses.Get()) again->BtnEnabled();
}

engine::Task<> Player::UndoMutation(MutatedParts getMutation, engine::CancellationToken token) {
  if (!IsAnimal(getMutation)) co_return;
  BodyPartAnimate* anim = _MutationAnimators[Slot(getMutation)].Get();
  if (anim == nullptr) co_return;
  anim->Hide();

  const engine::Ref<Player> self(this);
  bool cancelled = false;
  // The wait is legsDuration whichever body part is being undone.
  engine::Delay wait(legsDuration, token);
  try {
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    cancelled = true;
  }
  // A cancelled undo (a newer undo overtook it) still ends in one state: the animal part is
  // already on its way out, so the human part comes back and the slot is emptied at once.
  if (self.Get() != nullptr) FinishUndo(getMutation);
  // Rethrown only after the clean-up, so the awaiting caller still learns of the cancellation.
  if (cancelled) throw engine::OperationCanceled();
}

void Player::FinishUndo(MutatedParts getMutation) {
  const BodyType slot = _BodyTypeData[Slot(getMutation)];
  // Only this animal's own pending entry is cleared; another animal's morph on the same part
  // carries on to its record.
  if (pendingRecords[Slot(slot)] == getMutation) pendingRecords[Slot(slot)].reset();
  BodyPartAnimate* human = humanPart(slot);
  if (human != nullptr) {
    human->Show();
    if (auto* renderer = human->gameObject().GetComponent<engine::Renderer>()) {
      if (std::shared_ptr<engine::Material> own = renderer->material())
        own->SetColor(kBaseColor, defaultColor);
    }
  }

  // Taken away exactly as the injection added it. An undo that overtook the injection's record
  // (the slot is still empty) has nothing to take away.
  if (BodyData* record = _body.Get()) {
    // The stars are read from the held record, so this must come before the slot is emptied below.
    if (const BodyPartsData* held = record->Slot(slot).Get()) ShowStars(held->bodyType, false);
  }

  lastAnimators[Slot(slot)] = human;
  if (BodyData* record = _body.Get()) record->Slot(slot) = nullptr;
  lastPoisons[Slot(slot)] = nullptr;
  RefreshFightButton();
}

}  // namespace game
