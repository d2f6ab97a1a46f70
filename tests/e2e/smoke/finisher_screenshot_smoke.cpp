// Finishing-move screenshot smoke test: plays the player's finishing moves in a real
// window (under Xvfb in CI), each after a laboratory visit that gives the player's body that
// animal's part, and checks at instants through the move what a player sees: a frame that is
// not blank, and the loser's head on its shoulders (shown, full size, on the body) until the
// move's blow takes it, and gone after that blow, with a burst showing where it was and the
// headless body going down rather than standing on.
//
//   finisher_screenshot_smoke OUT.png [--all [MOVE]]
//
// Exit status 0 when every check holds. A plain run plays the moves that take the head and two
// that keep it (a timeline move and one played by the fighters' clips); --all plays every move
// (or only MOVE) and writes the versus banner and every instant to OUT-<move>-<ms>.png. The last
// frame goes to OUT.png.

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/sdk/remote_config.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/body/body_getter.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;
using game::BodyType;
using game::MutatedParts;

struct MoveCase {
  const char* name;
  MutatedParts animal;
  BodyType slot;      // where the laboratory put the animal's part
  float headTakenAt;  // scaled seconds into the move at which its blow takes the head; < 0: never
  bool always;        // played on every run; the others only with --all
};

constexpr MoveCase kMoves[] = {
    {"bear", MutatedParts::BEAR, BodyType::ARMS, -1.0f, true},
    {"hulk", MutatedParts::HULK, BodyType::ARMS, -1.0f, false},
    {"kong", MutatedParts::KONG, BodyType::ARMS, -1.0f, false},
    {"kitty", MutatedParts::KITTY, BodyType::HEAD, -1.0f, false},
    {"shark", MutatedParts::SHARK, BodyType::HEAD, 1.25f, true},
    {"zebra", MutatedParts::ZEBRA, BodyType::LEGS, -1.0f, false},
    {"thanos", MutatedParts::THANOS, BodyType::ARMS, 2.5f, true},
    {"kangaroo", MutatedParts::KANGAROO, BodyType::LEGS, -1.0f, false},
    {"spiderman", MutatedParts::SPIDERMAN, BodyType::ARMS, -1.0f, false},
    {"harley", MutatedParts::HARLEY, BodyType::ARMS, -1.0f, false},
    {"marvel", MutatedParts::MARVEL, BodyType::ARMS, -1.0f, false},
    {"ironman", MutatedParts::IRONMAN, BodyType::ARMS, -1.0f, true},
    {"blackpanther", MutatedParts::BLACKPANTHER, BodyType::BODY, -1.0f, false},
};

// The instants looked at, in scaled seconds into the move; the moves last 3.3 s to 6 s.
constexpr float kInstants[] = {0.3f, 0.9f, 1.2f, 1.5f, 2.0f, 2.7f, 3.2f, 4.0f, 5.0f};

const game::BodyGetter* ShownPart(const game::Character& fighter, BodyType type) {
  for (const game::BodyGetter* part :
       fighter.gameObject().GetComponentsInChildren<game::BodyGetter>()) {
    if (part->GetBodyType() != type || !part->gameObject().activeInHierarchy()) continue;
    const auto* renderer = part->gameObject().GetComponent<engine::Renderer>();
    if (renderer != nullptr && !renderer->enabled()) continue;
    return part;
  }
  return nullptr;
}

// The head shows on the body: an active, drawn head part, not shrunk below half of `size` (its
// scale when the move began), near the torso.
bool HeadOnBody(const game::Character& fighter, float size, std::string& why) {
  const game::BodyGetter* head = ShownPart(fighter, BodyType::HEAD);
  const game::BodyGetter* torso = ShownPart(fighter, BodyType::BODY);
  if (head == nullptr) {
    why = "no head shows";
    return false;
  }
  const float scale = fighter.transform().lossyScale().y;
  if (head->transform().lossyScale().y < 0.5f * size) {
    why = "the head has shrunk";
    return false;
  }
  if (torso != nullptr &&
      glm::distance(head->transform().position(), torso->transform().position()) > 1.5f * scale) {
    why = "the head is off the body";
    return false;
  }
  return true;
}

// The fighter's torso stands within about 35 degrees of upright.
bool Upright(const game::Character& fighter) {
  const game::BodyGetter* torso = ShownPart(fighter, BodyType::BODY);
  if (torso == nullptr) return false;
  const glm::vec3 up = torso->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  return up.y > 0.82f;
}

// The loser's head-off burst still shows its particles.
bool HeadOffBurstShows(const game::Character& loser) {
  const engine::Transform* burst = loser.transform().Find("HeadOffFx");
  if (burst == nullptr) return false;
  const auto* p = burst->gameObject().GetComponent<engine::ParticleSystem>();
  return p != nullptr && p->particleCount() > 0;
}

class Session {
 public:
  Session(engine::World& world, engine::backend::Frontend& frontend, game::scenes::GameAssets& a)
      : world_(world), frontend_(frontend), assets_(a) {}

