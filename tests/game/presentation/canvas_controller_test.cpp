/*
 * Exercises the in-game display: coin counter, pick-up bar, level labels, star rows, combat pops,
 * selection haptics and teardown. Open places a controller and a display in a scene, runs the
 * first frame and sets the counter to 100; the tests then call the display directly and read its
 * labels, images, animator and tweens. The counter's label holds the running number, and it
 * reaches the save only through SaveCoin. Parameterised suites cover the coin values per level,
 * the star rows and the pops while the UI is removed.
 */
#include "game/presentation/canvas_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/tween/transform_tweens.h"
#include "presentation_fixture.h"

namespace {

using game::CanvasController;
using game::StatusType;

class CanvasControllerTest : public presentation_test::Fixture {
 protected:
  // A scene on `level` whose display has run its first frame; the counter then reads "100".
  CanvasController& Open(int level, game::CoreOptions* core = nullptr) {
    // The controller has to be there before the display's first frame, because the start step
    // takes the level from it.
    AddController(level, core);
    hud = AddHud();
    h.Frame();
    // Comes after the frame, since the start step fills the counter from the save and would
    // overwrite the 100.
    hud->SetCoin(100);
    return *hud;
  }
  [[nodiscard]] std::string Counter() const { return hud->coin->text; }
  // The icon's tweens are registered under this transform, so the tests count and kill them
  // through it.
  [[nodiscard]] engine::Transform& Icon() const { return hud->_coinObject->transform(); }

