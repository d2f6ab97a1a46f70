// The onboarding hints: what each level shows at its start and after each step, the tutorial's
// expected potion and body part, the glow of the part to inject and the colours given back
// before the fight.

#include "game/lab/introduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/scenes/lab_ui_build.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::BodyType;
using game::Introduction;
using game::MutatedParts;

// The laboratory's whole interface at `level`, with four human parts handed to the hints.
class Hints {
 public:
  explicit Hints(int level)
      : lab(level, 0, [this] {
          ui = game::scenes::BuildLabUi({});
          engine::World& w = lab.h.world();
          std::vector<engine::GameObject*> parts;
          for (const char* name : {"Head", "Body", "Arms", "Legs"}) {
            engine::GameObject* part = w.CreateObject(name);
            auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
            renderer->SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
            renderer->material()->SetColor("_BaseColor", kSkin);
            parts.push_back(part);
            renderers.push_back(renderer);
          }
          ui.hints->SetBodyData(parts);
        }) {
    lab.Open();
  }

  [[nodiscard]] static bool On(const engine::Ref<engine::GameObject>& o) {
    return o.Get() != nullptr && o->activeSelf();
  }
  // The hints on screen, by letter: P tap the potion, B inject the body, S tap to go on,
  // A take another potion, W get a weapon, F fight.
  [[nodiscard]] std::string Shown() const {
    const Introduction& h = *ui.hints;
    std::string s;
    if (On(h.clickPotion)) s += 'P';
    if (On(h.clickBody)) s += 'B';
    if (On(h.swipe)) s += 'S';
    if (On(h.clickPotionAgain)) s += 'A';
    if (On(h.clickWeapon)) s += 'W';
    if (On(h.goFight)) s += 'F';
    return s;
  }
  // The laboratory's own objects the hints switch: the weapon button, the fight button, the
  // star panel and its arm and leg rows.
  [[nodiscard]] std::string Panels() const {
    const Introduction& h = *ui.hints;
    std::string s;
    if (On(h.weapon)) s += "weapon ";
    if (On(h.go)) s += "fight ";
    if (On(h.stats)) s += "stats ";
    if (On(h.statsArm[0])) s += "arms ";
    if (On(h.statsLEg[0])) s += "legs ";
    if (!s.empty()) s.pop_back();
    return s;
  }
  // The part's base colour, which the glow moves and the reset restores.
  [[nodiscard]] glm::vec4 Colour(BodyType part) const {
    return renderers[static_cast<size_t>(part)]->material()->GetColor("_BaseColor");
  }
  // The part's main colour, the tip sensor's highlight.
  [[nodiscard]] glm::vec4 MainColour(BodyType part) const {
    return renderers[static_cast<size_t>(part)]->material()->color();
  }

  static constexpr glm::vec4 kSkin{0.9f, 0.7f, 0.6f, 1.0f};
  lab_test::LabScene lab;
  game::scenes::LabUi ui;
  std::vector<engine::SkinnedMeshRenderer*> renderers;
};

struct Step {
  int nexts;          // calls of Next() so far
  const char* hints;  // the hints shown then
  const char* panels;
};

struct LevelCase {
  int level;
  std::vector<Step> steps;
};

TEST(IntroductionTest, HintStepsByLevel) {
  const char* all = "weapon fight stats arms legs";
  const LevelCase cases[] = {
      // The tutorial keeps the star panel and the weapon away; the fight button comes last.
      {0,
       {{0, "P", "arms legs"},
        {1, "B", "arms legs"},
        {2, "S", "arms legs"},
        {3, "P", "arms legs"},
        {4, "B", "arms legs"},
        {5, "F", "fight arms legs"},
        {6, "F", "fight arms legs"}}},
      {1, {{0, "", "fight stats"}, {3, "", "fight stats"}}},
      // Step 0 is the first filled syringe, 1 the first injection, 2 the next filled syringe.
      {2, {{0, "", "fight stats arms legs"}, {1, "", "fight stats arms legs"},
           {2, "A", "fight stats arms legs"}, {3, "", "fight stats arms legs"},
           {5, "", "fight stats arms legs"}}},
      {3, {{0, "", "fight stats arms legs"}, {2, "", "fight stats arms legs"}}},
      {4, {{0, "", "fight stats arms legs"}, {1, "W", all}, {2, "", all}, {4, "", all}}},
      {5, {{0, "", all}, {3, "", all}}},
  };
  for (const LevelCase& c : cases) {
    Hints h(c.level);
    int done = 0;
    for (const Step& step : c.steps) {
      for (; done < step.nexts; ++done) h.ui.hints->Next();
      SCOPED_TRACE("level index " + std::to_string(c.level) + ", after " +
                   std::to_string(step.nexts) + " steps");
      EXPECT_EQ(h.Shown(), step.hints);
      EXPECT_EQ(h.Panels(), step.panels);
    }
  }
}

TEST(IntroductionTest, LevelsWithoutHintsKeepTheirStep) {
  for (const int level : {1, 3, 5, 9}) {
    Hints h(level);
    h.ui.hints->Next();
    EXPECT_EQ(h.ui.hints->OrderIndex(), 0) << level;
  }
}

