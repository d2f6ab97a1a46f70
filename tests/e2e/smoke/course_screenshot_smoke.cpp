// Runner course screenshot smoke test: plays a level with a run in a real window (under Xvfb
// in CI) from the laboratory into the fight scene, taps to start, steers one finger onto the
// good pick-ups, and checks what a player would see: the course's frames are not the duel's,
// and the fighter fills more of the screen at the end of the run than at its start. Writes a
// frame of the run as a PNG the way --screenshot does.
//
//   course_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/spline/path_follower.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/body/body_data_controller.h"
#include "game/debugtools/course_aim.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/input_controller.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

float FighterHeight() {
  const game::Battle* battle = game::Battle::Instance();
  const game::Character* player = battle != nullptr ? battle->_player.Get() : nullptr;
  if (player == nullptr || player->bodyDataController() == nullptr) return 0.0f;
  const Rect r = ScreenRect(player->bodyDataController()->gameObject());
  return r.empty() ? 0.0f : r.max.y - r.min.y;
}

bool FramesUntil(engine::backend::Frontend& frontend, engine::World& world,
                 const std::string& scene, int maxFrames) {
  for (int i = 0; i < maxFrames && world.activeScene().name() != scene; ++i)
    (void)Draw(frontend, kDelta);
  return world.activeScene().name() == scene;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "course.png";
  // A save past the tutorial on a level that always runs the course.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 5);
  smoke::BootedGame booted;
  engine::World& world = booted.world;

  engine::backend::Frontend frontend(world);
  if (!smoke::OpenTestWindow(frontend)) return 1;

  // Boot, then the laboratory as the map's next-level button opens it, then its way out.
  Check(FramesUntil(frontend, world, game::scenes::kMapScene, 600),
        "the save did not open the map");
  world.LoadScene(game::scenes::kLaboratoryScene);
  Check(FramesUntil(frontend, world, game::scenes::kLaboratoryScene, 300), "no laboratory");
  for (int i = 0; i < 60; ++i) (void)Draw(frontend, kDelta);
  game::GameController::Instance()->StartGame();
  game::StatusSystem::Instance()->GoToFight();
  Check(FramesUntil(frontend, world, game::scenes::kFightScene, 600), "the fight did not load");
  for (int i = 0; i < 30; ++i) (void)Draw(frontend, kDelta);
  if (failures > 0) return 1;

  // The tap to start sets off the run; one finger steers onto the good pick-ups.
  game::GameController::Instance()->StartGame();
  const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
  engine::Input& finger = world.Service<engine::Input>();
  finger.ScriptDrag({game::CourseFingerPress(screen), game::CourseFingerPress(screen)}, 1, false);
  float startHeight = 0.0f;
  float endHeight = 0.0f;
  Frame running;
  int frames = 0;
  for (; frames < 60 * 25; ++frames) {
    const game::InputController* steering = game::RunningCourse();
    if (steering == nullptr && frames > 10) break;
    if (steering != nullptr && !finger.scriptPending()) {
      const float push = game::CoursePush(*steering, game::CourseAimLane(*steering));
      finger.ScriptHold(game::CourseFinger(screen, push), 1);
    }
    const Frame f = Draw(frontend, kDelta);
    if (frames == 30) startHeight = FighterHeight();
    if (steering != nullptr && steering->_path->progress() < 0.97f) endHeight = FighterHeight();
    if (frames == 240) {
      running = f;
      if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
    }
  }
  finger.ScriptRelease(game::CourseFingerPress(screen));
  std::printf(
      "run of %d frames; the fighter stands %.0f px tall at its start, %.0f px at its end\n",
      frames, startHeight, endHeight);
  Check(frames > 60 * 5 && frames < 60 * 20, "the run did not end in its time");
  Check(startHeight > 20.0f, "the fighter is not seen at the start of the run");
  Check(endHeight > startHeight * 1.3f, "the fighter did not grow on the screen");

  // Into the duel: the duel's camera takes over, and its frames are not the run's.
  for (int i = 0; i < 180; ++i) (void)Draw(frontend, kDelta);
  const Frame duel = Draw(frontend, kDelta);
  Rect whole;
  whole.Add({0.0f, 0.0f});
  whole.Add(glm::vec2(duel.size));
  const float share = ChangedShare(running, duel, whole);
  std::printf("the duel's frame differs from the run's in %.0f %% of the screen\n", share * 100.0f);
  Check(running.size == duel.size && share > 0.3f, "the course looks like the duel");

  if (failures == 0) std::printf("course screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