  CanvasController* hud = nullptr;
};

// ---- Coin counter ------------------------------------------------------------------------

struct CoinCase {
  // Zero-based: level 8 is shown to the player as "9".
  int level;
  // What a single IncreaseCoin adds on that level, which may be 0.
  int added;
};

class RunnerCoinByLevel : public CanvasControllerTest,
                          public ::testing::WithParamInterface<CoinCase> {};

TEST_P(RunnerCoinByLevel, ARunnerCoinAddsTheLevelsValueAndPunchesTheIcon) {
  const CoinCase c = GetParam();
  CanvasController& display = Open(c.level);
  display.IncreaseCoin();
  EXPECT_EQ(Counter(), std::to_string(100 + c.added));
  EXPECT_TRUE(engine::Tweens::IsTweening(&Icon())) << "the icon punches even for 0 coins";
  // The fallback of -1 would show a missing key; reading 0 means the saved balance exists and was
  // not touched.
  EXPECT_EQ(h.save().GetInt("coin", -1), 0) << "the counter is not saved here";
}

// Among the listed levels, those from 2 in steps of four pay 1, 2, 4, 8, 16 and 32 up to level 22.
// The value then holds at 32 through 30, is 64 at 34 and 38, and 128 at 42. Levels 0, 1, 5 and 44
// pay nothing, while 46, 47 and 50 each pay 128. Level 10, for example, takes the counter from 100
// to 104.
INSTANTIATE_TEST_SUITE_P(Presentation, RunnerCoinByLevel,
                         ::testing::Values(CoinCase{0, 0}, CoinCase{1, 0}, CoinCase{2, 1},
                                           CoinCase{5, 0}, CoinCase{6, 2}, CoinCase{10, 4},
                                           CoinCase{14, 8}, CoinCase{18, 16}, CoinCase{22, 32},
                                           CoinCase{26, 32}, CoinCase{30, 32}, CoinCase{34, 64},
                                           CoinCase{38, 64}, CoinCase{42, 128}, CoinCase{44, 0},
                                           CoinCase{46, 128}, CoinCase{47, 128}, CoinCase{50, 128}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(CanvasControllerTest, TwoCoinsInOneFrameAddUpAndLeaveOnePunchThatEndsAtRest) {
  CanvasController& display = Open(10);
  display.IncreaseCoin();
  h.Frame(3);
  const glm::vec3 midPunch = Icon().localScale();
  EXPECT_NE(midPunch, glm::vec3(1.0f));
  // No frame runs between these two calls, so the second replaces a punch that has not moved yet,
  // while the first cuts one off in mid-motion.
  display.IncreaseCoin();
  display.IncreaseCoin();
  // Three coins at 4 each on level 10: 100 + 12.
  EXPECT_EQ(Counter(), "112");
  // Each rewind put the rest scale back and ended the punch it replaced.
  EXPECT_EQ(engine::Tweens::Kill(&Icon()), 1);
  EXPECT_EQ(Icon().localScale(), glm::vec3(1.0f));
}

TEST_F(CanvasControllerTest, QuickCoinsNeverPileUpTweensAndTheIconComesBackToRest) {
  CanvasController& display = Open(2);
  for (int i = 0; i < 30; ++i) {
    display.IncreaseCoin();
    h.Frame();
  }
  // A coin every frame restarts the punch long before it can finish; without the replacement, up
  // to 30 tweens would pull at one scale. The count covers the whole manager, so nothing else is
  // running either.
  EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 1);
  Seconds(display._coinDuration + 0.1f);
  EXPECT_EQ(Icon().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(Counter(), "130");
}

TEST_F(CanvasControllerTest, ACounterAtTheLimitStaysThere) {
  CanvasController& display = Open(50);
  // One below the limit, and a coin on level 50 is worth 128, so a plain int addition would
  // overflow, which is undefined in C++. The counter must stop at the maximum instead.
  display.SetCoin(std::numeric_limits<int>::max() - 1);
  display.IncreaseCoin();
  EXPECT_EQ(Counter(), std::to_string(std::numeric_limits<int>::max()));
  display.PickCoin();
  EXPECT_EQ(Counter(), std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(CanvasControllerTest, PickCoinAddsOneAndShakesTheIcon) {
  CanvasController& display = Open(5);
  display.PickCoin();
  display.PickCoin();
  // Level 5 gives nothing for a runner coin, yet each PickCoin still adds one: its value does not
  // depend on the level.
  EXPECT_EQ(Counter(), "102");
  EXPECT_EQ(engine::Tweens::Kill(&Icon()), 1);
}

TEST_F(CanvasControllerTest, SaveCoinStoresTheCountersNumberOnce) {
  CanvasController& display = Open(6);
  display.IncreaseCoin();
  display.IncreaseCoin();
  EXPECT_EQ(h.save().GetInt("coin", -1), 0);
  // The number is read back from the label's text, so what gets stored is what the player sees:
  // 100 + 2 + 2.
  display.SaveCoin();
  EXPECT_EQ(h.save().GetInt("coin", -1), 104);
}

TEST_F(CanvasControllerTest, SaveCoinKeepsTheSavedBalanceWhenTheCounterSaysNothing) {
  struct Case {
    const char* name;
    bool label;
    const char* text;
  };
  CanvasController& display = Open(6);
  engine::Text* counter = display.coin.Get();
  // Every text here must be refused as a whole. "12abc" may not be saved as 12, and "-5" is a
  // number but not a valid balance.
  for (const Case c :
       {Case{"no label", false, ""}, Case{"empty", true, ""}, Case{"words", true, "coins"},
        Case{"trailing text", true, "12abc"}, Case{"negative", true, "-5"}}) {
    // Written again for each case, so that one which did overwrite the balance can't affect the
    // next.
    h.save().SetInt("coin", 750);
    // The raw pointer taken above lets the label be detached for one case and put back for the
    // others.
    display.coin = c.label ? counter : nullptr;
    counter->text = c.text;
    display.SaveCoin();
    EXPECT_EQ(h.save().GetInt("coin", -1), 750) << c.name;
  }
}

TEST_F(CanvasControllerTest, TheFramesStartStepFillsCounterAndLevel) {
  // Must be saved before the first frame, because the start step reads the balance then.
  h.save().SetInt("coin", 250);
  AddController(8);
  hud = AddHud();
  h.Frame();
  EXPECT_EQ(Counter(), "250");
  EXPECT_EQ(hud->currentLevel->text, "9");
  hud->LevelUp(4);  // no level-change labels here: nothing to write, nothing breaks
}

TEST_F(CanvasControllerTest, WithoutLabelsTheCounterCallsOnlyPunch) {
  CanvasController& display = Open(10);
  // Kept because the display is about to forget its label, and the test still has to show that
  // nobody wrote to it.
  engine::Text* label = display.coin.Get();
  display.coin = nullptr;
  display.currentLevel = nullptr;
  display.SetCoin(7);
  display.SetLevelTextUI(3);
  display.IncreaseCoin();
  display.PickCoin();
  display.SaveCoin();
  EXPECT_EQ(label->text, "100");
  EXPECT_EQ(h.save().GetInt("coin", -1), 0);
  // The punch belongs to the icon and plays whether or not there is a label to update.
  EXPECT_TRUE(engine::Tweens::IsTweening(&Icon()));
}

// ---- Pick-up bar and level change ----------------------------------------------------------

TEST_F(CanvasControllerTest, PickUpProgressTweensTheBarInHalfASecond) {
  CanvasController& display = Open(3);
  auto* bar = game::scenes::AddImage(
      *game::scenes::AddElement(display.gameObject(), "Bar", {0.5f, 0.5f}, {400, 30}),
      {0, 1, 0, 1});
  // The fill amount shows only on an image of the Filled type.
  bar->type = engine::ImageType::Filled;
  bar->SetFillAmount(0.2f);
  display._fillLevel = bar;
  display.PickUpProgress(0.8f);
  // Halfway through, the test asks only for a value strictly between the two ends, so it holds for
  // any easing that stays between them.
  Seconds(0.25f);
  EXPECT_GT(bar->fillAmount(), 0.2f);
  EXPECT_LT(bar->fillAmount(), 0.8f);
  // 0.25 + 0.3 s passes the half second, so the bar has arrived.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
  display.PickUpProgress(1.7f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "the image clamps the fill";
}

TEST_F(CanvasControllerTest, LevelUpWritesBothNumbers) {
  CanvasController& display = Open(3);
  display._fromLevel = game::scenes::AddText(*display.gameObject().AddChild("From"), "", 20);
  display._toLevel = game::scenes::AddText(*display.gameObject().AddChild("To"), "", 20);
  display.LevelUp(7);
  // The first label gets the argument unchanged and the second gets the level after it.
  EXPECT_EQ(display._fromLevel->text, "7");
  EXPECT_EQ(display._toLevel->text, "8");
}

// ---- Star rows ---------------------------------------------------------------------------

struct StarCase {
  const char* name;
  // Points in units of one star; halves are allowed, and values below 0 or above the row's length
  // are tested too.
  float point;
  // One character for each of the five images, from the first to the last.
  const char* row;  // F full, H half, - hidden
};

class StarRow : public CanvasControllerTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarRow, ShowsWholeStarsThenAHalfStar) {
  const StarCase c = GetParam();
  CanvasController& display = Open(1);
  // Two separate sprites, so that the loop below can tell a full star from a half one by comparing
  // references.
  display.fullStar = MakeSprite("full");
  display.halfStar = MakeSprite("half");
  std::vector<engine::Image*> images;
  for (int i = 0; i < 5; ++i) {
    images.push_back(game::scenes::AddImage(*display.gameObject().AddChild("Star"), {1, 1, 1, 1}));
    display.legStars.emplace_back(images.back());
  }
  display.SetStar(StatusType::LEG_STRENGTH, c.point);
  std::string seen;
  for (const engine::Image* star : images) {
    // A star is hidden by disabling its image. An enabled image with neither sprite becomes '?',
    // which matches no expected row.
    if (!star->enabled()) {
      seen += '-';
    } else {
      seen += star->sprite == display.fullStar ? 'F' : star->sprite == display.halfStar ? 'H' : '?';
    }
  }
  EXPECT_EQ(seen, c.row);
}

// 2.5 points fill two stars, put the half on the third and hide the last two. 5.5 fills all five
// and has no sixth image for its half, so it looks the same as 5 and 7. A negative value hides the
// row just as 0 does.
INSTANTIATE_TEST_SUITE_P(
    Presentation, StarRow,
    ::testing::Values(StarCase{"TwoAndAHalf", 2.5f, "FFH--"}, StarCase{"Zero", 0.0f, "-----"},
                      StarCase{"Half", 0.5f, "H----"}, StarCase{"Two", 2.0f, "FF---"},
                      StarCase{"FourAndAHalf", 4.5f, "FFFFH"}, StarCase{"Five", 5.0f, "FFFFF"},
                      StarCase{"Seven", 7.0f, "FFFFF"}, StarCase{"FiveAndAHalf", 5.5f, "FFFFF"},
                      StarCase{"Negative", -1.5f, "-----"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CanvasControllerTest, ShownStarsPopFromSmallAndOtherRowsStayAsTheyWere) {
  CanvasController& display = Open(1);
  auto* arm = game::scenes::AddImage(*display.gameObject().AddChild("Arm"), {1, 1, 1, 1});
  auto* health = game::scenes::AddImage(*display.gameObject().AddChild("Health"), {1, 1, 1, 1});
  display.armStars.emplace_back(arm);
  display.healthStars.emplace_back(health);
  display.SetStar(StatusType::ARM_STRENGTH, 1.0f);
  // Checked before any frame runs: the small starting scale is applied by SetStar itself, so the
  // star is never drawn once at full size before the pop.
  EXPECT_FLOAT_EQ(arm->transform().localScale().x, CanvasController::kStarPopFrom);
  Seconds(CanvasController::kStarPopSeconds + 0.05f);
  EXPECT_FLOAT_EQ(arm->transform().localScale().x, 1.0f);
  // NONE belongs to no row. If it fell through to one, 0 points would hide that row's star.
  display.SetStar(StatusType::NONE, 0.0f);
  EXPECT_TRUE(arm->enabled());
  EXPECT_TRUE(health->enabled());
  EXPECT_FALSE(engine::Tweens::IsTweening(&health->transform()));
}

// ---- Combat pops -------------------------------------------------------------------------

TEST_F(CanvasControllerTest, PraiseWordsComeInListOrderAfterHalfTheHeadHits) {
  CanvasController& display = Open(4);
  display._texts = {MakeSprite("Nice", {300, 100}), MakeSprite("Great"), MakeSprite("Wow")};
  std::vector<std::string> shown;
  int hits = 0;
  for (; hits < 40; ++hits) {
    const int before = display.indexAnimation();
    display.TextAnimation();
    // Only about half of the calls show a praise, and a changed index is the sign that this one
    // did.
    if (display.indexAnimation() == before) continue;
    shown.push_back(display._textImage->sprite->name);
    EXPECT_EQ(display._textAnimation->currentStateName(), "Play");
    EXPECT_EQ(display._textAnimation->normalizedTime(), 0.0f);
    // Moves the animation off zero, so that the next praise finding time 0 proves a restart.
    h.Frame();
  }
  // Around 20 of 40 are expected. Were each hit a fair coin toss, a count outside 6 to 34 would
  // turn up roughly once in 700,000 runs, so the random choice won't make the test flaky.
  ASSERT_GT(shown.size(), 5u);
  ASSERT_LT(shown.size(), 35u) << "only about half of the hits bring a praise";
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], display._texts[i % 3]->name) << "praise " << i;
  const glm::vec2 nice = display._texts[0]->size;
  // The image keeps the size of the last praise only. With 19 shown, the last has index 18, and 18
  // % 3 is 0, the sprite "Nice"; for other remainders there is nothing to compare.
  if (shown.size() % 3 == 1) {
    EXPECT_EQ(display._textImage->rectTransform().sizeDelta(), nice);
  }
}

TEST_F(CanvasControllerTest, AnEmptyPraiseListShowsNothing) {
  CanvasController& display = Open(4);
  const engine::SpriteRef before = MakeSprite("before");
  display._textImage->sprite = before;
  // One call might skip the praise by chance; twenty make it all but certain that the empty list
  // is really reached.
  for (int i = 0; i < 20; ++i) display.TextAnimation();
  EXPECT_EQ(display.indexAnimation(), 0);
  EXPECT_EQ(display._textImage->sprite, before);
  EXPECT_EQ(display._textAnimation->currentStateName(), "Idle");
}

struct PopCase {
  const char* name;
  // A pointer to the member function, so that a single test body can drive all three pops.
  void (CanvasController::*pop)();
  bool shownWhileUiIsRemoved;
};

class CombatPop : public CanvasControllerTest, public ::testing::WithParamInterface<PopCase> {
 protected:
  // Calls the pop until it shows (the praise shows for half of the calls) or 20 tries.
  bool Shows(CanvasController& display, const PopCase& c) {
    for (int i = 0; i < 20; ++i) {
      // Cleared before every try, so a sprite left from an earlier pop can't count as shown.
      // Twenty misses in a row at even odds happen about once in a million runs.
      display._textImage->sprite = nullptr;
      (display.*c.pop)();
      if (display._textImage->sprite) return true;
    }
    return false;
  }
};

TEST_P(CombatPop, ShowsItsSpriteUnlessTheTesterRemovedTheUi) {
  const PopCase c = GetParam();
  game::CoreOptions core;
  // Both switches are on here: test mode, and the removal of the UI within it.
  core.test = true;
  core.removeUI = true;
  CanvasController& guarded = Open(3, &core);
  guarded._texts = {MakeSprite("Nice")};
  guarded._dodge = MakeSprite("Dodge");
  guarded._fatality = MakeSprite("Fatality");
  EXPECT_EQ(Shows(guarded, c), c.shownWhileUiIsRemoved);
}

// Praise and dodge stay away while the UI is removed; the fatality is shown regardless.
INSTANTIATE_TEST_SUITE_P(Presentation, CombatPop,
                         ::testing::Values(PopCase{"Praise", &CanvasController::TextAnimation,
                                                   false},
                                           PopCase{"Dodge", &CanvasController::Dodge, false},
                                           PopCase{"Fatality", &CanvasController::Fatality, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CanvasControllerTest, EveryPopShowsInAPlainGame) {
  CanvasController& display = Open(3);
  display._dodge = MakeSprite("Dodge", {380, 130});
  display._fatality = MakeSprite("Fatality", {520, 160});
  display._missed = MakeSprite("Missed");
  display.Dodge();
  EXPECT_EQ(display._textImage->sprite, display._dodge);
  // The image takes the size of the sprite it shows, so pops of different shapes are not
  // stretched.
  EXPECT_EQ(display._textImage->rectTransform().sizeDelta(), glm::vec2(380, 130));
  // Ten frames move the animation well past zero; without them, the check for time 0 after the
  // next pop would prove nothing.
  h.Frame(10);
  display.Fatality();
  EXPECT_EQ(display._textImage->sprite, display._fatality);
  EXPECT_EQ(display._textAnimation->normalizedTime(), 0.0f) << "a new pop replaces the old";
  h.Frame(10);
  display.Missed();
  EXPECT_EQ(display._textImage->sprite, display._missed);
  // Missed is checked a frame later, when the animator has had an update to act on the trigger.
  // Had it not restarted, the time would carry on from the ten frames before.
  h.Frame();
  EXPECT_EQ(display._textAnimation->currentStateName(), "Play");
  EXPECT_LT(display._textAnimation->normalizedTime(), 0.05f) << "the trigger restarted it";
}

TEST_F(CanvasControllerTest, PopsWithoutImageOrAnimatorSkipThem) {
  CanvasController& display = Open(3);
  display._fatality = MakeSprite("Fatality");
  display._textImage = nullptr;
  display.Fatality();
  // The animation plays even with no image to put the sprite on: each of the two is optional by
  // itself.
  EXPECT_EQ(display._textAnimation->currentStateName(), "Play");
  display._textAnimation = nullptr;
  // With both gone there is nothing left to observe; the test passes if these calls return.
  display.Dodge();
  display.Missed();
  display.TextAnimation();
}

TEST_F(CanvasControllerTest, SelectionIsFeltAsTheSelectionTick) {
  CanvasController& display = Open(3);
  display.Selection();
  // Compares the whole list, so a second tick or another preset would fail as well.
  EXPECT_EQ(engine::Haptics::Get().playedPresets(),
            std::vector<engine::HapticPreset>{engine::HapticPreset::Selection});
}

// ---- Teardown ----------------------------------------------------------------------------

TEST_F(CanvasControllerTest, DestroyingTheDisplayEndsEveryTweenOfTheGame) {
  CanvasController& display = Open(3);
  engine::GameObject* elsewhere = world().CreateObject("Elsewhere");
  // A tween that has nothing to do with the display, long enough at two seconds to be still
  // running when the display goes.
  engine::DOMoveX(elsewhere->transform(), 10.0f, 2.0f);
  display.IncreaseCoin();
  world().Destroy(&display.gameObject());
  // Destroy takes effect with the frame, not at the call.
  h.Frame();
  EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 0);
  // Read after that frame, in which the object may still have moved; from here on it must stand
  // still.
  const float x = elsewhere->transform().position().x;
  Seconds(0.5f);
  EXPECT_EQ(elsewhere->transform().position().x, x);
}

}  // namespace
