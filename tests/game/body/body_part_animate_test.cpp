/*
 * Runs a part's morph frame by frame and compares its blend weights, active flag and baked
 * collider with the expected timeline. MorphTest puts a controller in the scene before a part
 * exists, because without one the morph does nothing, as the last test shows. Show and Hide start
 * tweens keyed by the morph component, and At then moves the world to a time counted from that
 * start. The count lives in `elapsed`, so the times given to At must not go backwards within one
 * run.
 */
#include "game/body/body_part_animate.h"

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/tween/ease.h"

namespace body_test {
namespace {

// The eased value of a tween `seconds` into it (clamped to its end).
float Eased(float from, float to, float seconds, float duration, engine::Ease ease) {
  // For example, 0.3 s into a 0.6 s tween gives t = 0.5. OutSine turns that into about 0.707, so a
  // weight going from 100 to 50 stands near 64.6.
  const float t = std::min(seconds / duration, 1.0f);
  return from + (to - from) * engine::EvaluateEase(ease, t);
}

// Rounds instead of truncating: 0.3 s must give 18 frames even when the float quotient falls just
// under 18.
int Frames(float seconds) {
  return static_cast<int>(std::lround(seconds / kFrame));
}

class MorphTest : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    Controller(SceneType::INJECTION);
  }
  // Frames until `seconds` have passed since the morph started.
  void At(float seconds) {
    // Only the difference is run: At(0.3f) runs 18 frames, and At(0.7f) after it runs 24 more to
    // reach frame 42.
    h.Frame(Frames(seconds) - elapsed);
    elapsed = Frames(seconds);
  }
  static game::BodyPartAnimate& Morph(GameObject& part) {
    return *part.GetComponent<game::BodyPartAnimate>();
  }
  int elapsed = 0;
};

TEST_F(MorphTest, AOneShapePartGrowsToTheDefaultHalfWeightAndThenBakes) {
  GameObject* part = Part(1);
  // This frame runs before Show and is not added to `elapsed`, so the times below still count from
  // Show.
  h.Frame();
  game::BodyPartAnimate& morph = Morph(*part);
  ASSERT_FALSE(morph.secondAnimation());
  morph.Show();
  EXPECT_EQ(Weight(*part, 0), 100.0f);
  At(0.3f);
  EXPECT_NEAR(Weight(*part, 0), Eased(100, 50, 0.3f, 0.6f, engine::Ease::OutSine), 2.5f);
  EXPECT_FALSE(part->GetComponent<game::BakeMesh>()->generate());
  At(0.7f);
  EXPECT_EQ(Weight(*part, 0), 50.0f);
  const auto* baker = part->GetComponent<game::BakeMesh>();
  EXPECT_TRUE(baker->generate());
  ASSERT_NE(baker->meshCollider(), nullptr);
  // Baked in the pose the morph ended in: cube vertices halfway to the origin.
  const engine::CollisionMesh* baked = baker->meshCollider()->mesh();
  ASSERT_NE(baked, nullptr);
  for (const glm::vec3& p : baked->positions) EXPECT_NEAR(std::abs(p.x), 0.5f, 1e-4f);
}

