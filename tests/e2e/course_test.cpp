// The runner course as a player plays it: from the laboratory's fight button onto the track,
// one finger steering onto the good pick-ups and around the bad ones, the fighter growing
// through its size levels, the taunt at the end that stores the run's coins, and the duel won
// with the stars the run gave. A tutorial level goes to the duel without a run.

#include "tests/e2e/fight_fixture.h"

#include <string>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/spline/path_follower.h"
#include "game/art/course_art.h"
#include "game/debugtools/course_aim.h"
#include "game/fight/fighter_rules.h"
#include "game/fight/input_controller.h"
#include "game/fight/spawn_manager.h"
#include "game/frame/saved_values.h"

namespace fight_e2e {
namespace {

using game::GameController;

constexpr glm::vec2 kScreen{static_cast<float>(engine::Screen::kReferenceWidth),
                            static_cast<float>(engine::Screen::kReferenceHeight)};

class CourseTest : public FightFixture {
 protected:
  game::InputController& steering() { return *game::InputController::Instance(); }
  engine::PathFollower& runner() { return *steering()._path.Get(); }

  // Holds one finger on the steering pad and pushes it toward what the player aims for each
  // frame, until the run is over; the frames it took.
  int SteerTheRun(bool toGoodPickUps) {
    int frames = 0;
    h.Drag({game::CourseFingerPress(kScreen), game::CourseFingerPress(kScreen)}, 1, false);
    while (runner().following() && frames < 60 * 30) {
      const float lane = toGoodPickUps ? game::CourseAimLane(steering()) : 0.0f;
      h.Hold(game::CourseFinger(kScreen, game::CoursePush(steering(), lane)), 1);
      ++frames;
    }
    h.Release(game::CourseFingerPress(kScreen));
    return frames;
  }

  void StartTheRun() {
    ASSERT_TRUE(engine::TapUiObject(world(), "TapToStart").has_value()) << "no tap to start";
    h.PlayScript();
    ASSERT_TRUE(runner().following()) << "the run did not start";
  }

  int CoinLabel() { return std::stoi(engine::ReadUiText(world(), "CoinLabel").value_or("-1")); }

  bool Visible(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr && object->activeInHierarchy();
  }

