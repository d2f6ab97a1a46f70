// Fight screenshot smoke test: opens the duel of a level in a real window (under Xvfb in CI),
// writes its frame as a PNG the way --screenshot does, and checks what a player sees: a picture
// that is not blank, two fighters whose faces point at each other on the screen, the bars and
// their words clear of one another, and the lose panel's words clear of each other and shown;
// then the won duel's victory moment (its word shown clear of the bars, the camera closed in on
// the winner, all before the result) and the transition that follows a win closing to a fully
// covered screen.
//
//   fight_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_getter.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/victory_moment.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/presentation/cut_out.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

// Where a shown interface element covers the screen; null when it does not show.
bool UiBox(engine::World& w, const std::string& name, Rect& box) {
  engine::GameObject* element = engine::FindUiObject(w, name);
  if (element == nullptr) return false;
  const auto* rect = element->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  for (const glm::vec3& corner : rect->GetWorldCorners()) box.Add(glm::vec2(corner));
  return true;
}

// The head of a fighter as it shows: its centre and where its face points, on the screen.
bool HeadOnScreen(const game::Character& fighter, glm::vec2& at, glm::vec2& facing) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  for (const game::BodyGetter* part :
       fighter.gameObject().GetComponentsInChildren<game::BodyGetter>()) {
    if (part->GetBodyType() != game::BodyType::HEAD || !part->gameObject().activeInHierarchy())
      continue;
    const glm::vec3 centre = part->transform().position();
    // The part meshes are modelled looking down their own -z.
    const glm::vec3 nose = centre + part->transform().rotation() * glm::vec3(0.0f, 0.0f, -0.3f);
    at = glm::vec2(camera->WorldToScreenPoint(centre));
    facing = glm::vec2(camera->WorldToScreenPoint(nose)) - at;
    return true;
  }
  return false;
}

void CheckFacesPointAtEachOther() {
  game::Battle* battle = game::Battle::Instance();
  if (battle == nullptr || battle->_player.Get() == nullptr || battle->_enemy.Get() == nullptr) {
    Check(false, "the duel has no two fighters");
    return;
  }
  glm::vec2 playerAt, playerFace, enemyAt, enemyFace;
  const bool shown = HeadOnScreen(*battle->_player, playerAt, playerFace) &&
                     HeadOnScreen(*battle->_enemy, enemyAt, enemyFace);
  Check(shown, "a fighter shows no head");
  if (!shown) return;
  std::printf("heads at (%.0f, %.0f) and (%.0f, %.0f)\n", playerAt.x, playerAt.y, enemyAt.x,
              enemyAt.y);
  Check(glm::dot(playerFace, enemyAt - playerAt) > 0.0f,
        "the player's face points away from the opponent");
  Check(glm::dot(enemyFace, playerAt - enemyAt) > 0.0f,
        "the opponent's face points away from the player");
}

// None of the named elements (those that show) covers another.
void CheckApart(engine::World& w, const std::vector<std::string>& names, const char* where) {
  std::vector<std::pair<std::string, Rect>> shown;
  for (const std::string& name : names) {
    Rect box;
    if (UiBox(w, name, box)) shown.emplace_back(name, box);
  }
  Check(!shown.empty(), std::string("nothing of ") + where + " shows");
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      Check(!shown[i].second.Overlaps(shown[j].second),
            shown[i].first + " covers " + shown[j].first + " on " + where);
}

// The player's fighter's height on the screen, in pixels.
float HeightOnScreen(const game::Character& fighter) {
  const Rect r = ScreenRect(fighter.gameObject());
  return r.empty() ? 0.0f : r.max.y - r.min.y;
}

// The opponent falls to one blow, nobody taps, and the duel ends with the plain collapse: in
// its last moments, before the result, the victory word shows clear of the bars and the
// camera closes in on the winner.
void CheckVictoryMoment(engine::backend::Frontend& frontend, engine::World& w,
                        const std::string& out) {
  game::Battle* battle = game::Battle::Instance();
  if (battle == nullptr || battle->_enemy.Get() == nullptr || battle->_player.Get() == nullptr) {
    Check(false, "the duel has no two fighters for its end");
    return;
  }
  game::Character& winner = *battle->_player;
  const float duelHeight = HeightOnScreen(winner);
  auto* moment = w.activeScene().roots().empty() ? nullptr : [&]() -> game::VictoryMoment* {
    for (const std::unique_ptr<engine::GameObject>& root : w.activeScene().roots())
      if (auto* m = root->GetComponent<game::VictoryMoment>()) return m;
    return nullptr;
  }();
  Check(moment != nullptr, "the fight has no victory moment");
  if (moment == nullptr) return;
  battle->_enemy->ApplyDamage(1.0e6f);
  int frames = 0;
  while (!moment->shown() && !battle->isGameEnd() && frames++ < 600) (void)Draw(frontend, kDelta);
  Check(moment->shown(), "the won duel shows no victory moment");
  Check(!battle->isGameEnd(), "the victory moment comes only with the result");
  // The word's pop and the camera's move settle.
  for (int i = 0; i < 30 && !battle->isGameEnd(); ++i) (void)Draw(frontend, kDelta);
  Check(!battle->isGameEnd(), "the victory moment is too short to be seen before the result");
  const Frame won = Draw(frontend, kDelta);
  const std::string wonOut = out.substr(0, out.rfind('.')) + "-victory.png";
  if (!frontend.SaveScreenshot(wonOut)) Check(false, "the screenshot was not written to " + wonOut);
  CheckNotBlank(won, "the victory moment");
  CheckShows(frontend, won, engine::FindUiObject(w, "Victory"), "the victory word", 0.1f);
  CheckApart(w, {"Victory", "PlayerHealth", "EnemyHealth", "Fever", "LevelLabel", "CoinLabel"},
             "the victory moment");
  const float closeHeight = HeightOnScreen(winner);
  std::printf("the winner stands %.0f px tall in the duel, %.0f px in the victory moment\n",
              duelHeight, closeHeight);
  Check(closeHeight > 1.2f * duelHeight, "the camera does not close in on the winner");
  const Rect at = ScreenRect(winner.gameObject());
  const float centre = 0.5f * (at.min.x + at.max.x);
  Check(centre > 0.25f * won.size.x && centre < 0.75f * won.size.x,
        "the winner is not in the middle of the victory shot");
}