  Frame Step() { return Draw(frontend_, kDelta); }
  [[nodiscard]] engine::backend::Frontend& frontend() const { return frontend_; }

  bool Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      (void)Step();
    }
    return done();
  }

  // A laboratory visit that leaves the animal's part on the player's body, then the fight.
  bool EnterFight(const MoveCase& move) {
    engine::Store().SetInt("level", 2);
    world_.LoadScene(game::scenes::kLaboratoryScene);
    if (!Until([&] { return world_.activeScene().name() == game::scenes::kLaboratoryScene; }, 600))
      return false;
    for (int i = 0; i < 5; ++i) (void)Step();
    const auto& parts = assets_.mutations.table()[static_cast<size_t>(game::Index(move.animal))];
    assets_.playerBody.Slot(move.slot) = parts._Parts[static_cast<size_t>(game::Index(move.slot))];
    if (game::GameController* controller = game::GameController::Instance())
      controller->StartGame();
    (void)Step();
    if (game::StatusSystem* status = game::StatusSystem::Instance()) status->GoToFight();
    return Until([&] { return world_.activeScene().name() == game::scenes::kFightScene; }, 600);
  }

 private:
  engine::World& world_;
  engine::backend::Frontend& frontend_;
  game::scenes::GameAssets& assets_;
};

// OUT.png's name with "-<move>-<when>" before its extension.
std::string ShotName(const std::string& out, const char* move, const std::string& when) {
  return out.substr(0, out.rfind('.')) + "-" + move + "-" + when + ".png";
}

void PlayMove(Session& s, const MoveCase& move, const std::string& out, bool all) {
  const std::string what = std::string("the ") + move.name + " move";
  if (!s.EnterFight(move)) {
    Check(false, what + ": the fight did not open");
    return;
  }
  game::Battle* battle = game::Battle::Instance();
  if (battle == nullptr || battle->_enemy.Get() == nullptr) {
    Check(false, what + ": the fight has no opponent");
    return;
  }
  // The versus banner opens the duel; then the opponent falls to one blow and the tap is taken.
  for (int i = 0; i < 80; ++i) {
    (void)s.Step();
    if (all && i == 20) (void)s.frontend().SaveScreenshot(ShotName(out, move.name, "banner"));
  }
  game::Character& loser = *battle->_enemy;
  loser.ApplyDamage(1.0e6f);
  if (!s.Until([&] { return battle->_TapTap.Get() != nullptr && battle->_TapTap->activeSelf(); },
               60)) {
    Check(false, what + ": the opponent's fall opened no tap phase");
    return;
  }
  const game::BodyGetter* head = ShownPart(loser, BodyType::HEAD);
  Check(head != nullptr, what + ": the loser shows no head before the move");
  if (head == nullptr) return;
  const float headSize = head->transform().lossyScale().y;
  battle->BattleBegin();
  Check(battle->lastMove() == static_cast<int>(move.animal), what + " did not start");
  const float start = engine::Time::time();
  Frame shown;
  for (const float at : kInstants) {
    if (!s.Until([&] { return engine::Time::time() - start >= at; }, 1200)) break;
    if (game::GameController::state != game::GameState::GAMEOVER) break;
    if (battle->isGameEnd()) break;  // the win screen takes over
    shown = s.Step();
    const std::string when = what + " at " + std::to_string(static_cast<int>(at * 1000)) + " ms";
    if (all) {
      char ms[16];
      std::snprintf(ms, sizeof ms, "%04d", static_cast<int>(at * 1000));
      (void)s.frontend().SaveScreenshot(ShotName(out, move.name, ms));
    }
    CheckNotBlank(shown, when.c_str());
    std::string why;
    const bool headOn = HeadOnBody(loser, headSize, why);
    if (move.headTakenAt < 0.0f || at < move.headTakenAt) {
      Check(headOn, when + ": the loser's head is not on: " + why);
    } else {
      Check(!headOn, when + ": the blow left the loser's head on");
      if (at < move.headTakenAt + 0.6f)
        Check(HeadOffBurstShows(loser), when + ": nothing shows where the head went");
      else
        Check(!Upright(loser), when + ": the loser stands on without its head");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "finisher.png";
  const bool all = argc > 2 && std::string(argv[2]) == "--all";
  const std::string only = argc > 3 ? argv[3] : "";
  // The boss level index 2, whose opponent wears a bear's head, with the run switched off
  // remotely, so the banner opens the duel at once.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 2);
  engine::RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", false}}, 0.0);
  BootedGame game;
  engine::World& world = game.world;

  engine::backend::Frontend frontend(world);
  if (!OpenTestWindow(frontend)) return 1;
  Session session(world, frontend, game.assets);
  (void)session.Until([&] { return world.activeScene().buildIndex() != 0; }, 600);
  for (const MoveCase& move : kMoves) {
    if (!only.empty() ? only != move.name : !(all || move.always)) continue;
    PlayMove(session, move, out, all);
    engine::Time::SetTimeScale(1.0f);
  }
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
  if (failures == 0) std::printf("finisher screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