  // What the physics world still finds of the filled segments (their pick-ups' sensors), and
  // how many of the segments still show.
  struct Segments {
    int sensed = 0;
    int shown = 0;
  };
  Segments FilledSegments() {
    Segments s;
    const engine::LayerMask course = 1u << static_cast<uint32_t>(game::art::CourseLayer());
    for (const engine::Ref<engine::GameObject>& ref :
         game::SpawnManager::Instance()->instantiated()) {
      const engine::GameObject* segment = ref.Get();
      if (segment == nullptr) continue;
      if (segment->activeInHierarchy()) ++s.shown;
      for (const engine::Collider* c :
           engine::Physics::OverlapSphere(segment->transform().position(), 12.0f, course,
                                          engine::QueryTriggerInteraction::Collide))
        if (c->transform().IsChildOf(segment->transform())) ++s.sensed;
    }
    return s;
  }
};

TEST_F(CourseTest, SteeredOntoGoodPickUpsTheFighterGrowsToLevelThreeAndWinsWithItsStars) {
  constexpr int kLevel = 5;  // a run on every remote setting, with large segments
  EnterFight(kLevel, {{MutatedParts::BEAR, BodyType::ARMS}, {MutatedParts::KONG, BodyType::BODY}});
  const glm::vec3 before = player().transform().position();
  EXPECT_LT(before.x, -50.0f)
      << "the fighter waits at the start of the track, not on the duel spot";
  EXPECT_EQ(game::SpawnManager::Instance()->size(), game::SpawnSize::Large);
  EXPECT_FALSE(game::SpawnManager::Instance()->instantiated().empty());
  EXPECT_GT(FilledSegments().sensed, 0) << "the pick-ups can be met on the run";

  StartTheRun();
  const int frames = SteerTheRun(true);
  EXPECT_GE(frames, 8 * 60) << "a run lasts a few seconds at least";
  EXPECT_LE(frames, 15 * 60);

  EXPECT_EQ(player().lastLevel, 3) << "pick-ups collected: " << player().pickUpIndex;
  EXPECT_FALSE(runner().following());
  EXPECT_TRUE(Visible(player().bigStar));
  EXPECT_TRUE(Visible(player().medStar));
  // The duel runs with the stars of level 3: half a star more on arms and legs, one more health.
  EXPECT_EQ(player().health, game::HealthForStars(player().healthStar + 1.0f).value_or(-1));
  const auto armRow = game::StarPointRow(player().tempPointHand + 0.5f);
  ASSERT_TRUE(armRow.has_value());
  EXPECT_EQ(player().damageHand.y, player().starPoint[static_cast<size_t>(*armRow)].damageMax);

  WaitForTheDuel();
  h.Seconds(0.5f);
  // The duel pays nothing for the course behind it: its sensors are out of the physics world,
  // while the segments still show.
  const Segments after = FilledSegments();
  EXPECT_EQ(after.sensed, 0);
  EXPECT_EQ(after.shown, static_cast<int>(game::SpawnManager::Instance()->instantiated().size()));
  const glm::vec3 spot = player().tutorialPosition->transform().position();
  EXPECT_NEAR(player().transform().position().x, spot.x, 0.01f) << "onto the duel spot";
  EXPECT_NEAR(player().transform().position().z, spot.z, 0.01f);
  EXPECT_NEAR(player().transform().localScale().x, 2.5f, 0.01f) << "level 3 keeps its size";
  ASSERT_GT(FightUntilTheOpponentFalls(), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
  TapTheScreen();
  ASSERT_TRUE(WaitForTheResult(kLevel));
  EXPECT_EQ(Reports("Complete", kLevel), 1);
  EXPECT_EQ(Reports("Fail", kLevel), 0);
}

TEST_F(CourseTest, CoinsOfABossRunCountOnTheLabelAndTheTauntStoresThem) {
  constexpr int kLevel = 6;  // a boss level: coin segments, two coins each
  h.save().SetInt(game::saved::kCoin, 40);
  EnterFight(kLevel, {{MutatedParts::BEAR, BodyType::ARMS}, {MutatedParts::KONG, BodyType::BODY}});
  EXPECT_EQ(game::SpawnManager::Instance()->size(), game::SpawnSize::Coin);
  const int saved = h.save().GetInt(game::saved::kCoin, -1);
  StartTheRun();

  // Half-way through the run the label has counted coins that the save does not hold yet.
  h.Drag({game::CourseFingerPress(kScreen), game::CourseFingerPress(kScreen)}, 1, false);
  while (runner().progress() < 0.6f) {
    h.Hold(
        game::CourseFinger(kScreen, game::CoursePush(steering(), game::CourseAimLane(steering()))),
        1);
  }
  const int midRun = CoinLabel();
  EXPECT_GT(midRun, saved) << "coins met on the way count on the label";
  EXPECT_EQ(h.save().GetInt(game::saved::kCoin, -1), saved) << "but are not stored yet";

  ASSERT_TRUE(h.FramesUntil([&] { return !runner().following(); }, 60 * 20));
  h.Release(game::CourseFingerPress(kScreen));
  h.Frame();
  const int label = CoinLabel();
  EXPECT_GE(label, midRun);
  EXPECT_EQ(h.save().GetInt(game::saved::kCoin, -1), label) << "the taunt stored the run's coins";
  WaitForTheDuel();
}

TEST_F(CourseTest, ATutorialLevelGoesToTheDuelWithoutARun) {
  EnterFight(0, {{MutatedParts::IRONMAN, BodyType::ARMS}, {MutatedParts::HULK, BodyType::BODY}});
  h.Frame();
  EXPECT_FALSE(runner().following());
  EXPECT_FALSE(runner().enabled()) << "the rider leaves the fighter on the duel spot";
  EXPECT_FALSE(Shown("TapToStart"));
  WaitForTheDuel();
  const glm::vec3 spot = player().tutorialPosition->transform().position();
  EXPECT_NEAR(player().transform().position().x, spot.x, 0.01f);
  EXPECT_FALSE(steering().Steering());
  EXPECT_EQ(player().lastLevel, 0) << "no pick-up was met";
  // The course filled for the looks after the tutorial start still takes no part in physics.
  const Segments course = FilledSegments();
  EXPECT_GT(course.shown, 0);
  EXPECT_EQ(course.sensed, 0);
}

}  // namespace
}  // namespace fight_e2e
