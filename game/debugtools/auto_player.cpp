#include "game/debugtools/auto_player.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <limits>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/sdk/ads.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_records.h"
#include "game/debugtools/course_aim.h"
#include "game/debugtools/syringe_aim.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/character_animate.h"
#include "game/fight/fight_controller.h"
#include "game/fight/input_controller.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/injection_detector.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/player.h"
#include "game/lab/poison.h"
#include "game/presentation/cut_out.h"
#include "game/progression/progression_player.h"
#include "game/progression/tournament.h"
#include "game/progression/tournament_battle.h"
#include "game/progression/tournament_controller.h"
#include "game/scenes/scenes.h"

namespace game {
namespace {

using scenes::kFightScene;
using scenes::kLaboratoryScene;
using scenes::kMapScene;

// Parts the player mutates outside the tutorial, in this order; two are enough for the fight.
constexpr std::array<BodyType, 4> kPartOrder{BodyType::BODY, BodyType::ARMS, BodyType::HEAD,
                                             BodyType::LEGS};
constexpr int kPartsForTheFight = 2;
constexpr int kMaxPartTries = 8;        // missed aims on one visit before the player goes to fight
constexpr int kMaxAimMoves = 12;        // drags towards the part before the aim counts as missed
constexpr float kSettleSeconds = 1.0f;  // a scene opens (the shelf glides to its slot)
constexpr float kMorphSeconds = 1.5f;   // the new part finishes morphing in
constexpr int kMaxSwipes = 4;           // shelf swipes on one visit towards a better potion
constexpr float kSwipeSettleSeconds = 0.6f;  // the shelf's snap after a swipe
// A blow strikes until 0.6 of its clip; a dodge keeps the body out of reach until 0.8 of its own.
constexpr float kStrikeEnds = 0.6f;
constexpr float kDodgeEnds = 0.8f;
// Seconds from the press of a blow until a dodge may cut it (half of the longest blow, 0.7 s,
// plus the press and release frames of two taps) with a little to spare.
constexpr float kBlowBeforeDodge = 0.35f + 4.0f / 60.0f + 0.05f;
constexpr float kRetrySeconds = 1.0f;   // between presses of a button that has not acted yet
constexpr float kUnlockSeconds = 2.0f;  // a bought or watched vial plays its unlock
// The map's next-level button.
constexpr const char* kNextLevelButton = "NextLevel";

[[nodiscard]] glm::vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()),
          static_cast<float>(engine::Screen::height())};
}

// Where the finger grabs the syringe: mid-screen, well above the shelf's swipe band.
[[nodiscard]] glm::vec2 GrabPoint() {
  return ScreenSize() * glm::vec2{0.5f, 0.6f};
}

[[nodiscard]] bool OnScreen(const glm::vec2& p) {
  const glm::vec2 size = ScreenSize();
  return p.x > 0.0f && p.y > 0.0f && p.x < size.x && p.y < size.y;
}

[[nodiscard]] bool ScreenPoint(const glm::vec3& world, glm::vec2& out) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  out = {p.x, p.y};
  return p.z > 0.0f && OnScreen(out);
}

// A vial the player may take now: unlocked, bought, not taken, and showing on the shelf.
[[nodiscard]] bool CanTake(const Poison& vial) {
  return !vial.IsLocked() && vial.IsPurchased() && !vial.IsSelected();
}

// What `animal`'s part adds to the star row of `part`; 0 without a frame or a record.
[[nodiscard]] float PartValueOf(MutatedParts animal, BodyType part) {
  const GameController* frame = GameController::Instance();
  if (frame == nullptr || !IsAnimal(animal) || !IsBodyType(part)) return 0.0f;
  const BodyPartsData* record = frame->_MutationsData[static_cast<size_t>(Index(animal))]
                                    ._Parts[static_cast<size_t>(Index(part))]
                                    .Get();
  return record != nullptr ? Player::PartValue(record->bodyType) : 0.0f;
}

[[nodiscard]] int PartsInRecord() {
  const Player* mutant = Player::Instance();
  return mutant != nullptr ? mutant->GetCountPotionUsed() : 0;
}

// Whether a move gated at `gate` would start now: nothing has played yet, or the last move
// has passed the gate.
[[nodiscard]] bool MoveMayStart(const CharacterAnimate& fighter, float gate) {
  const engine::ClipState* last = fighter.state();
  return last == nullptr || last->normalizedTime() == 0.0f || last->normalizedTime() > gate;
}

