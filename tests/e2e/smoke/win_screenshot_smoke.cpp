// Win-screen screenshot smoke test: plays a laboratory visit into the fight scene in a real
// window (under Xvfb in CI), wins the fight, and draws the win screen: first the unlock picture
// filled with the offer, then the reward wheel. It writes both frames as PNGs and checks that
// neither is blank, that the panel, the picture, the dial and its rows each show where the scene
// places them (hiding one must change its own rectangle), and that the turning pointer changes
// the frame.
//
//   win_screenshot_smoke OUT.png [WIDTH HEIGHT]    exit status 0 when every check holds;
//                                                   the offer's frame goes to OUT-offer.png

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/progression/level_upgrader.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

void Run(engine::backend::Frontend& frontend, engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) (void)Draw(frontend, kDelta);
  (void)world;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "win.png";
  const std::string offerOut = out.substr(0, out.rfind('.')) + "-offer.png";
  glm::ivec2 size{720, 1280};
  if (argc > 3) size = {std::atoi(argv[2]), std::atoi(argv[3])};
  // A later level's laboratory (the offer shows up to level index 18).
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 3);
  engine::Store().SetInt("coin", 400);
  BootedGame game;
  engine::World& world = game.world;

  engine::backend::Frontend frontend(world);
  if (!OpenTestWindow(frontend, size)) return 1;
  // The boot scene (which holds the body template) opens the map; the map's way on is the
  // laboratory.
  int frames = 0;
  while (world.activeScene().buildIndex() == 0 && frames++ < 600) (void)Draw(frontend, kDelta);
  world.LoadScene(game::scenes::kLaboratoryScene);
  frames = 0;
  while (world.activeScene().name() != game::scenes::kLaboratoryScene && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 60);
  // Into the fight as the fight button leads there; the fight is won as the duel hands it over.
  if (game::StatusSystem* status = game::StatusSystem::Instance()) status->GoToFight();
  frames = 0;
  while (world.activeScene().name() != game::scenes::kFightScene && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Check(world.activeScene().name() == game::scenes::kFightScene, "the fight scene did not open");
  Run(frontend, world, 30);
  game::GameController* frame = game::GameController::Instance();
  if (frame == nullptr) {
    Check(false, "the fight scene has no game controller");
    return 1;
  }
  frame->Win();

  // The picture fills, then the reward and the offer.
  frames = 0;
  while (engine::FindUiObject(world, "DeclineUnlock") == nullptr && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 20);
  const Frame offer = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(offerOut)) Check(false, "no screenshot written to " + offerOut);
  CheckNotBlank(offer, "the offer");
  CheckShows(frontend, offer, engine::FindUiObject(world, "Picture/Fill"), "the unlock picture",
             0.2f);
  CheckShows(frontend, offer, engine::FindUiObject(world, "WinPanel"), "the win panel", 0.3f);
  Run(frontend, world, 30);  // shown again, the panel pops in again

  // Declined: the wheel.
  if (!engine::TapUiObject(world, "DeclineUnlock")) Check(false, "the decline is not on screen");
  frames = 0;
  while (engine::FindUiObject(world, "WheelVideo") == nullptr && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 25);
  const Frame wheel = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "no screenshot written to " + out);
  CheckNotBlank(wheel, "the wheel");
  if (const auto* screen = world.FindFirstObjectByType<game::LevelUpgrader>()) {
    const game::Multiplier* turning = screen->_multiplierSystem.Get();
    std::printf("the pointer at %.0f degrees shows %d\n", turning->angle(), turning->reward);
  }
  CheckShows(frontend, wheel, engine::FindUiObject(world, "Wheel/Dial"), "the dial", 0.3f);
  for (const char* row : {"Sector0", "Sector3", "Sector6"})
    CheckShows(frontend, wheel, engine::FindUiObject(world, row), row, 0.05f);
  CheckShows(frontend, wheel, engine::FindUiObject(world, "Prize"), "the amount", 0.05f);
  // The pointer turns: a quarter of a second later the dial looks different.
  engine::GameObject* dial = engine::FindUiObject(world, "Wheel/Dial");
  if (dial != nullptr) {
    Run(frontend, world, 15);
    const Frame later = Draw(frontend, kDelta);
    const Rect rect = ScreenRect(*dial).ClippedTo(glm::vec2(wheel.size));
    const float share = ChangedShare(wheel, later, rect);
    std::printf("the turning pointer changes %.1f %% of the dial\n", share * 100.0f);
    Check(share >= 0.01f, "the pointer does not turn on screen");
  }

  if (failures == 0) std::printf("win screen screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
