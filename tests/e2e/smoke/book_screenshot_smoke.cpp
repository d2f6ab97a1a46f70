// Collection book screenshot smoke test: opens the book over a map stand-in in a real window
// (under Xvfb in CI), writes its frame as a PNG, and checks that the panel is not blank and that
// the selected mutant's model and the star rows each show: hiding one of them must change the
// picture inside its rectangle.
//
//   book_screenshot_smoke OUT.png [W H]     exit status 0 when every check holds; W x H is the
//                                           screen the game sees (720 x 1280 by default)

#include <cstdio>
#include <cstdlib>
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
#include "game/progression/poke_dex_character.h"
#include "game/scenes/book_preview.h"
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

// Hides `target` for one frame drawn without time passing; its rectangle must change.
void CheckShows(engine::backend::Frontend& frontend, const Frame& shown, engine::GameObject* target,
                glm::vec4 rect, const char* what, float minShare) {
  if (target == nullptr) {
    Check(false, std::string(what) + " is not in the book");
    return;
  }
  std::printf("%s on screen at (%.0f, %.0f)-(%.0f, %.0f)\n", what, rect.x, rect.y, rect.z, rect.w);
  const bool wasActive = target->activeSelf();
  target->SetActive(false);
  const Frame hidden = Draw(frontend, 0.0f);
  target->SetActive(wasActive);
  const float share = ChangedShare(shown, hidden, rect);
  std::printf("  hiding it changes %.0f %% of its rectangle\n", share * 100.0f);
  Check(share >= minShare, std::string(what) + " does not show where the book places it");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "book.png";
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 6);
  engine::Store().SetInt("coin", 500);
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kDelta);
  world.AddScene(game::scenes::kBookPreviewScene, [&assets](engine::Scene& scene) {
    game::scenes::BuildBookPreview(scene, assets);
  });
  world.LoadSceneNow(0);

  engine::backend::Frontend frontend(world);
  engine::backend::WindowOptions options;
  options.hidden = true;
  options.sound = false;
  options.vsync = false;
  options.maxFramesPerSecond = 0.0;
  if (argc > 3) options.logicalSize = {std::atoi(argv[2]), std::atoi(argv[3])};
  if (!frontend.Open(options)) {
    std::fprintf(stderr, "FAILED: no window (is there a display?)\n");
    return 1;
  }
  for (int i = 0; i < 60; ++i) (void)Draw(frontend, kDelta);
  const Frame shown = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);

  std::set<uint32_t> colours;
  for (int y = 0; y < shown.size.y; y += 4)
    for (int x = 0; x < shown.size.x; x += 4) {
      const glm::ivec3 c = shown.At(x, y) / 8;
      colours.insert(static_cast<uint32_t>(c.x << 10 | c.y << 5 | c.z));
    }
  std::printf("frame %d x %d, %zu colours\n", shown.size.x, shown.size.y, colours.size());
  Check(colours.size() >= 24, "the book frame is blank");

  game::PokeDexCharacter* book = world.FindFirstObjectByType<game::PokeDexCharacter>();
  Check(book != nullptr && book->isInstantiated(), "the book made no models");
  if (book != nullptr && book->isInstantiated()) {
    // The selected entry's model stands on its card.
    engine::GameObject* card = &book->characters[0]->gameObject();
    CheckShows(frontend, shown, &book->slot(0)->gameObject(), ElementRect(*card),
               "the selected model", 0.08f);
    // The card shows through around the model: the models' picture is clear where no model is.
    engine::GameObject* cardPicture = &card->transform().Find("Card")->gameObject();
    CheckShows(frontend, shown, cardPicture, ElementRect(*card), "the selected card", 0.3f);
    // The three star rows stand together on the panel's front.
    engine::GameObject* rows = &book->health[0]->transform().parent()->parent()->gameObject();
    CheckShows(frontend, shown, rows, ElementRect(*rows), "the star rows", 0.05f);
  }
  // An upgrade: the sparks fly over the panel and the rows grow.
  if (book != nullptr) {
    book->Upgrade();
    for (int i = 0; i < 8; ++i) (void)Draw(frontend, kDelta);
    const std::string upgraded = out.substr(0, out.size() - 4) + "-upgrade.png";
    if (!frontend.SaveScreenshot(upgraded)) Check(false, "the screenshot was not written");
  }
  // A locked entry further on: its model stands as a silhouette with its unlock condition.
  if (book != nullptr) {
    const std::string locked = out.substr(0, out.size() - 4) + "-locked.png";
    for (int i = 1; i <= 9; ++i) {
      book->_magnetic->SelectElement(i, false);
      book->_magnetic->onSwipeForward.Raise();
    }
    for (int i = 0; i < 30; ++i) (void)Draw(frontend, kDelta);
    if (!frontend.SaveScreenshot(locked)) Check(false, "the screenshot was not written");
  }
  if (failures == 0) std::printf("book screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