[[nodiscard]] engine::Input& Finger() {
  return engine::World::Current().Service<engine::Input>();
}

}  // namespace

// ---- Set-up and the frame --------------------------------------------------------------------

AutoPlayer* AutoPlayer::AddTo(engine::World& world) {
  if (world.activeScene().buildIndex() < 0) return nullptr;
  world.Service<engine::Input>();  // before the first frame, so the finger's frames latch in order
  engine::GameObject* object = world.CreateObject("AutoPlayer");
  world.DontDestroyOnLoad(object);
  return object->AddComponent<AutoPlayer>();
}

void AutoPlayer::Update() {
  // A debug aid must never take the game down: a step that fails is given up and the scene's
  // steps start over.
  try {
    StepFrame();
  } catch (const std::exception& e) {
    std::cerr << "auto player: gave up a step: " << e.what() << "\n";
    ++tally_.giveUps;
    Go(Step::Settle);
  }
}

void AutoPlayer::StepFrame() {
  engine::World& world = engine::World::Current();
  const float dt = engine::Time::unscaledDeltaTime();
  if (world.activeScene().buildIndex() != sceneIndex_) {
    sceneIndex_ = world.activeScene().buildIndex();
    OnSceneEntered(world.activeScene().name());
  }
  sceneSeconds_ += dt;
  stepSeconds_ += dt;

  // An advertisement that waits for the player (the window's placeholder) is watched through.
  engine::Ads& ads = engine::Ads::Get();
  if (ads.pendingShow().has_value()) ads.AnswerShow(engine::AdOutcome::Completed);
  // The finger is busy with what it was told last frame.
  if (Finger().scriptPending()) return;

  if (sceneSeconds_ > kSceneLimitSeconds) return LeaveStuckScene();
  if (step_ == Step::Settle) {
    if (stepSeconds_ < kSettleSeconds) return;
    const std::string& scene = world.activeScene().name();
    if (scene == kLaboratoryScene)
      EnterLaboratory();
    else if (scene == kFightScene)
      Go(Step::Fight);
    else if (scene == kMapScene)
      Go(Step::Map);
    else
      Go(Step::Idle);
    return;
  }
  if (step_ == Step::Fight) return StepFight();
  if (step_ == Step::Map) return StepMap();
  if (step_ != Step::Idle) StepLaboratory();
}

void AutoPlayer::OnSceneEntered(const std::string& scene) {
  ++tally_.scenes;
  sceneSeconds_ = 0.0f;
  partTries_ = 0;
  replacing_ = false;
  replaced_ = false;
  swipes_ = 0;
  dodgedMove_ = false;
  opponentMove_ = nullptr;
  opponentAt_ = 0.0f;
  opponentMoving_ = false;
  opponentHealth_ = std::numeric_limits<float>::max();
  tappedPhase_ = false;
  steering_ = false;
  wonFight_ = false;
  countedResult_ = false;
  pressedOffer_ = false;
  pressedWheel_ = false;
  fightLevel_ = -1;
  switchedMode_ = false;
  // A finger still down from the last scene lets go first.
  Finger().ClearScript();
  if (engine::Input::GetMouseButton()) Finger().ScriptRelease(engine::Input::mousePosition());
  if (scene == kFightScene) ++tally_.fights;
  Go(Step::Settle);
}

void AutoPlayer::Go(Step next) {
  step_ = next;
  stepSeconds_ = 0.0f;
  lastPress_ = -kRetrySeconds;
}

bool AutoPlayer::Tap(const char* uiName) {
  return engine::TapUiObject(engine::World::Current(), uiName).has_value();
}

// A scene the player cannot get through: on to the map (from the map, the laboratory).
void AutoPlayer::LeaveStuckScene() {
  ++tally_.giveUps;
  engine::World& world = engine::World::Current();
  sceneSeconds_ = 0.0f;
  const bool onMap = world.activeScene().name() == kMapScene;
  world.LoadScene(onMap ? kLaboratoryScene : kMapScene);
}

// ---- Laboratory ------------------------------------------------------------------------------

void AutoPlayer::StepLaboratory() {
  switch (step_) {
    case Step::ChoosePotion:
      return ChoosePotion();
    case Step::WaitForFill:
      return WaitForFill();
    case Step::Grab:
      return Grab();
    case Step::Aim:
      return Aim();
    case Step::WaitForMorph:
      return WaitForMorph();
    case Step::PressFight:
      return PressFight();
    case Step::SwitchMode:
      return SwitchMode();
    case Step::WatchBracket:
      return WatchBracket();
    default:
      return;
  }
}