TEST_F(MorphTest, ATwoShapePartGrowsInTwoStagesAndBakesAfterBoth) {
  GameObject* part = Part(2);
  game::BodyPartAnimate& morph = Morph(*part);
  ASSERT_TRUE(morph.secondAnimation());
  morph._AnimationIndex = 0;
  morph._SecondAnimationIndex = 1;
  morph.Show();
  EXPECT_EQ(Weight(*part, 0), 100.0f);
  EXPECT_EQ(Weight(*part, 1), 100.0f);
  At(0.3f);
  EXPECT_EQ(Weight(*part, 0), 100.0f);
  EXPECT_NEAR(Weight(*part, 1), Eased(100, 50, 0.3f, 0.6f, engine::Ease::OutSine), 2.5f);
  At(0.85f);
  // 0.85 s is 0.25 s into the second stage, half of its 0.5 s, so the weights stand near 29.3 and
  // 14.6. The tolerances leave room for a tween running a frame early or late.
  EXPECT_NEAR(Weight(*part, 0), Eased(100, 0, 0.25f, 0.5f, engine::Ease::OutSine), 5.0f);
  EXPECT_NEAR(Weight(*part, 1), Eased(50, 0, 0.25f, 0.5f, engine::Ease::OutSine), 2.5f);
  At(1.05f);
  EXPECT_FALSE(part->GetComponent<game::BakeMesh>()->generate()) << "bakes only after 1.1 s";
  At(1.2f);
  EXPECT_EQ(Weights(*part), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_TRUE(part->GetComponent<game::BakeMesh>()->generate());
}

TEST_F(MorphTest, ATwoShapePartHidesWithoutFlickerThenShrinksAwayBefore1_1s) {
  GameObject* part = Part(2);
  game::BodyPartAnimate& morph = Morph(*part);
  morph._AnimationIndex = 0;
  morph._SecondAnimationIndex = 1;
  // Read from the part instead of assumed, because the hide must start from whatever weight is on
  // display.
  const float shown = Weight(*part, 0);
  morph.Hide();
  EXPECT_EQ(Weight(*part, 0), shown) << "no jump when the hide starts";
  float last = shown;
  for (int frame = 1; frame <= Frames(0.55f); ++frame) {
    // The product rounds back to `frame`, so each pass runs exactly one frame and a single-frame
    // dip would be caught.
    At(kFrame * static_cast<float>(frame));
    EXPECT_GE(Weight(*part, 0), last) << "the first shape only climbs, frame " << frame;
    last = Weight(*part, 0);
  }
  EXPECT_EQ(Weight(*part, 0), 100.0f);
  EXPECT_TRUE(part->activeSelf());
  At(1.05f);
  EXPECT_FALSE(part->activeSelf());
  // The part goes off while the second shape is still climbing, once it is past 80, and not at the
  // full 100.
  EXPECT_GT(Weight(*part, 1), 80.0f);
}

TEST_F(MorphTest, ANewerShowOrHideReplacesTheRunningMorph) {
  struct Case {
    const char* name;
    bool twoShapes;
  };
  for (const Case c : {Case{"one shape", false}, Case{"two shapes", true}}) {
    GameObject* part = Part(c.twoShapes ? 2 : 1);
    game::BodyPartAnimate& morph = Morph(*part);
    morph._SecondAnimationIndex = c.twoShapes ? 1 : 0;
    // Each case has a new part whose morph starts now, so the clock starts again with it.
    elapsed = 0;
    morph.Hide();
    At(0.2f);
    morph.Show();  // the player gave the part back before the hide ended
    At(3.0f);
    EXPECT_TRUE(part->activeSelf()) << c.name << ": the old hide never switches it off";
    // Where Show ends depends on the part: a single shape rests at 50, while the second of two
    // shapes goes on to 0.
    EXPECT_EQ(Weight(*part, morph._SecondAnimationIndex), c.twoShapes ? 0.0f : 50.0f) << c.name;
    EXPECT_TRUE(part->GetComponent<game::BakeMesh>()->generate()) << c.name;
    morph.Show();
    At(3.2f);
    morph.Hide();
    At(6.0f);
    EXPECT_FALSE(part->activeSelf()) << c.name << ": the old show never brings it back";
    EXPECT_FALSE(engine::Tweens::IsTweening(&morph)) << c.name;
  }
}

TEST_F(MorphTest, AHidingPartSwitchesOffAsItsWeightPasses80AndGetsItsColourBack) {
  GameObject* part = Part(1);
  part->GetComponent<game::BakeMesh>()->onAwake = true;
  auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
  const glm::vec4 own = renderer->material()->color();
  renderer->material()->SetColor({1, 0, 0, 1});  // the syringe's hover tint
  Morph(*part).secondSkinnedTo = 0.0f;
  Morph(*part).Hide();

  // OutQuad from 0 to 100 over 0.6 s passes 80 at 55 % of the time.
  At(0.3f);
  // OutQuad gives 1 - (1 - t)^2. At 0.3 s t is 0.5 and the weight 75, still under 80; at 0.36 s t
  // is 0.6 and the weight 84, so the part is off.
  EXPECT_TRUE(part->activeSelf());
  At(0.36f);
  EXPECT_FALSE(part->activeSelf());
  EXPECT_EQ(renderer->material()->color(), own);
}

// The tween runs on although its object is inactive, so the weight still reaches 50.
TEST_F(MorphTest, APartWhoseHideFlagIsOffIsNotActivatedButStillMorphs) {
  GameObject* part = Part(1);
  part->SetActive(false);
  game::BodyPartAnimate& morph = Morph(*part);
  morph.hide = false;
  morph.Show();
  At(1.0f);
  EXPECT_FALSE(part->activeSelf());
  EXPECT_EQ(Weight(*part, 0), 50.0f);
}

TEST_F(MorphTest, DestroyingAMorphStopsOnlyItsOwnTweens) {
  GameObject* part = Part(1);
  game::BodyPartAnimate* morph = &Morph(*part);
  float other = 0.0f;
  static_cast<void>(
      engine::Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f));
  morph->Show();
  h.Frame();
  ASSERT_TRUE(engine::Tweens::IsTweening(morph));
  world().Destroy(part);
  // After this frame `morph` points to a destroyed component. It must not be dereferenced, and
  // serves below only as the key of its tweens.
  h.Frame();
  EXPECT_FALSE(engine::Tweens::IsTweening(morph));
  const float before = other;
  // The other tween lasts 1 s, or 60 frames, so it is still rising after these ten.
  h.Frame(10);
  EXPECT_GT(other, before) << "the game's other tweens go on";
}

TEST(MorphOutsideGameplay, OnTheMapOrInTheBookTheMorphDoesNothing) {
  engine::testing::Harness h;
  engine::Time::SetCaptureDeltaTime(kFrame);
  engine::GameObject* root = h.world().CreateObject("Root");
  engine::GameObject* part = h.world().CreateObject("Part", &root->transform());
  auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = CubeMesh(2);
  // Neither 20 nor 30 is a weight at which a morph starts or ends, so a write by any of the three
  // calls would show.
  renderer->blendShapeWeights = {20.0f, 30.0f};
  auto* morph = part->AddComponent<game::BodyPartAnimate>();
  morph->SetReset();
  morph->Show();
  morph->Hide();
  h.Seconds(2.0f);
  EXPECT_EQ(renderer->blendShapeWeights, (std::vector<float>{20.0f, 30.0f}));
  EXPECT_TRUE(part->activeSelf());
}

}  // namespace
}  // namespace body_test