TEST(IntroductionTest, TheWeaponIsOfferedFreeAtLevelIndicesTwoToFour) {
  for (const int level : {1, 2, 3, 4, 5}) {
    Hints h(level);
    const bool free = level >= 2 && level <= 4;
    EXPECT_EQ(Hints::On(h.ui.hints->_free), free) << level;
    EXPECT_EQ(Hints::On(h.ui.hints->_ad), !free) << level;
  }
}

TEST(IntroductionTest, TheTutorialExpectsItsTwoPotionsAndPartsInTurn) {
  Hints h(0);
  Introduction& intro = *h.ui.hints;
  const struct {
    int nexts;
    MutatedParts potion;
    BodyType part;
  } expected[] = {
      {0, MutatedParts::IRONMAN, BodyType::BODY},
      {1, MutatedParts::IRONMAN, BodyType::BODY},
      {2, MutatedParts::HULK, BodyType::ARMS},
      {4, MutatedParts::HULK, BodyType::ARMS},
      {6, MutatedParts::HULK, BodyType::ARMS},
  };
  int done = 0;
  for (const auto& e : expected) {
    for (; done < e.nexts; ++done) intro.Next();
    EXPECT_EQ(intro.GetMutation(), e.potion) << e.nexts;
    EXPECT_EQ(intro.GetBodyType(), e.part) << e.nexts;
  }
}

TEST(IntroductionTest, TheTutorialHoldsTheShelfStillAndShowsTheNextPotionsSlot) {
  Hints h(0);
  engine::ScrollView& scroll = *h.ui.scroll;
  EXPECT_FALSE(scroll.touchHandling());
  EXPECT_EQ(scroll.selectedIndex(), 0);
  h.ui.hints->Next();
  h.ui.hints->Next();
  scroll.SetTouchHandling(true);  // the return to the shelf switches it on again
  h.ui.hints->Next();             // the tap anywhere
  EXPECT_FALSE(scroll.touchHandling());
  EXPECT_EQ(scroll.selectedIndex(), 1);
}

TEST(IntroductionTest, ThePartToInjectGlowsUntilItsInjectionStarts) {
  Hints h(0);
  Introduction& intro = *h.ui.hints;
  intro.Next();  // the first potion is tapped: the body glows
  h.lab.h.Seconds(intro.duration * 0.5f);
  const glm::vec4 glowing = h.Colour(BodyType::BODY);
  EXPECT_NE(glowing, Hints::kSkin);
  EXPECT_EQ(h.Colour(BodyType::ARMS), Hints::kSkin);
  intro.Next();  // its injection starts: the glow stops where it is
  const glm::vec4 stopped = h.Colour(BodyType::BODY);
  h.lab.h.Seconds(intro.duration);
  EXPECT_EQ(h.Colour(BodyType::BODY), stopped);
  intro.Next();
  intro.Next();  // the second potion: the arms glow, back and forth without end
  h.lab.h.Seconds(intro.duration * 3.5f);
  EXPECT_NE(h.Colour(BodyType::ARMS), Hints::kSkin);
}

// The base colour goes back on all four parts, the one that glowed and the ones that never
// did; the main colour, which the tip sensor highlights, is left alone.
TEST(IntroductionTest, BeforeTheFightEveryHumanPartGetsItsBaseColourBack) {
  Hints h(0);
  Introduction& intro = *h.ui.hints;
  intro.defaultColor = {0.8f, 0.75f, 0.7f, 1.0f};
  intro.Next();
  h.lab.h.Seconds(0.2f);
  ASSERT_NE(h.Colour(BodyType::BODY), Hints::kSkin) << "the body glows";
  game::GameController::ToFightScene.Raise();
  h.lab.h.Seconds(0.2f);  // the glow that was running does not come back
  for (const BodyType part : {BodyType::HEAD, BodyType::BODY, BodyType::ARMS, BodyType::LEGS}) {
    EXPECT_EQ(h.Colour(part), intro.defaultColor) << game::ToString(part);
    EXPECT_EQ(h.MainColour(part), glm::vec4(1.0f)) << game::ToString(part);
  }
}

// A part whose base colour was never set is drawn white: its glow starts there, not from the
// transparent black an unset colour reads back as.
TEST(IntroductionTest, AGlowOnAnUnsetBaseColourStartsFromWhite) {
  Hints h(0);
  Introduction& intro = *h.ui.hints;
  engine::Material& body = *h.renderers[static_cast<size_t>(BodyType::BODY)]->material();
  body = engine::Material("Standard");
  ASSERT_FALSE(body.HasProperty("_BaseColor"));
  intro.Next();
  h.lab.h.Frame();
  const glm::vec4 early = body.GetColor("_BaseColor");
  EXPECT_FLOAT_EQ(early.w, 1.0f);
  EXPECT_GT(early.x, intro._color.x) << "still near white, moving toward the glow colour";
}

TEST(IntroductionTest, AnEmptyPartListChangesNothing) {
  Hints h(0);
  h.ui.hints->SetBodyData({});
  h.ui.hints->Next();
  h.lab.h.Seconds(0.2f);
  EXPECT_NE(h.Colour(BodyType::BODY), Hints::kSkin) << "the parts given before still glow";
}

}  // namespace