// The part to mutate next: the hinted one in the tutorial, else the first free one after the
// parts whose aims missed on this visit.
bool AutoPlayer::NextPart(BodyType& part) const {
  if (GameController::Level() == 0) {
    const Introduction* hints = Introduction::Instance();
    if (hints == nullptr) return false;
    part = hints->GetBodyType();
    return true;
  }
  const Player* mutant = Player::Instance();
  const BodyData* record = mutant != nullptr ? mutant->_body.Get() : nullptr;
  int skip = partTries_;
  for (size_t i = 0; i < kPartOrder.size() * 2; ++i) {
    const BodyType candidate = kPartOrder[i % kPartOrder.size()];
    if (record != nullptr && record->Slot(candidate).Get() != nullptr) continue;
    if (skip-- > 0) continue;
    part = candidate;
    return true;
  }
  return false;
}

void AutoPlayer::ChoosePotion() {
  if (partTries_ > kMaxPartTries) return Go(Step::PressFight);
  if (InputManager::Type() == InputType::INJECTION) return Go(Step::Grab);
  if (InputManager::Type() != InputType::SLIDE) return GiveUpAfter(kStepLimitSeconds);
  const GlassManager* shelf = GlassManager::Instance();
  if (shelf == nullptr) return Go(Step::PressFight);
  if (PartsInRecord() >= kPartsForTheFight) return ChooseReplacement(*shelf);
  if (!NextPart(part_)) return Go(Step::PressFight);
  const bool tutorial = GameController::Level() == 0;
  const Introduction* hints = Introduction::Instance();
  for (const engine::Ref<Poison>& ref : shelf->Glasses()) {
    const Poison* vial = ref.Get();
    if (vial == nullptr || !CanTake(*vial)) continue;
    if (tutorial && hints != nullptr && vial->GetMutation() != hints->GetMutation()) continue;
    glm::vec2 at;
    if (!ScreenPoint(vial->transform().position(), at)) continue;
    Finger().ScriptTap(at);
    return Go(Step::WaitForFill);
  }
  // None to take: unlock one with its price or its video offer, as the player taps them.
  if (stepSeconds_ - lastPress_ >= kUnlockSeconds && TapOffer(*shelf)) {
    lastPress_ = stepSeconds_;
    return;
  }
  // Nothing to take where the shelf stands: after a while the fight button, with what there is.
  GiveUpAfter(kStepLimitSeconds * 2.0f);
}

// Once per visit, with the parts for the fight in place: a potion that is worth more on a
// mutated part than the animal it wears goes onto that part (aimed at the animal part).
void AutoPlayer::ChooseReplacement(const GlassManager& shelf) {
  if (replaced_ || GameController::Level() == 0) return Go(Step::PressFight);
  // The shelf still glides from the last swipe.
  if (swipes_ > 0 && stepSeconds_ - lastPress_ < kSwipeSettleSeconds) return;
  const Player* mutant = Player::Instance();
  const BodyData* record = mutant != nullptr ? mutant->_body.Get() : nullptr;
  if (record == nullptr) return Go(Step::PressFight);
  for (const BodyType part : kPartOrder) {
    const BodyPartsData* worn = record->Slot(part).Get();
    if (worn == nullptr) continue;

    for (const engine::Ref<Poison>& ref : shelf.Glasses()) {
      const Poison* vial = ref.Get();
      if (vial == nullptr || !CanTake(*vial) || vial->GetMutation() == worn->bodyType.animal)
        continue;
      if (PartValueOf(vial->GetMutation(), part) <= Player::PartValue(worn->bodyType)) continue;
      glm::vec2 at;
      if (!ScreenPoint(vial->transform().position(), at)) {
        // Off the shelf's window: swipe the shelf towards it, as a player does, and look again.
        if (swipes_++ < kMaxSwipes && SwipeShelfTowards(vial->transform().position())) return;
        continue;
      }
      part_ = part;
      replacing_ = true;
      replaced_ = true;
      Finger().ScriptTap(at);
      return Go(Step::WaitForFill);
    }
  }
  replaced_ = true;
  Go(Step::PressFight);
}

