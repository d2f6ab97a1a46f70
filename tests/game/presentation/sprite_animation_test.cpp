/*
 * Checks a flip book that steps an image through a list of sprites. Each sprite is named after its
 * index, so a run of frames can be written down as a string such as "0123" and compared whole.
 * Book sets up the component and leaves activation to the test, because enabling it is what shows
 * the first sprite and starts the run.
 */
#include "game/presentation/sprite_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

using presentation_test::WidgetFixture;

class SpriteAnimationTest : public WidgetFixture {
 protected:
  game::SpriteAnimation* Book(int frameRate, bool loop, int count = 4) {
    book = Element("Book");
    image = game::scenes::AddImage(*book, {1, 1, 1, 1});
    auto* flip = book->AddComponent<game::SpriteAnimation>();
    // Names stay one character long only up to ten sprites; beyond that the strings from Watch no
    // longer hold one letter per frame.
    for (int i = 0; i < count; ++i) flip->sprites.push_back(MakeSprite(std::to_string(i)));
    flip->_image = image;
    flip->frameRate = frameRate;
    flip->loop = loop;
    return flip;
  }
  // The sprite shown after each of `frames` frames ("-" for none).
  std::string Watch(int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      h.Frame();
      seen += image->sprite ? image->sprite->name : "-";
    }
    return seen;
  }
  [[nodiscard]] std::string Shown() const { return image->sprite ? image->sprite->name : "-"; }

  engine::GameObject* book = nullptr;
  engine::Image* image = nullptr;
};

struct FlipCase {
  const char* name;
  int frameRate;
  bool loop;
  // Ten characters, matching the nine frames the test watches after enabling.
  const char* seen;  // the first enabling's sprite, then one letter per frame
};

class FlipBook : public SpriteAnimationTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipBook, ShowsOneSpritePerFrameTime) {
  const FlipCase c = GetParam();
  Book(c.frameRate, c.loop);
  book->SetActive(true);
  const std::string first = Shown();
  EXPECT_EQ(first + Watch(9), c.seen);
}

// A harness frame lasts 1/60 s, so a rate of 60 changes the sprite every frame and 30 every second
// frame. Rates of zero or below give the same strings as 30. The last argument turns `name` into
// the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Presentation, FlipBook,
                         ::testing::Values(FlipCase{"Looping", 60, true, "0123012301"},
                                           FlipCase{"Once", 60, false, "0123333333"},
                                           FlipCase{"HalfThePace", 30, true, "0011223300"},
                                           FlipCase{"NoFrameRatePlaysAtTheDefault", 0, true,
                                                    "0011223300"},
                                           FlipCase{"NegativeFrameRate", -5, false, "0011223333"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpriteAnimationTest, PlayWhileRunningKeepsThePace) {
  game::SpriteAnimation* flip = Book(30, true);
  book->SetActive(true);
  EXPECT_EQ(Watch(2), "01");
  flip->Play();
  flip->Play();
  // An undisturbed run would read "011223" over these six frames. A restart would bring back "0",
  // and a second run beside the first would skip ahead.
  EXPECT_EQ(Watch(4), "1223");
}

TEST_F(SpriteAnimationTest, AFinishedBookWaitsOnItsLastSpriteUntilPlayedAgain) {
  game::SpriteAnimation* flip = Book(60, false);
  book->SetActive(true);
  Watch(6);
  // One past the last index, 3: this is how a finished book differs from one still showing its
  // last sprite.
  EXPECT_EQ(flip->currentFrame(), 4);
  book->SetActive(false);
  book->SetActive(true);
  EXPECT_EQ(Watch(3), "333") << "an enabling alone does not replay it";
  flip->Play();
  EXPECT_EQ(Shown(), "0") << "it starts over at once";
  EXPECT_EQ(Watch(5), "12333");
  flip->Play();
  EXPECT_EQ(Shown(), "0") << "and again";
  EXPECT_EQ(Watch(2), "12");
}

// Looping is on, so this also covers wrapping around a list with no sprites.
TEST_F(SpriteAnimationTest, AnEmptyBookEndsAtOnce) {
  game::SpriteAnimation* flip = Book(60, true, 0);
  book->SetActive(true);
  EXPECT_EQ(Watch(3), "---");
  EXPECT_EQ(flip->currentFrame(), 0);
}

TEST_F(SpriteAnimationTest, TheFrameTimeComesFromTheRateAndTheSpeedScalesIt) {
  game::SpriteAnimation* flip = Book(20, true);
  flip->speed = 3.0f;  // 1/20 s per sprite at three times the pace: one per frame
  book->SetActive(true);
  EXPECT_EQ(Watch(4), "1230");
  // The speed is not folded into this value, which depends on the rate alone.
  EXPECT_FLOAT_EQ(flip->timePerframe(), 1.0f / 20.0f);
}

}  // namespace
