// Laboratory screenshot smoke test: plays the game's first launch in a real window (under Xvfb
// in CI) up to the laboratory, writes its frame as a PNG the way --screenshot does, and checks
// that the picture is not blank and that the lab set, the shelf, the body and the star panel each
// show where the scene places them: hiding one of them must change the picture inside its own
// rectangle.
//
//   lab_screenshot_smoke OUT.png [WIDTH HEIGHT]     exit status 0 when every check holds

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
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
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
#include "game/lab/input_manager.h"
#include "game/lab/poison.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;
using game::BodyType;

// The loaded object of that name, or null.
engine::GameObject* Named(engine::World& w, const std::string& name) {
  engine::GameObject* found = nullptr;
  w.ForEachLoadedObject([&](engine::GameObject& o) {
    if (found == nullptr && o.name() == name) found = &o;
  });
  return found;
}

void CheckLaboratory(engine::backend::Frontend& frontend, const Frame& shown, bool starPanel) {
  engine::World& w = engine::World::Current();
  // The lab's set stands behind the body: the wall, the shelves and the pipes.
  CheckShows(frontend, shown, Named(w, "LabSet"), "the lab set", 0.3f);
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
  for (const char* name : {"FightButton", "WeaponButton", "SettingsButton", "CoinLabel",
                           "LevelLabel", "TourSwitch", "BossBadge"}) {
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

// The screen rectangle of the human `part` of the lab mutant.
Rect HumanPartRect(BodyType part) {
  auto* body = engine::World::Current().FindFirstObjectByType<game::BodyDataController>();
  engine::GameObject* human =
      body != nullptr ? body->_bodyParts[static_cast<size_t>(game::Index(part))].Get() : nullptr;
  return human != nullptr ? ScreenRect(*human) : Rect{};
}

// How much of `rect` the lab mutant covers in this frame: the frame against the same frame
// drawn, without time passing, with the mutant hidden.
float BodyShare(engine::backend::Frontend& frontend, const Frame& shown, const Rect& rect) {
  auto* body = engine::World::Current().FindFirstObjectByType<game::BodyDataController>();
  if (body == nullptr) return 0.0f;
  body->gameObject().SetActive(false);
  const Frame hidden = Draw(frontend, 0.0f);
  body->gameObject().SetActive(true);
  return ChangedShare(shown, hidden, rect);
}

// Draws frames until the finger's script has played; the last frame.
Frame PlayScript(engine::backend::Frontend& frontend, engine::Input& finger) {
  Frame f = Draw(frontend, kDelta);
  for (int i = 0; i < 600 && finger.scriptPending(); ++i) f = Draw(frontend, kDelta);
  return f;
}

// A later level's injection into the torso as a player watches it: the vial in the middle of
// the shelf, the syringe dragged until its point is on the torso (which is then marked), the
// release, and the morph. Every frame of the morph shows a torso in the torso's place: the old
// one thinning while the new one grows, never a hole or a blob.
void WatchAnInjection(engine::backend::Frontend& frontend, engine::World& w,
                      const std::string& out) {
  const std::string stem = out.substr(0, out.rfind('.'));
  const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
  engine::Input& finger = w.Service<engine::Input>();
  game::Poison* vial = nullptr;
  for (const engine::Ref<game::Poison>& v : game::GlassManager::Instance()->Glasses()) {
    if (v.Get() == nullptr) continue;
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(v->transform().position());
    if (vial == nullptr || std::abs(p.x - screen.x / 2) < 40.0f) vial = v.Get();
  }
  if (vial == nullptr) return Check(false, "no vial on the shelf");
  const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(vial->transform().position());
  finger.ScriptTap({at.x, at.y});
  for (int i = 0; i < 600 && game::InputManager::Type() != game::InputType::INJECTION; ++i)
    (void)Draw(frontend, kDelta);
  if (game::InputManager::Type() != game::InputType::INJECTION)
    return Check(false, "tapping the middle vial did not fill the syringe");

  game::InjectionDetector* tip = game::SyringeTip();
  engine::Collider* torso = game::SyringeTarget(BodyType::BODY);
  if (tip == nullptr || torso == nullptr) return Check(false, "no syringe or no torso");
  const Rect torsoRect = HumanPartRect(BodyType::BODY);
  glm::vec2 grab = screen * glm::vec2(0.5f, 0.6f);
  finger.ScriptDrag({grab, grab}, 2, false);
  (void)PlayScript(frontend, finger);
  for (int step = 0; step < 12 && tip->HitObject() != &torso->gameObject(); ++step) {
    const glm::vec3 point = tip->transform().position();
    const glm::vec3 aim = game::SyringeSpotOn(*torso, point.z);
    const glm::vec2 move = game::SyringeFingerMove(point, aim, game::SyringeSensitivity(), screen);
    finger.ScriptDrag({grab, grab + move}, 8, false);
    grab += move;
    finger.ScriptHold(grab, 3);
    (void)PlayScript(frontend, finger);
  }
  Check(tip->HitObject() == &torso->gameObject(), "the syringe's point does not reach the torso");
  for (int i = 0; i < 30; ++i) (void)Draw(frontend, kDelta);  // the mark fades in
  if (!frontend.SaveScreenshot(stem + "-aim.png")) Check(false, "no picture of the aim");

  finger.ScriptRelease(grab);
  float leastCover = 1.0f;
  // The syringe empties first; the old torso then thins onto its likeness (about frame 26) and
  // the new one grows out of it (frames 30 to 40 and on). The pictures keep those moments.
  for (int frame = 0; frame < 100; ++frame) {
    const Frame f = Draw(frontend, kDelta);
    for (int kept : {20, 26, 30, 34, 40})
      if (frame == kept &&
          !frontend.SaveScreenshot(stem + "-morph" + std::to_string(frame) + ".png"))
        Check(false, "no picture of the morph");
    leastCover = std::min(leastCover, BodyShare(frontend, f, torsoRect));
  }
  std::printf("during the morph the torso covers at least %.0f %% of its place\n",
              leastCover * 100.0f);
  Check(leastCover >= 0.25f, "the torso's place shows empty during the morph");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "lab.png";
  // A first launch: an empty save opens the laboratory on the tutorial level.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  smoke::BootedGame booted;
  engine::World& world = booted.world;

  engine::backend::Frontend frontend(world);
  const glm::ivec2 size =
      argc > 3 ? glm::ivec2(std::atoi(argv[2]), std::atoi(argv[3])) : glm::ivec2(720, 1280);
  if (!smoke::OpenTestWindow(frontend, size)) return 1;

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
  Check(shown.size == size, "the frame is not the size the window was given");
  Check(colours.size() >= 24, "the laboratory frame is blank");

  // The tutorial keeps the star panel back; the shelf and the body show from the start.
  CheckLaboratory(frontend, shown, false);

  // A later level's laboratory, reached as the map's next-level button reaches it, shows the
  // star panel as well.
  engine::Store().SetInt("level", 5);
  // Every potion unlocked, so the vial in the middle of the shelf can be taken.
  for (int n = 0; n < game::kMutatedPartsCount; ++n)
    engine::Store().SetInt("UNLOCK" + std::to_string(n), 1);
  engine::World& w = world;
  world.LoadScene(game::scenes::kLaboratoryScene);
  for (int i = 0; i < 120; ++i) (void)Draw(frontend, kDelta);
  Check(world.activeScene().name() == game::scenes::kLaboratoryScene,
        "the laboratory did not open again");
  CheckLaboratory(frontend, Draw(frontend, kDelta), true);
  CheckLayout(w);
  if (!frontend.SaveScreenshot(out.substr(0, out.rfind('.')) + "-later.png"))
    Check(false, "no picture of the later level");
  WatchAnInjection(frontend, w, out);
  Check(engine::FindUiObject(w, "BossBadge") == nullptr, "an ordinary level shows the boss badge");

  // A boss level's laboratory says so before the fight, clear of the rest of the interface.
  engine::Store().SetInt("level", 6);
  world.LoadScene(game::scenes::kLaboratoryScene);
  for (int i = 0; i < 120; ++i) (void)Draw(frontend, kDelta);
  const Frame boss = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out.substr(0, out.rfind('.')) + "-boss.png"))
    Check(false, "no picture of the boss level");
  CheckShows(frontend, boss, engine::FindUiObject(w, "BossBadge"), "the boss badge", 0.3f);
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