// A drag along the shelf's row that brings a world point on the shelf nearer the middle.
bool AutoPlayer::SwipeShelfTowards(const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  if (p.z <= 0.0f) return false;
  const glm::vec2 size = ScreenSize();
  const float move = std::clamp(size.x * 0.5f - p.x, -size.x * 0.35f, size.x * 0.35f);
  const glm::vec2 from{size.x * 0.5f - move * 0.5f, p.y};
  Finger().ScriptDrag({from, from + glm::vec2{move, 0.0f}}, 12, true);
  lastPress_ = stepSeconds_;
  return true;
}

// Taps the price of a vial the coins cover, else a video offer; false when none shows.
bool AutoPlayer::TapOffer(const GlassManager& shelf) {
  for (const bool buying : {true, false}) {
    for (const engine::Ref<Poison>& ref : shelf.Glasses()) {
      const Poison* vial = ref.Get();
      if (vial == nullptr || !vial->IsLocked() || vial->IsSelected()) continue;
      if (buying && vial->Cost() > GameController::Coin()) continue;
      const engine::GameObject* offer = buying ? vial->getPurchase.Get() : vial->getButton.Get();
      glm::vec2 at;
      if (offer == nullptr || !offer->activeInHierarchy() ||
          !ScreenPoint(offer->transform().position(), at))
        continue;
      Finger().ScriptTap(at);
      return true;
    }
  }
  return false;
}

void AutoPlayer::GiveUpAfter(float seconds) {
  if (stepSeconds_ <= seconds) return;
  ++tally_.giveUps;
  Go(Step::PressFight);
}

void AutoPlayer::WaitForFill() {
  if (InputManager::Type() == InputType::INJECTION) return Go(Step::Grab);
  // The tap was taken for something else (a hint's step, a scroll): tap again.
  if (stepSeconds_ > kStepLimitSeconds * 0.5f) Go(Step::ChoosePotion);
}

void AutoPlayer::Grab() {
  aimMoves_ = 0;
  finger_ = GrabPoint();
  Finger().ScriptDrag({finger_, finger_}, 2, false);
  Go(Step::Aim);
}

// One drag towards the spot of the part, then a short hold so the tip senses what it is over;
// the release once the tip is on the part.
void AutoPlayer::Aim() {
  InjectionDetector* tip = SyringeTip();
  engine::Collider* target = SyringeTarget(part_);
  if (InputManager::Type() != InputType::INJECTION || tip == nullptr || target == nullptr) {
    Finger().ScriptRelease(finger_);
    return Go(Step::ChoosePotion);
  }
  if (tip->HitObject() == &target->gameObject()) {
    Finger().ScriptRelease(finger_);
    return Go(Step::WaitForMorph);
  }
  if (aimMoves_++ >= kMaxAimMoves) {
    ++partTries_;
    ++tally_.giveUps;
    if (replacing_ || !NextPart(part_)) {
      Finger().ScriptRelease(finger_);
      return Go(Step::PressFight);
    }
    aimMoves_ = 0;
  }
  const glm::vec3 point = tip->transform().position();
  const glm::vec3 aim = SyringeSpotOn(*target, point.z);
  const glm::vec2 move = SyringeFingerMove(point, aim, SyringeSensitivity(), ScreenSize());
  Finger().ScriptDrag({finger_, finger_ + move}, 8, false);
  finger_ += move;
  Finger().ScriptHold(finger_, 3);
}

void AutoPlayer::WaitForMorph() {
  const InputType mode = InputManager::Type();
  if (mode == InputType::INJECTION && stepSeconds_ > kRetrySeconds) {
    // The release was not taken (the tip slid off): aim again.
    ++partTries_;
    return Go(Step::Grab);
  }
  if (mode == InputType::SLIDE && stepSeconds_ > kMorphSeconds) {
    ++tally_.injections;
    partTries_ = 0;
    replacing_ = false;
    return Go(Step::ChoosePotion);
  }
  if (stepSeconds_ > kStepLimitSeconds * 2.0f) {
    ++tally_.giveUps;
    Go(Step::ChoosePotion);
  }
}

// Presses the fight button again while the scene stays; the load follows the transition (and an
// interstitial on some levels).
void AutoPlayer::PressFight() {
  if (stepSeconds_ - lastPress_ < kRetrySeconds * 3.0f) return;
  lastPress_ = stepSeconds_;
  if (!Tap("FightButton")) ++tally_.giveUps;
}

// ---- Tournament ------------------------------------------------------------------------------