// The transition after a win closes over the whole screen: on the frame it completes not a
// pixel of the fight shows through, and on its way there the hole never lingers as a dot of a
// few pixels (it shuts from a clearly visible size).
void CheckTransitionCloses(engine::backend::Frontend& frontend) {
  game::GameController* controller = game::GameController::Instance();
  game::CutOut* cut = controller != nullptr ? controller->_cutOut.Get() : nullptr;
  Check(cut != nullptr, "the fight has no transition");
  if (cut == nullptr) return;
  const engine::Ref<game::CutOut> transition(cut);
  cut->DoTransit();
  constexpr int kDot = 400;  // a hole of 20 x 20 pixels or less reads as a leftover dot
  int dots = 0;
  int through = -1;
  bool closed = false;
  for (int i = 0; i < 200 && !closed; ++i) {
    const Frame f = Draw(frontend, kDelta);
    closed = transition.Get() == nullptr || transition->phase() == game::CutOut::Phase::Closed;
    through = PixelsOtherThan(f, f.At(2, 2));  // the corner is under any cover
    if (!closed && through > 0 && through <= kDot) ++dots;
  }
  Check(closed, "the transition never closed");
  if (!closed) return;
  std::printf("the closed transition lets %d pixels through; %d frames showed a dot\n", through,
              dots);
  Check(through == 0, "the closed transition leaves part of the screen uncovered");
  Check(dots == 0, "the closing transition lingers as a dot of a few pixels");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "fight.png";
  // A first launch: the tutorial level, whose duel has no run.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  BootedGame game;
  engine::World& world = game.world;

  engine::backend::Frontend frontend(world);
  if (!OpenTestWindow(frontend)) return 1;
  int frames = 0;
  while (world.activeScene().buildIndex() == 0 && frames < 600) {
    (void)Draw(frontend, kDelta);
    ++frames;
  }
  // The laboratory's way out, as its fight button takes it, with the body it made.
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene,
        "the first launch did not reach the laboratory");
  for (int i = 0; i < 60; ++i) (void)Draw(frontend, kDelta);
  if (game::GameController* controller = game::GameController::Instance()) controller->StartGame();
  if (game::StatusSystem* status = game::StatusSystem::Instance()) status->GoToFight();
  for (frames = 0; world.activeScene().name() != game::scenes::kFightScene && frames < 600;
       ++frames)
    (void)Draw(frontend, kDelta);
  for (int i = 0; i < 120; ++i) (void)Draw(frontend, kDelta);
  Check(world.activeScene().name() == game::scenes::kFightScene, "the fight did not open");
  const Frame shown = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
  Check(shown.size == glm::ivec2(720, 1280), "the frame is not 720 x 1280");
  CheckNotBlank(shown, "the fight");
  CheckFacesPointAtEachOther();
  CheckApart(world,
             {"PlayerHealth", "EnemyHealth", "PlayerHealth/Name", "EnemyHealth/Name", "Fever",
              "LevelLabel", "CoinLabel", "TapToStart/Label", "Controls/Punch", "Controls/Kick",
              "Controls/Dodge"},
             "the fight");

  // The lose panel over the duel: its words apart, and it shows.
  engine::GameObject* panel = nullptr;
  for (const std::unique_ptr<engine::GameObject>& root : world.activeScene().roots())
    if (engine::Transform* found = root->transform().Find("LosePanel"))
      panel = &found->gameObject();
  Check(panel != nullptr, "the fight has no lose panel");
  if (panel != nullptr) {
    panel->SetActive(true);
    for (int i = 0; i < 10; ++i) (void)Draw(frontend, kDelta);
    const Frame lost = Draw(frontend, kDelta);
    CheckNotBlank(lost, "the lose panel");
    CheckApart(world, {"LosePanel/Title", "LosePanel/Continue"}, "the lose panel");
    int changed = 0;
    for (int y = 0; y < lost.size.y; y += 8)
      for (int x = 0; x < lost.size.x; x += 8) {
        const glm::ivec3 d = glm::abs(lost.At(x, y) - shown.At(x, y));
        if (d.x + d.y + d.z > 48) ++changed;
      }
    Check(changed > (lost.size.x / 8) * (lost.size.y / 8) / 3, "the lose panel does not show");
  }

  if (panel != nullptr) panel->SetActive(false);
  CheckVictoryMoment(frontend, world, out);
  CheckTransitionCloses(frontend);

  if (failures == 0) std::printf("fight screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
