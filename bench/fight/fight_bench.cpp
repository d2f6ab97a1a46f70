// The duel's frame cost while both fighters fight: the whole headless frame (input, the
// fighters' clip players and their blow events, the hitboxes' casts and the hit reactions, the
// opponent's chooser, the health and fever bars' tweens, the interface), measured per frame.
//
//   build/release/bench/bench_fight
//
// The duel is reached as a player reaches it: the boot scene, the laboratory of the tutorial
// level (which starts its duel without a run) with a bear's arms in the player's record, the
// laboratory's fight step, then the versus banner. In the measured frames the player presses
// punch and kick in turn at a steady cadence while the opponent's chooser acts on its own.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/fight/attack.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/character_animate.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"

namespace {

using game::BodyType;
using game::MutatedParts;

// The tutorial level: its duel starts as soon as the fight scene does.
constexpr int kLevel = 0;
// A press every half second, punch and kick in turn: each blow has played past its gate when
// the next comes, so every press throws one.
constexpr int kPressEvery = 30;
// The versus banner, which shows as the duel starts and opens it a second later.
constexpr const char* kBanner = "Versus/FightBanner";
// Far more health than the measured frames' few hundred blows can take, so neither fighter falls
// and the duel never reaches its finishing phase (small enough for the float health to keep
// counting single points).
constexpr int kEndlessHealth = 1'000'000;

// One duel at the tutorial level, open and running, with both fighters made endless.
struct RunningDuel {
  RunningDuel() : h({{"level", kLevel}}) {
    game::GameController::state = game::GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
    game::scenes::RegisterScenes(h.world(), assets);
    ready = Reach();
  }
  ~RunningDuel() { engine::Time::SetTimeScale(1.0f); }
  RunningDuel(const RunningDuel&) = delete;
  RunningDuel& operator=(const RunningDuel&) = delete;

  bool Reach() {
    h.Load(0);
    if (!h.FramesUntil([&] { return h.world().activeScene().buildIndex() != 0; }, 600))
      return false;
    if (h.activeSceneName() != game::scenes::kLaboratoryScene)
      h.Load(game::scenes::kLaboratoryScene);
    h.Seconds(1.0f);  // the shelf glides to its slot
    // The parts a bear's vial leaves on the arms, as the laboratory's morph writes them.
    const auto& bear =
        assets.mutations.table()[static_cast<size_t>(game::Index(MutatedParts::BEAR))];
    assets.playerBody.Slot(BodyType::ARMS) =
        bear._Parts[static_cast<size_t>(game::Index(BodyType::ARMS))];
    game::GameController* controller = game::GameController::Instance();
    game::StatusSystem* status = game::StatusSystem::Instance();
    if (controller == nullptr || status == nullptr) return false;
    controller->StartGame();
    h.Frame();
    status->GoToFight();
    if (!h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kFightScene; }, 300))
      return false;
    h.Frame();
    // The play state is already PLAYING from the laboratory, so it cannot tell that the duel
    // opened: the versus banner can. It shows when the duel starts (at once on this level) and
    // hides a second later, as it opens the duel; then the fighters take their stance.
    engine::World& w = h.world();
    if (!h.FramesUntil([&] { return engine::FindUiObject(w, kBanner) != nullptr; }, 300))
      return false;
    if (!h.FramesUntil([&] { return engine::FindUiObject(w, kBanner) == nullptr; }, 300))
      return false;
    h.Seconds(1.2f);
    battle = game::Battle::Instance();
    if (battle == nullptr || battle->_player.Get() == nullptr || battle->_enemy.Get() == nullptr)
      return false;
    player = battle->_player.Get();
    enemy = battle->_enemy.Get();
    // Both fighters made endless through their public health, once the duel has set them up.
    player->AddHealth(kEndlessHealth);
    enemy->AddHealth(kEndlessHealth);
    return game::GameController::isPlaying() && !player->isLose && !enemy->isLose &&
           Clips(*player) != nullptr && Clips(*enemy) != nullptr;
  }

  [[nodiscard]] static const engine::ClipPlayer* Clips(const game::Character& c) {
    const game::CharacterAnimate* animate = c.GetAnimate();
    return animate != nullptr ? animate->clipPlayer() : nullptr;
  }

  [[nodiscard]] bool Dueling() const {
    return game::GameController::isPlaying() && !battle->fatalityStarted() && !player->isLose &&
           !enemy->isLose;
  }

  game::scenes::GameAssets assets;
  engine::testing::Harness h;
  game::Battle* battle = nullptr;
  game::Character* player = nullptr;
  game::Character* enemy = nullptr;
  bool ready = false;
};

// Whether a fighter's clips moved on in the last frame: a new current state or a new time. A
// blow played again from its start on the frame after the same blow's first frame reads the
// same state and time, so a frame now and then may look still; the check allows for that.
class ClipWatch {
 public:
  explicit ClipWatch(const game::Character& c) : c_(c) { Moved(); }
  bool Moved() {
    const engine::ClipPlayer* clips = RunningDuel::Clips(c_);
    const engine::ClipState* s = clips != nullptr ? clips->currentState() : nullptr;
    const float t = s != nullptr ? s->normalizedTime() : -1.0f;
    const bool moved = s != nullptr && (s != state_ || t != time_);
    state_ = s;
    time_ = t;
    return moved;
  }