// A bracket that shows is watched first: it covers the switch.
void AutoPlayer::EnterLaboratory() {
  if (TournamentController::SavedOn()) return Go(Step::WatchBracket);
  if (tournamentRounds_ > 0 && !switchedMode_) return Go(Step::SwitchMode);
  Go(Step::ChoosePotion);
}

// The switch as a finger presses it; the mode is stored a second later.
void AutoPlayer::SwitchMode() {
  const bool wanted = tournamentRounds_ > 0;
  if (TournamentController::SavedOn() == wanted) {
    switchedMode_ = true;
    return Go(wanted ? Step::WatchBracket : Step::ChoosePotion);
  }
  if (stepSeconds_ - lastPress_ < kRetrySeconds * 3.0f) return;
  lastPress_ = stepSeconds_;
  if (!Tap("TourSwitch")) ++tally_.giveUps;
  if (stepSeconds_ > kStepLimitSeconds) {
    ++tally_.giveUps;
    switchedMode_ = true;
    Go(Step::ChoosePotion);
  }
}

// The bracket runs by itself; the shelf takes taps again once it has hidden.
void AutoPlayer::WatchBracket() {
  const Tournament* bracket = Tournament::Instance();
  const bool shown = bracket != nullptr && bracket->gameObject().activeSelf();
  if (!shown && InputManager::Type() == InputType::SLIDE) {
    const bool wanted = tournamentRounds_ > 0;
    if (TournamentController::SavedOn() != wanted && !switchedMode_) return Go(Step::SwitchMode);
    return Go(Step::ChoosePotion);
  }
  if (stepSeconds_ > kStepLimitSeconds * 2.0f) GiveUpAfter(0.0f);
}

void AutoPlayer::CountTournamentResult() {
  if (!wonFight_ || !TournamentBattle::IsTournament() || tournamentRounds_ <= 0) return;
  ++tally_.tournamentWins;
  --tournamentRounds_;
}

// ---- Fight -----------------------------------------------------------------------------------

void AutoPlayer::StepFight() {
  engine::World& world = engine::World::Current();
  if (const GameController* controller = GameController::Instance())
    fightLevel_ = controller->levelIndex();
  const Battle* battle = Battle::Instance();
  if (battle != nullptr && battle->fatalityStarted() && !countedResult_) {
    countedResult_ = true;
    wonFight_ = battle->winner() == CharacterType::Player;
    ++(wonFight_ ? tally_.wins : tally_.losses);
    CountTournamentResult();
  }
  if (StepWinScreen()) return;

  const bool retry = stepSeconds_ - lastPress_ >= kRetrySeconds;
  if (engine::FindUiObject(world, "LosePanel/Continue") != nullptr) {
    if (retry && Tap("LosePanel/Continue")) lastPress_ = stepSeconds_;
    return;
  }
  if (engine::FindUiObject(world, "TapToStart") != nullptr) {
    if (retry && Tap("TapToStart")) lastPress_ = stepSeconds_;
    return;
  }
  if (SteerTheRun()) return;
  const engine::GameObject* phase = battle != nullptr ? battle->_TapTap.Get() : nullptr;
  if (phase != nullptr && phase->activeInHierarchy()) {
    // One tap anywhere away from the buttons lets the finishing move play.
    if (!tappedPhase_) Finger().ScriptTap(ScreenSize() * glm::vec2{0.5f, 0.55f});
    tappedPhase_ = true;
    return;
  }
  if (engine::FindUiObject(world, "Controls/Punch") == nullptr || battle == nullptr) return;
  Duel(*battle);
}

