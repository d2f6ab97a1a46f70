// The book's models on its overlay panel: the book's camera frames the screen's pixels, so a
// model under a carousel card lands on that card; its picture matches the screen whatever its
// size and whatever scale the opening panel has; the map's cameras leave the models' layer out.

#include "game/progression/book_model_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "tests/game/progression/book_fixture.h"

namespace {

using book_test::BookScene;

class ScreenSize {
 public:
  ScreenSize(int w, int h) { engine::Screen::SetSize(w, h); }
  ~ScreenSize() {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }
};

TEST(BookModelViewTest, EachVisibleModelLandsOnItsCardThroughTheBooksCamera) {
  const std::vector<glm::ivec2> screens = {{720, 1280}, {1080, 1920}, {1000, 1280}};
  for (const glm::ivec2 size : screens) {
    ScreenSize screen(size.x, size.y);
    BookScene s;
    s.Open();
    auto* view = s.h.world().FindFirstObjectByType<game::BookModelView>();
    ASSERT_NE(view, nullptr);
    const engine::Camera* camera = view->camera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->isActiveAndEnabled());
    ASSERT_NE(view->target(), nullptr);
    EXPECT_EQ(view->target()->width(), size.x);
    EXPECT_EQ(view->target()->height(), size.y);
    EXPECT_EQ(view->picture->material.material->mainTexture(), view->target());
    for (int slot : {0, 1}) {
      const game::BodyDataController* body = s.book->slot(slot);
      const engine::RectTransform& card = *s.book->characters[static_cast<size_t>(slot)];
      glm::vec2 lo{1e9f}, hi{-1e9f};
      for (const glm::vec3& c : card.GetWorldCorners()) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
      }
      const glm::vec3 p = camera->WorldToScreenPoint(body->transform().position());
      EXPECT_GT(p.z, 0.0f);
      EXPECT_GE(p.x, lo.x) << size.x << "x" << size.y << " slot " << slot;
      EXPECT_LE(p.x, hi.x) << size.x << "x" << size.y << " slot " << slot;
      EXPECT_GE(p.y, lo.y) << size.x << "x" << size.y << " slot " << slot;
      EXPECT_LE(p.y, hi.y) << size.x << "x" << size.y << " slot " << slot;
    }
    // The map's camera does not draw the models; the book's camera draws nothing else.
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    const int layer = s.book->slot(0)->gameObject().layer();
    EXPECT_NE(layer, 0);
    EXPECT_EQ(main->cullingMask & (1u << layer), 0u);
    EXPECT_EQ(camera->cullingMask, 1u << layer);
  }
}

TEST(BookModelViewTest, ThePictureStaysOneToOneWithTheScreenWhileThePanelScales) {
  BookScene s;
  s.book->gameObject().SetActive(true);
  s.h.Frame(3);  // the panel is still growing in
  auto* view = s.h.world().FindFirstObjectByType<game::BookModelView>();
  const float panel = s.book->_rect->transform().localScale().x;
  ASSERT_LT(panel, 0.99f);
  EXPECT_NEAR(view->picture->transform().localScale().x * panel, 1.0f, 1e-4f);
  s.h.Seconds(0.6f);
  s.Close();
  EXPECT_FALSE(s.book->gameObject().activeSelf());
  EXPECT_FALSE(view->camera->isActiveAndEnabled());
}

}  // namespace
