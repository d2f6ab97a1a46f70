// Debug panel smoke test: launches the game in a real window (under Xvfb in CI) into the first
// laboratory, opens the debug panel with F1 as a tester does, and checks that the panel draws
// over the game with every category of options, that a new sky colour set through the panel
// changes the frame, and that F1 closes the panel again; then the developers' workshop from
// the panel, where a stroke of the pointer paints its board in the window and the shot button
// captures the board into a thumbnail's texture.
//
//   debug_panel_smoke OUT.png     exit status 0 when every check holds

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/debugpanel/debug_panel.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/debugtools/screen_shot_handler.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using smoke::Check;
using smoke::Frame;
using smoke::kDelta;

// The whole window, debug panel included.
Frame Draw(engine::backend::Frontend& frontend) {
  (void)frontend.PumpEvents();
  frontend.CaptureWindowOnNextFrame();
  (void)frontend.Frame(kDelta);
  Frame f;
  f.rgba = frontend.TakeWindowCapture(f.size);
  return f;
}

// Share of the rows [y0, y1) (fractions of the height, from the bottom) that differ.
float ChangedShare(const Frame& a, const Frame& b, float y0 = 0.0f, float y1 = 1.0f) {
  smoke::Rect band;
  band.Add({0.0f, y0 * static_cast<float>(a.size.y)});
  band.Add({static_cast<float>(a.size.x), y1 * static_cast<float>(a.size.y)});
  return smoke::ChangedShare(a, b, band);
}

void PressF1() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_F1;
  event.key.keysym.sym = SDLK_F1;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "debug_panel.png";
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  smoke::BootedGame booted;
  engine::World& world = booted.world;

  engine::backend::Frontend frontend(world);
  if (!smoke::OpenTestWindow(frontend)) return 1;
  for (int i = 0; i < 600 && world.activeScene().name() != game::scenes::kLaboratoryScene; ++i)
    (void)Draw(frontend);
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene, "no laboratory");
  for (int i = 0; i < 90; ++i) (void)Draw(frontend);
  const Frame game = Draw(frontend);

  engine::DebugPanel& panel = world.Service<engine::DebugPanel>();
  PressF1();
  (void)Draw(frontend);
  const Frame opened = Draw(frontend);
  Check(panel.visible(), "F1 does not open the panel");
  const std::vector<std::string> categories = panel.Categories();
  std::printf("panel: %zu categories, %zu options\n", categories.size(), panel.optionCount());
  Check(categories.size() == 7, "the panel does not hold the seven categories");
  // The panel covers the upper three quarters of the window.
  const float covered = ChangedShare(game, opened, 0.3f, 1.0f);
  std::printf("  the open panel changes %.0f %% of the upper frame\n", covered * 100.0f);
  Check(covered > 0.3f, "the open panel does not show over the game");

  // A tester's new sky, set through the panel: the part of the frame below it changes. The
  // laboratory's set stands in front of the whole sky, so it steps aside while the sky is looked
  // at.
  engine::GameObject* set = nullptr;
  for (const auto& root : world.activeScene().roots())
    if (root->name() == "LabSet") set = root.get();
  Check(set != nullptr, "the laboratory has no set");
  if (set != nullptr) set->SetActive(false);
  (void)Draw(frontend);
  const Frame bare = Draw(frontend);
  const engine::DebugOptionInfo* top = panel.Find("ColorBackgroundTop");
  const engine::DebugOptionInfo* bottom = panel.Find("ColorBackgroundBottom");
  Check(top != nullptr && bottom != nullptr, "no sky colour options");
  if (top != nullptr && bottom != nullptr) {
    panel.Set(top->id, std::string("#000000"));
    panel.Set(bottom->id, std::string("#000000"));
  }
  (void)Draw(frontend);
  const Frame recoloured = Draw(frontend);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
  if (set != nullptr) set->SetActive(true);
  const float sky = ChangedShare(bare, recoloured, 0.0f, 0.25f);
  std::printf("  the new sky changes %.0f %% of the frame under the panel\n", sky * 100.0f);
  Check(sky > 0.1f, "the sky colour from the panel does not change the frame");

  PressF1();
  (void)Draw(frontend);
  (void)Draw(frontend);
  Check(!panel.visible(), "F1 does not close the panel");

  // The workshop from the panel: a stroke across its board shows on the board.
  const engine::DebugOptionInfo* workshop = panel.Find("OpenWorkshop");
  Check(workshop != nullptr, "no way to the workshop");
  if (workshop != nullptr) panel.Press(workshop->id);
  for (int i = 0; i < 10; ++i) (void)Draw(frontend);
  Check(world.activeScene().name() == "Workshop", "the workshop did not open");
  const Frame clean = Draw(frontend);
  const glm::vec2 size(720.0f, 1280.0f);  // the test window's screen
  world.Service<engine::Input>().ScriptDrag(
      {size * glm::vec2(0.2f, 0.45f), size * glm::vec2(0.8f, 0.45f)}, 20);
  for (int i = 0; i < 26; ++i) (void)Draw(frontend);
  const Frame painted = Draw(frontend);
  const float stroke = ChangedShare(clean, painted, 0.35f, 0.65f);
  std::printf("  a stroke on the workshop's board changes %.0f %% of its band\n", stroke * 100.0f);
  Check(stroke > 0.05f, "painting does not show in the window");
  const std::string workshopShot = out.substr(0, out.rfind('.')) + "-workshop.png";
  if (!frontend.SaveScreenshot(workshopShot)) Check(false, "no screenshot " + workshopShot);

  // The shot button: the camera's picture copied on the GPU into the first thumbnail's
  // texture, which holds the painted board at its middle.
  game::ScreenShotHandler* shots = game::ScreenShotHandler::Instance.Get();
  Check(shots != nullptr, "the workshop has no screenshot handler");
  if (shots != nullptr) {
    shots->TakeSHOT();
    for (int i = 0; i < 3; ++i) (void)Draw(frontend);
    const std::shared_ptr<engine::RenderTexture> shot = shots->capture(0);
    Check(shot != nullptr, "the shot button took no picture");
    if (shot != nullptr) {
      const engine::Texture picture = world.Service<engine::RenderService>().ReadPixels(*shot);
      const glm::vec4 middle = picture.GetPixel(picture.width() / 2, picture.height() * 3 / 5);
      std::printf("  the shot's middle: (%.2f, %.2f, %.2f)\n", middle.x, middle.y, middle.z);
      Check(middle.x > 0.8f && middle.y > 0.8f && middle.z > 0.7f,
            "the shot does not hold the board");
    }
  }
  return smoke::failures == 0 ? 0 : 1;
}