// The duel as a good player fights it. A punch or kick of the opponent that winds up is dodged.
// Its choices come on a rhythm (one every `attackTimeDelay` seconds), so a blow of the player's
// own is thrown only when it has played far enough to be cut by a dodge before the opponent's
// next choice; never into the opponent's dodge, where it would miss. The limb with the better
// damage range strikes. During the fever the combo plays by itself.
void AutoPlayer::Duel(const Battle& battle) {
  const Character* self = battle._player.Get();
  const Character* enemy = battle._enemy.Get();
  const CharacterAnimate* mine = self != nullptr ? self->GetAnimate() : nullptr;
  const CharacterAnimate* theirs = enemy != nullptr ? enemy->GetAnimate() : nullptr;
  if (mine == nullptr || theirs == nullptr || battle.hasFever() || !GameController::isPlaying())
    return;
  const engine::ClipState* their = theirs->state();
  // A move that has faded out reads 0, like one that has just begun: only a playing one counts.
  const bool moving = their != nullptr && their->isPlaying();
  if (their != opponentMove_.Get() ||
      (moving && (!opponentMoving_ || their->normalizedTime() < opponentAt_)))
    dodgedMove_ = false;  // a new move of the opponent
  opponentMoving_ = moving;
  // A long duel is not a stuck scene: the scene's clock starts again with every blow that lands.
  if (enemy->CurrentHealth() < opponentHealth_) sceneSeconds_ = 0.0f;
  opponentHealth_ = enemy->CurrentHealth();
  opponentMove_ = theirs->state();
  opponentAt_ = their != nullptr ? their->normalizedTime() : 0.0f;

  const bool theyDodge = moving && their->clip() == theirs->_Dodge;
  const bool theyStrike = moving && !theyDodge && opponentAt_ < kStrikeEnds;
  if (theyStrike) {
    // Dodged or not, a blow of the player's own would meet theirs: it waits until theirs is over.
    if (dodgedMove_ || !MoveMayStart(*mine, CharacterAnimate::kDodgeGate)) return;
    if (Tap("Controls/Dodge")) {
      dodgedMove_ = true;
      ++tally_.dodges;
    }
    return;
  }
  if (theyDodge && opponentAt_ < kDodgeEnds) return;
  if (!MoveMayStart(*mine, CharacterAnimate::kBlowGate)) return;
  const FightController* chooser = enemy->_fight.Get();
  if (chooser != nullptr && chooser->enabled() &&
      chooser->attackTimeDelay - chooser->time() < kBlowBeforeDodge)
    return;
  const bool kick = self->damageLeg.y > self->damageHand.y;
  (void)Tap(kick ? "Controls/Kick" : "Controls/Punch");
}

// The win screen, as a player takes it: on the offer the video on even levels and the decline on
// odd ones; on the wheel its video once, and the plain reward when that is offered instead.
bool AutoPlayer::StepWinScreen() {
  engine::World& world = engine::World::Current();
  if (engine::FindUiObject(world, "WinScreen") == nullptr) return false;
  if (stepSeconds_ - lastPress_ < kRetrySeconds) return true;
  const bool takeOffer = fightLevel_ % 2 == 0;
  const char* press = nullptr;
  if (engine::FindUiObject(world, "TakeReward") != nullptr)
    press = "TakeReward";
  else if (engine::FindUiObject(world, "WheelVideo") != nullptr && !pressedWheel_)
    press = "WheelVideo";
  else if (takeOffer && !pressedOffer_ && engine::FindUiObject(world, "GetUnlock") != nullptr)
    press = "GetUnlock";
  else if (engine::FindUiObject(world, "DeclineUnlock") != nullptr)
    press = "DeclineUnlock";
  if (press == nullptr || !Tap(press)) return true;
  lastPress_ = stepSeconds_;
  if (press == std::string("WheelVideo")) pressedWheel_ = true;
  if (press == std::string("GetUnlock")) pressedOffer_ = true;
  return true;
}

// The runner course: one finger held on the steering pad, pushed toward the next good pick-up
// and around the bad ones; it lets go when the run ends. Whether the run is still on.
bool AutoPlayer::SteerTheRun() {
  const InputController* steering = RunningCourse();
  if (steering == nullptr) {
    if (steering_) Finger().ScriptRelease(finger_);
    steering_ = false;
    return false;
  }
  const float push = CoursePush(*steering, CourseAimLane(*steering));
  const glm::vec2 at = CourseFinger(ScreenSize(), push);
  if (steering_) {
    Finger().ScriptHold(at, 1);
  } else {
    Finger().ScriptDrag({CourseFingerPress(ScreenSize()), at}, 1, false);
    steering_ = true;
  }
  finger_ = at;
  return true;
}

// ---- Map -------------------------------------------------------------------------------------

void AutoPlayer::StepMap() {
  // The token walks to the next level's point first; the button ignores presses until then.
  const ProgressionPlayer* token = engine::FindFirstObjectByType<ProgressionPlayer>();
  if (token != nullptr && (token->walking() || !token->started())) return;
  if (stepSeconds_ - lastPress_ < kRetrySeconds * 2.0f) return;
  lastPress_ = stepSeconds_;
  (void)Tap(kNextLevelButton);
}

}  // namespace game
