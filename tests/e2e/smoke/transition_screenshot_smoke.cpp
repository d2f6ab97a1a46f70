// Transition screenshot smoke test: the cut-out transition of the map (a launch after the first
// win) drawn in real windows of three shapes (a 9:16 phone, a 3:4 tablet, a wide desktop
// window). At each shape the cover closes and opens again as the tournament
// bracket uses it: on the frame it has closed not a pixel of the map shows through, on its way
// the hole never lingers as a dot of a few pixels, and once open again nothing of the cover is
// left on the screen.
//
//   transition_screenshot_smoke OUT.png     exit status 0 when every check holds; each shape's
//                                           closed frame goes to OUT-<width>x<height>.png

#include <cstdio>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/presentation/cut_out.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

game::CutOut* FindTransition(engine::World& w) {
  for (const std::unique_ptr<engine::GameObject>& root : w.activeScene().roots())
    for (game::CutOut* cut : root->GetComponentsInChildren<game::CutOut>()) return cut;
  return nullptr;
}

void RunShape(glm::ivec2 size, const std::string& out) {
  const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 1);
  BootedGame game;
  engine::backend::Frontend frontend(game.world);
  if (!OpenTestWindow(frontend, size)) return;
  for (int i = 0; i < 600 && game.world.activeScene().buildIndex() == 0; ++i)
    (void)Draw(frontend, kDelta);
  for (int i = 0; i < 60; ++i) (void)Draw(frontend, kDelta);
  game::CutOut* cut = FindTransition(game.world);
  Check(cut != nullptr, shape + ": the map has no transition");
  if (cut == nullptr) return;

  engine::GameObject* hidden = game.world.CreateObject("HiddenBehindTheCover");
  cut->DoCutout(hidden);
  constexpr int kDot = 400;  // a hole of 20 x 20 pixels or less reads as a leftover dot
  int dots = 0;
  Frame frame;
  // Only the closing's last half second can leave a small hole; earlier frames go unread.
  const int lookFrom = static_cast<int>((cut->transitDuration - 0.5f) / kDelta);
  for (int i = 0; i < 300; ++i) {
    frame = Draw(frontend, kDelta);
    if (cut->phase() != game::CutOut::Phase::Closing) break;
    if (i < lookFrom) continue;
    const int through = PixelsOtherThan(frame, frame.At(1, 1));
    if (through > 0 && through <= kDot) ++dots;
  }
  // The frame on which the closing ended shows the cover alone.
  const glm::ivec3 cover = frame.At(1, 1);
  const int through = PixelsOtherThan(frame, cover);
  std::printf("%s: closed, %d pixels through; %d frames showed a dot\n", shape.c_str(), through,
              dots);
  const std::string closedOut = out.substr(0, out.rfind('.')) + "-" + shape + ".png";
  if (!frontend.SaveScreenshot(closedOut))
    Check(false, "the screenshot was not written to " + closedOut);
  Check(!hidden->activeSelf(), shape + ": the object was not hidden behind the closed cover");
  Check(through == 0, shape + ": the closed transition leaves part of the screen uncovered");
  Check(dots == 0, shape + ": the closing transition lingers as a dot of a few pixels");

  for (int i = 0; i < 300 && cut->phase() != game::CutOut::Phase::Open; ++i)
    frame = Draw(frontend, kDelta);
  Check(cut->phase() == game::CutOut::Phase::Open, shape + ": the transition never opened");
  frame = Draw(frontend, kDelta);
  const int covered = frame.size.x * frame.size.y - PixelsOtherThan(frame, cover);
  std::printf("%s: open again, %d pixels of the cover's colour\n", shape.c_str(), covered);
  const engine::Transform& hole = cut->transform();
  Check(hole.childCount() > 0 && !hole.GetChild(0).gameObject().activeSelf(),
        shape + ": the cover stays on after opening");
  Check(covered < frame.size.x * frame.size.y / 50,
        shape + ": the opened transition leaves the cover on the screen");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "transition.png";
  for (const glm::ivec2 size :
       {glm::ivec2(720, 1280), glm::ivec2(960, 1280), glm::ivec2(1280, 720)})
    RunShape(size, out);
  if (failures == 0) std::printf("transition screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
