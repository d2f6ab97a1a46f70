// Tournament bracket screenshot smoke test: a laboratory start in tournament mode, after the
// first won round, drawn in a real window (under Xvfb in CI) while the board zooms and the
// winners glide on. It writes the frame as a PNG and checks that the frame is not blank, that the
// bracket covers the laboratory, and that the board and the player's avatar each show: hiding
// one of them must change the picture inside its rectangle.
//
//   tournament_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/tournament.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using namespace smoke;

// The element's rectangle on the screen (an overlay canvas puts world positions on pixels).
glm::vec4 ElementRect(const engine::GameObject& element) {
  const auto* rect = element.GetComponent<engine::RectTransform>();
  glm::vec2 lo{1e9f}, hi{-1e9f};
  if (rect != nullptr) {
    for (const glm::vec3& c : rect->GetWorldCorners()) {
      lo = glm::min(lo, glm::vec2(c));
      hi = glm::max(hi, glm::vec2(c));
    }
  }
  return {lo, hi};
}

float ChangedShare(const Frame& a, const Frame& b, glm::vec4 r) {
  int changed = 0;
  int total = 0;
  const glm::ivec2 lo = glm::clamp(glm::ivec2(r.x, r.y), glm::ivec2(0), a.size - 1);
  const glm::ivec2 hi = glm::clamp(glm::ivec2(r.z, r.w), glm::ivec2(0), a.size - 1);
  for (int y = lo.y; y < hi.y; y += 2)
    for (int x = lo.x; x < hi.x; x += 2) {
      const glm::ivec3 d = glm::abs(a.At(x, y) - b.At(x, y));
      if (d.x + d.y + d.z > 48) ++changed;
      ++total;
    }
  return total == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(total);
}

// Hides `target` for one frame drawn without time passing; the share of its rectangle that
// changes.
float HidingChanges(engine::backend::Frontend& frontend, const Frame& shown,
                    engine::GameObject& target, const char* what) {
  const glm::vec4 r = ElementRect(target);
  target.SetActive(false);
  const Frame hidden = Draw(frontend, 0.0f);
  target.SetActive(true);
  const float share = ChangedShare(shown, hidden, r);
  std::printf("%s at (%.0f, %.0f)-(%.0f, %.0f): hiding it changes %.0f %%\n", what, r.x, r.y, r.z,
              r.w, share * 100.0f);
  return share;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "tournament.png";
  // Tournament mode after the first won round: the draws are made and the winners move on.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("IsTournament", 1);
  engine::Store().SetInt("TourIndex", 0);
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

  std::set<uint32_t> colours;
  for (int y = 0; y < shown.size.y; y += 4)
    for (int x = 0; x < shown.size.x; x += 4) {
      const glm::ivec3 c = shown.At(x, y) / 8;
      colours.insert(static_cast<uint32_t>(c.x << 10 | c.y << 5 | c.z));
    }
  std::printf("frame %d x %d, %zu colours\n", shown.size.x, shown.size.y, colours.size());
  Check(colours.size() >= 24, "the bracket frame is blank");

  game::Tournament* bracket = game::Tournament::Instance();
  Check(bracket != nullptr && bracket->gameObject().activeSelf(), "the bracket is not shown");
  if (bracket != nullptr && bracket->gameObject().activeSelf()) {
    Check(bracket->tournament->transform().localScale().x > 1.05f, "the board is not zooming");
    // The avatar first: hiding the whole bracket and showing it again starts its showing
    // afresh, which puts every entrant back on its slot.
    game::Contributor* player = bracket->attendance.front().Get();
    Check(player != nullptr &&
              HidingChanges(frontend, shown, player->gameObject(), "the player's avatar") >= 0.5f,
          "the player's avatar does not show");
    Check(HidingChanges(frontend, shown, bracket->tournament->gameObject(), "the board") >= 0.3f,
          "the board does not show");
    Check(HidingChanges(frontend, shown, bracket->gameObject(), "the bracket") >= 0.5f,
          "the bracket does not cover the laboratory");
  }

  if (failures == 0) std::printf("tournament screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