 private:
  const game::Character& c_;
  const engine::ClipState* state_ = nullptr;
  float time_ = -1.0f;
};

// Counts the blows that took health from a fighter.
class HealthWatch {
 public:
  explicit HealthWatch(const game::Character& c) : c_(c), last_(c.CurrentHealth()) {}
  void Frame() {
    const float now = c_.CurrentHealth();
    if (now < last_) ++blows;
    last_ = now;
  }
  int blows = 0;

 private:
  const game::Character& c_;
  float last_;
};

// Whether any fighter's hitbox was switched on by a blow in the last frame.
class HitboxWatch {
 public:
  explicit HitboxWatch(engine::World& world) {
    for (game::Attack* a : world.FindObjectsByType<game::Attack>(true)) hitboxes_.emplace_back(a);
  }
  [[nodiscard]] bool AnyOn() const {
    for (const engine::Ref<game::Attack>& a : hitboxes_)
      if (a.Get() != nullptr && a->gameObject().activeInHierarchy()) return true;
    return false;
  }

 private:
  std::vector<engine::Ref<game::Attack>> hitboxes_;
};

// The measured frames, with the player's presses scripted outside the timing (the button look-up
// by name is the test player's, not the game's). `betweenFrames` runs untimed after each frame.
template <class Between>
void MeasureDuel(benchmark::State& state, RunningDuel& duel, Between betweenFrames) {
  engine::World& world = duel.h.world();
  ClipWatch playerClips(*duel.player);
  ClipWatch enemyClips(*duel.enemy);
  HealthWatch enemyHurt(*duel.enemy);
  HealthWatch playerHurt(*duel.player);
  const HitboxWatch hitboxes(world);
  int frame = 0;
  int pressed = 0;
  int dueling = 0;
  int playerMoved = 0;
  int enemyMoved = 0;
  int fever = 0;
  int striking = 0;
  for (auto _ : state) {
    if (frame % kPressEvery == 0) {
      state.PauseTiming();
      const char* button = (frame / kPressEvery) % 2 == 0 ? "Punch" : "Kick";
      if (engine::TapUiObject(world, button).has_value()) ++pressed;
      state.ResumeTiming();
    }
    duel.h.Frame();
    ++frame;
    if (duel.Dueling()) ++dueling;
    if (playerClips.Moved()) ++playerMoved;
    if (enemyClips.Moved()) ++enemyMoved;
    if (duel.battle->hasFever()) ++fever;
    if (hitboxes.AnyOn()) ++striking;
    enemyHurt.Frame();
    playerHurt.Frame();
    betweenFrames(state);
  }
  const double frames = static_cast<double>(frame);
  state.counters["framesPerIter"] = frames / static_cast<double>(state.iterations());
  state.counters["presses"] = pressed;
  state.counters["playerBlows"] = enemyHurt.blows;  // blows that took the opponent's health
  state.counters["enemyBlows"] = playerHurt.blows;  // blows that took the player's health
  state.counters["hitboxShare"] = static_cast<double>(striking) / frames;
  state.counters["feverShare"] = static_cast<double>(fever) / frames;
  state.counters["playerAnim"] = static_cast<double>(playerMoved) / frames;
  state.counters["enemyAnim"] = static_cast<double>(enemyMoved) / frames;
  if (dueling != frame) {
    state.SkipWithError("the duel was not running in every measured frame");
  } else if (playerMoved < frame * 99 / 100 || enemyMoved < frame * 99 / 100) {
    state.SkipWithError("a fighter's clips stood still in a measured frame");
  } else if (enemyHurt.blows == 0 || playerHurt.blows == 0) {
    state.SkipWithError("a fighter never landed a blow");
  }
}

void BM_DuelFrameWithBothFightersFighting(benchmark::State& state) {
  RunningDuel duel;
  if (!duel.ready) {
    state.SkipWithError("the setup never reached the duel");
    return;
  }
  MeasureDuel(state, duel, [](benchmark::State&) {});
}
BENCHMARK(BM_DuelFrameWithBothFightersFighting)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5);

// The same duel with the fever combo running most of the time: whenever the gauge is empty it
// is filled, untimed, as five landed blows fill it, so the combo starts half a second later (the
// gauge's fill) and runs its blows and effects to its end, and then again.
void BM_DuelFrameWithTheFeverCombo(benchmark::State& state) {
  RunningDuel duel;
  if (!duel.ready) {
    state.SkipWithError("the setup never reached the duel");
    return;
  }
  game::Battle& battle = *duel.battle;
  MeasureDuel(state, duel, [&battle](benchmark::State& s) {
    if (battle.hasFever() || battle.currentProgress() >= 1.0f || battle.progressAdd <= 0.0f) return;
    s.PauseTiming();
    while (battle.currentProgress() < 1.0f) battle.AddProgress();
    s.ResumeTiming();
  });
}
BENCHMARK(BM_DuelFrameWithTheFeverCombo)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
