// Tournament bracket screenshot smoke test: a laboratory start in tournament mode, after the
// first won round, drawn in a real window (under Xvfb in CI) while the board zooms and the
// winners glide on. It writes the frame as a PNG and checks that the frame is not blank, that the
// bracket covers the laboratory, and that the board and the player's avatar each show: hiding
// one of them must change the picture inside its rectangle.
//
//   tournament_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/progression/tournament.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

int main(int argc, char** argv) {
  using namespace smoke;
  const std::string out = argc > 1 ? argv[1] : "tournament.png";
  // Tournament mode after the first won round: the draws are made and the winners move on.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("IsTournament", 1);
  engine::Store().SetInt("TourIndex", 0);
  BootedGame booted;
  engine::World& world = booted.world;
  engine::backend::Frontend frontend(world);
  if (!OpenTestWindow(frontend)) return 1;

  int frames = 0;
  while (world.activeScene().name() != game::scenes::kLaboratoryScene && frames < 600) {
    (void)Draw(frontend, kDelta);
    ++frames;
  }
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene,
        "the launch did not reach the laboratory");
  // 1.4 s in: the winners glide, and the board zooms to the second round with the player in
  // view.
  for (int i = 0; i < 84; ++i) (void)Draw(frontend, kDelta);
  const Frame shown = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
  CheckNotBlank(shown, "the bracket frame");

  game::Tournament* bracket = game::Tournament::Instance();
  Check(bracket != nullptr && bracket->gameObject().activeSelf(), "the bracket is not shown");
  if (bracket != nullptr && bracket->gameObject().activeSelf()) {
    Check(bracket->tournament->transform().localScale().x > 1.05f, "the board is not zooming");
    // The avatar first: hiding the whole bracket and showing it again starts its showing
    // afresh, which puts every entrant back on its slot.
    game::Contributor* player = bracket->attendance.front().Get();
    CheckShows(frontend, shown, player != nullptr ? &player->gameObject() : nullptr,
               "the player's avatar", 0.5f);
    CheckShows(frontend, shown, &bracket->tournament->gameObject(), "the board", 0.3f);
    CheckShows(frontend, shown, &bracket->gameObject(), "the bracket", 0.5f);
  }

  if (failures == 0) std::printf("tournament screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
