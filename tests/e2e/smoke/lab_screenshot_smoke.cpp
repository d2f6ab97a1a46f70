// Laboratory screenshot smoke test: plays the game's first launch in a real window (under Xvfb
// in CI) up to the laboratory, writes its frame as a PNG the way --screenshot does, and checks
// that the picture is not blank and that the shelf, the body and the star panel each show where
// the scene places them: hiding one of them must change the picture inside its own rectangle.
//
//   lab_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "game/body/body_data_controller.h"
#include "game/debugtools/syringe_aim.h"
#include "game/frame/settings_ui.h"
#include "game/lab/glass_manager.h"
#include "game/lab/injection_detector.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

void CheckLaboratory(engine::backend::Frontend& frontend, const Frame& shown, bool starPanel) {
  engine::World& w = engine::World::Current();
  auto* shelf = w.FindFirstObjectByType<game::GlassManager>();
  auto* body = w.FindFirstObjectByType<game::BodyDataController>();
  CheckShows(frontend, shown, shelf ? &shelf->gameObject() : nullptr, "the shelf", 0.15f);
  CheckShows(frontend, shown, body ? &body->gameObject() : nullptr, "the body", 0.15f);
  if (!starPanel) return;
  // The panel's rows live on the star system's canvas; the panel itself is its first element.
  auto* stars = w.FindFirstObjectByType<game::StatusSystem>();
  engine::GameObject* panel = stars != nullptr && stars->transform().childCount() > 0
                                  ? &stars->transform().GetChild(0).gameObject()
                                  : nullptr;
  CheckShows(frontend, shown, panel, "the star panel", 0.15f);
}

[[nodiscard]] bool Overlap(const Rect& a, const Rect& b) {
  return !a.empty() && !b.empty() && a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y &&
         b.min.y < a.max.y;
}

// Nothing of the laboratory's interface lies over the body, the shelf or the resting syringe.
void CheckLayout(engine::World& w) {
  auto* body = w.FindFirstObjectByType<game::BodyDataController>();
  auto* shelf = w.FindFirstObjectByType<game::GlassManager>();
  game::InjectionDetector* syringe = game::SyringeTip();
  const Rect bodyRect = body ? ScreenRect(body->gameObject()) : Rect{};
  const Rect shelfRect = shelf ? ScreenRect(shelf->gameObject()) : Rect{};
  const Rect syringeRect = syringe ? ScreenRect(syringe->gameObject()) : Rect{};
  for (const char* name :
       {"FightButton", "WeaponButton", "SettingsButton", "CoinLabel", "LevelLabel"}) {
    engine::GameObject* element = engine::FindUiObject(w, name);
    if (element == nullptr) continue;
    const Rect rect = ScreenRect(*element);
    std::printf("%s at (%.0f, %.0f)-(%.0f, %.0f)\n", name, rect.min.x, rect.min.y, rect.max.x,
                rect.max.y);
    Check(!Overlap(rect, bodyRect), std::string(name) + " lies over the body");
    Check(!Overlap(rect, syringeRect), std::string(name) + " lies under the resting syringe");
    if (std::string(name) == "FightButton")
      Check(!Overlap(rect, shelfRect), "the fight button lies over the shelf");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "lab.png";
  // A first launch: an empty save opens the laboratory on the tutorial level.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kDelta);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);

  engine::backend::Frontend frontend(world);
  engine::backend::WindowOptions options;
  options.hidden = true;
  options.sound = false;
  options.vsync = false;
  options.maxFramesPerSecond = 0.0;
  if (!frontend.Open(options)) {
    std::fprintf(stderr, "FAILED: no window (is there a display?)\n");
    return 1;
  }

  // Through the loading screen into the laboratory, then two seconds for it to settle.
  int frames = 0;
  while (world.activeScene().name() != game::scenes::kLaboratoryScene && frames < 600) {
    (void)Draw(frontend, kDelta);
    ++frames;
  }
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene,
        "the first launch did not reach the laboratory");
  for (int i = 0; i < 120; ++i) (void)Draw(frontend, kDelta);
  const Frame shown = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);

  // Not blank: the picture has many colours, spread over it.
  std::set<uint32_t> colours;
  for (int y = 0; y < shown.size.y; y += 4)
    for (int x = 0; x < shown.size.x; x += 4) {
      const glm::ivec3 c = shown.At(x, y) / 8;
      colours.insert(static_cast<uint32_t>(c.x << 10 | c.y << 5 | c.z));
    }
  std::printf("frame %d x %d, %zu colours\n", shown.size.x, shown.size.y, colours.size());
  Check(shown.size == glm::ivec2(720, 1280), "the frame is not 720 x 1280");
  Check(colours.size() >= 24, "the laboratory frame is blank");

  // The tutorial keeps the star panel back; the shelf and the body show from the start.
  CheckLaboratory(frontend, shown, false);

  // A later level's laboratory, reached as the map's next-level button reaches it, shows the
  // star panel as well.
  engine::Store().SetInt("level", 5);
  engine::World& w = world;
  world.LoadScene(game::scenes::kLaboratoryScene);
  for (int i = 0; i < 120; ++i) (void)Draw(frontend, kDelta);
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene,
        "the laboratory did not open again");
  CheckLaboratory(frontend, Draw(frontend, kDelta), true);
  CheckLayout(w);

  // The settings panel names its controls and shows their state.
  if (auto* settings = w.FindFirstObjectByType<game::SettingsUI>()) {
    settings->Open();
    for (int i = 0; i < 30; ++i) (void)Draw(frontend, kDelta);
    const std::string settingsOut = out.substr(0, out.rfind('.')) + "-settings.png";
    if (!frontend.SaveScreenshot(settingsOut)) Check(false, "no picture of the settings panel");
    for (const char* word :
         {"SettingsPanel/Box/Title", "SettingsPanel/Box/Vibration/Label",
          "SettingsPanel/Box/MusicRow/Label", "SettingsPanel/Box/Vibration/Toggle",
          "SettingsPanel/Box/MusicRow/Music/Handle"})
      Check(engine::FindUiObject(w, word) != nullptr, std::string(word) + " does not show");
  } else {
    Check(false, "the laboratory has no settings panel");
  }

  if (failures == 0) std::printf("laboratory screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
