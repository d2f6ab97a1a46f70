// The fighter on the runner course: the pick-up counter and the bar, the size levels with their
// scale and stars, what each contact on the track does, the coin's flight, the fighter's own
// sounds and the end-of-run feedback.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "game/art/sounds.h"
#include "game/fight/fighter_rules.h"
#include "game/fight/item.h"
#include "tests/game/fight/fight_fixture.h"

namespace fight_test {
namespace {

using game::ItemType;

// Puts a fighter into a running fight and calls its contact and pick-up methods directly. Time
// moves only when a test asks for it, and the Fill and Scale helpers do so themselves, so the
// order in which they are called matters to anything still animating.
class CourseFighterTest : public FightTest {
 protected:
  // The fight at `level` (a run level), the player's bar on the display, five pick-ups a third.
  void Ready(int level = 5) {
    Inject({{BodyType::ARMS, MutatedParts::BEAR, 1.5f, 0.0f},
            {BodyType::LEGS, MutatedParts::ZEBRA, 1.0f, 0.0f},
            {BodyType::BODY, MutatedParts::KONG, 0.0f, 1.5f}});
    Laboratory();
    Fight(level);
    // The bar, the coin label and both stars are made by hand and hooked to the canvas and the
    // player after the fight is up, since both pointers are used from here on.
    bar = world().CreateObject("PickUpFill")->AddComponent<engine::Image>();
    canvas->_fillLevel = bar;
    canvas->coin = world().CreateObject("CoinLabel")->AddComponent<engine::Text>();
    canvas->SetCoin(10);
    // With five a third the counter's cap is 3 x 5 = 15, and the bar's value is the counter
    // divided by 14. The numbers expected in the tests below rest on this.
    player->pickUpTotal = 5.0f;
    player->medStar = world().CreateObject("MedStar");
    player->bigStar = world().CreateObject("BigStar");
    // Both stars start hidden, so a star found active later was turned on by a size level.
    player->medStar->SetActive(false);
    player->bigStar->SetActive(false);
  }
  // No time passes between the calls, so a batch lands at one instant and only its final state is
  // seen by the tweens that follow.
  void PickUps(bool good, int count) {
    for (int i = 0; i < count; ++i) player->PickUp(good);
  }
  // Runs the world for 0.6 seconds before reading. A Fill followed by a Scale therefore moves the
  // clock by 1.2 seconds.
  [[nodiscard]] float Fill() {
    Seconds(0.6f);  // the bar's tween
    return bar->fillAmount();
  }
  // Reads x alone, taking the fighter to be scaled evenly on its axes.
  [[nodiscard]] float Scale() {
    Seconds(0.6f);  // the size tween
    return player->transform().localScale().x;
  }
  // Works out the damage range a star count should give, from the same table the game uses. A
  // count that has no row falls back to the base range. Truncation drops the fraction and doesn't
  // round, so 7.9 would become 7.
  [[nodiscard]] glm::vec2 Range(float stars) const {
    const auto row = game::StarPointRow(stars);
    if (!row)
      return {static_cast<float>(game::kBaseDamageMin), static_cast<float>(game::kBaseDamageMax)};
    const game::StarPoint& p = starPoint[static_cast<size_t>(*row)];
    // The fighter keeps whole numbers of damage.
    return {std::trunc(p.damageMin), std::trunc(p.damageMax)};
  }
  // A piece without a type gets no Item component at all, which is how the tests build a tagged
  // object that isn't a pick-up. The position is fixed because the coin's flight is measured from
  // it.
  [[nodiscard]] engine::Collider& Piece(const std::string& tag, std::optional<ItemType> type) {
    GameObject* object = world().CreateObject(tag + "Piece");
    object->SetTag(tag);
    object->transform().SetPosition({2.0f, 1.0f, 3.0f});
    if (type) object->AddComponent<game::Item>()->ItemType = *type;
    return *object->AddComponent<engine::BoxCollider>();
  }
  // Returns the whole history of presets played, not just the latest contact's, so callers note
  // its length first or look at the last entry.
  [[nodiscard]] std::vector<engine::HapticPreset> Felt() const {
    std::vector<engine::HapticPreset> felt;
    for (const auto& p : engine::Haptics::Get().played()) felt.push_back(p.preset);
    return felt;
  }

  engine::Image* bar = nullptr;
};

TEST_F(CourseFighterTest, GoodPickUpsFillTheBarBySizeLevelsUpToItsCap) {
  Ready();
  struct Step {
    int total;    // good pick-ups so far
    float fill;   // the bar
    int level;    // the size level
    float scale;  // the fighter
  };
  // The steps list running totals, while PickUps takes a number to add: going from 1 to 7 adds 6.
  int taken = 0;
  // At the cap the bar's value is 15/14; the bar shows it full.
  for (const Step s :
       {Step{1, 1.0f / 14.0f, 1, 1.5f}, Step{7, 0.5f, 2, 2.0f}, Step{13, 13.0f / 14.0f, 2, 2.0f},
        Step{14, 1.0f, 3, 2.5f}, Step{15, 1.0f, 3, 2.5f}, Step{16, 1.0f, 3, 2.5f}}) {
    SCOPED_TRACE(s.total);
    PickUps(true, s.total - taken);
    taken = s.total;
    // The last step asks for a sixteenth pick-up, and min(16, 15) expects the counter to stay at
    // 15.
    EXPECT_EQ(player->pickUpIndex, std::min(s.total, 15)) << "the counter stops at 3 x 5";
    EXPECT_NEAR(Fill(), s.fill, 1e-4f);
    EXPECT_EQ(player->lastLevel, s.level);
    EXPECT_NEAR(Scale(), s.scale, 1e-4f);
  }
}

TEST_F(CourseFighterTest, ABadPickUpAtZeroStillAppliesTheFirstLevel) {
  Ready();
  // Taken before the pick-up, as the punch animates this very scale and has to return to it.
  const glm::vec3 bodyScale = player->bodyDataController()->transform().localScale();
  player->PickUp(false);
  EXPECT_EQ(player->pickUpIndex, 0);
  EXPECT_EQ(player->lastLevel, 1);
  // A tenth of a second is early enough to catch the punch under way. Fill and Scale then add 1.2
  // seconds, by which time it must be over.
  Seconds(0.1f);
  EXPECT_NE(player->bodyDataController()->transform().localScale(), bodyScale) << "a punch";
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_NEAR(Scale(), 1.5f, 1e-4f);
  EXPECT_EQ(player->bodyDataController()->transform().localScale(), bodyScale)
      << "the punch ends where it began";
}

TEST_F(CourseFighterTest, EachLevelRaisesTheStarsOverTheBodysAndTheKickKeepsLevelThree) {
  Ready();
  // The body's own stars, read before any pick-up. Each expected value is this base plus the
  // step's bonus, and the end of the test checks that the base was left alone.
  const float hand = player->tempPointHand;
  const float leg = player->tempPointLeg;
  const float heart = player->healthStar;
  struct Step {
    bool good;
    int count;
    int level;
    float arms;  // stars over the body's
    float legs;
    float health;
    bool med, big;
  };
  // The counter goes 7, 14, 12, 0. At 12 the bar's value is 12/14, back in level 2, and at 0 it is
  // level 1. The arms and health lose their bonus on the way down, but the legs stay at 0.5.
  for (const Step s : {Step{true, 7, 2, 0.5f, 0.0f, 0.5f, true, false},
                       Step{true, 7, 3, 0.5f, 0.5f, 1.0f, true, true},
                       Step{false, 2, 2, 0.5f, 0.5f, 0.5f, true, false},
                       Step{false, 12, 1, 0.0f, 0.5f, 0.0f, false, false}}) {
    SCOPED_TRACE(s.level);
    PickUps(s.good, s.count);
    // The remaining checks make sense only at the expected level, so a wrong one ends the test
    // here.
    ASSERT_EQ(player->lastLevel, s.level);
    EXPECT_EQ(player->damageHand, Range(hand + s.arms));
    EXPECT_EQ(player->damageLeg, Range(leg + s.legs)) << "raised at level 3 only, then kept";
    EXPECT_EQ(player->health, game::HealthForStars(heart + s.health).value_or(-1));
    // Current health has to follow the new maximum both up and down; otherwise a fighter that
    // shrank would keep the larger amount.
    EXPECT_EQ(player->CurrentHealth(), static_cast<float>(player->health));
    EXPECT_EQ(player->medStar->activeSelf(), s.med);
    EXPECT_EQ(player->bigStar->activeSelf(), s.big);
  }
  EXPECT_EQ(player->tempPointHand, hand) << "the bonus never accumulates";
  EXPECT_EQ(player->healthStar, heart);
}

TEST_F(CourseFighterTest, EachContactOnTheTrackDoesItsOwnThing) {
  Ready(6);  // a boss level: a runner coin is worth something
  struct Case {
    const char* tag;
    std::optional<ItemType> type;
    int index;   // the counter after it
    bool stays;  // the piece is still active at once
    engine::HapticPreset felt;
  };
  // One fighter meets all the pieces, so the counter carries over: the good item brings it to 1
  // and the bad one back to 0. The tag decides first, since an untagged good item does nothing,
  // and an "Item" tag without the component gives only the light haptic.
  const Case cases[] = {
      {"Item", ItemType::GOOD, 1, false, engine::HapticPreset::LightImpact},
      {"Item", ItemType::BAD, 0, false, engine::HapticPreset::LightImpact},
      {"Item", std::nullopt, 0, true, engine::HapticPreset::LightImpact},
      {"Obstacle", std::nullopt, 0, true, engine::HapticPreset::MediumImpact},
      {"Untagged", ItemType::GOOD, 0, true, engine::HapticPreset::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    engine::Collider& piece = Piece(c.tag, c.type);
    // The history spans all rows, so its length before the contact tells a new haptic from an old
    // one.
    const size_t before = Felt().size();
    player->OnTriggerEnter(piece);
    EXPECT_EQ(player->pickUpIndex, c.index);
    EXPECT_EQ(piece.gameObject().activeSelf(), c.stays);
    const std::vector<engine::HapticPreset> felt = Felt();
    if (c.felt == engine::HapticPreset::None) {
      EXPECT_EQ(felt.size(), before);
    } else {
      // Asks for growth and not for exactly one entry, then looks at the last preset only.
      ASSERT_GT(felt.size(), before);
      EXPECT_EQ(felt.back(), c.felt);
    }
  }
  EXPECT_EQ(canvas->CoinCount(), 10) << "no coin met yet";
}

TEST_F(CourseFighterTest, ACoinFliesUpAndAsideThenGoesAndCountsOnTheLabelOnly) {
  Ready(6);
  // Matches the 10 that Ready put on the label, so the stored count and the shown one start out
  // equal and can be seen to part.
  h.save().SetInt("coin", 10);
  engine::Collider& coin = Piece("Item", ItemType::Coin);
  player->OnTriggerEnter(coin);
  EXPECT_FALSE(coin.enabled()) << "it cannot be met twice";
  EXPECT_EQ(canvas->CoinCount(), 10 + game::CanvasController::RunnerCoinValue(6));
  EXPECT_EQ(h.save().GetInt("coin"), 10) << "stored only by the taunt";
  // The coin starts at (2, 1, 3). By now it should have risen 1.5, from 1 to 2.5.
  Seconds(0.4f);
  const glm::vec3 top = coin.transform().position();
  EXPECT_NEAR(top.y, 2.5f, 0.05f);
  // The absolute value allows either side, so z may be near 2.6 or near 3.4.
  EXPECT_NEAR(std::abs(top.z - 3.0f), 0.4f, 0.1f) << "half a metre to one side, most of the way";
  // Brings the flight to 1.02 seconds in all. The coin must have landed at x 3 and y 0 and be
  // inactive, but the object still exists, so its position can be read.
  Seconds(0.62f);
  const glm::vec3 end = coin.transform().position();
  EXPECT_NEAR(end.x, 3.0f, 1e-3f);
  EXPECT_NEAR(end.y, 0.0f, 1e-3f);
  EXPECT_NEAR(std::abs(end.z - 3.0f), 0.5f, 1e-3f);
  EXPECT_FALSE(coin.gameObject().activeSelf());
  // Up to this call the save still holds 10; the taunt writes the label's count into it.
  player->TauntToIdle();
  EXPECT_EQ(h.save().GetInt("coin"), canvas->CoinCount());
}

// A lone fighter with its own sounds, made as the scene makes one.
class FighterSoundsTest : public FightTest {
 protected:
  // The object stays inactive until its list of sounds is complete, so what the fighter sets up on
  // activation, such as the sources read by Playing, covers every sound.
  Character& Make(std::vector<std::string> names) {
    GameObject* object = world().CreateObject("Runner");
    object->SetActive(false);
    auto* fighter = object->AddComponent<Character>();
    for (const std::string& name : names) {
      game::Sound sound;
      sound.name = name;
      // A looping sound doesn't end by itself, so one found silent was stopped by the fighter.
      sound.loop = true;
      // All entries share one clip. Play picks by name, so the clip makes no difference here.
      sound.clip = game::art::SoundClip("Big");
      fighter->sounds.push_back(sound);
    }
    object->SetActive(true);
    return *fighter;
  }
  // The index is the sound's place in the list given to Make.
  static bool Playing(const Character& c, size_t i) { return c.sounds[i].source->isPlaying(); }
};

TEST_F(FighterSoundsTest, ALevelSoundStopsEveryOtherWhereverItStandsInTheList) {
  Character& c = Make({"Big", "Medium", "Other"});
  c.Play("Big");
  EXPECT_TRUE(Playing(c, 0));
  c.Play("Medium");
  EXPECT_FALSE(Playing(c, 0)) << "the earlier one stops";
  EXPECT_TRUE(Playing(c, 1));
  c.Play("Big");
  EXPECT_TRUE(Playing(c, 0));
  EXPECT_FALSE(Playing(c, 1)) << "and so does a later one: both would loop together";
  // A name that isn't in the list starts nothing, yet it still silences the level sound that was
  // playing.
  c.Play("Nothing");
  EXPECT_FALSE(Playing(c, 0));
  c.Play("Other");
  c.StopAudio();
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Playing(c, i));
}

TEST_F(FighterSoundsTest, TheEndOfTheRunPlaysTheFeedbackOfTheLevelReached) {
  Character& c = Make({"Medium", "Big"});
  engine::FeedbackPlayer* players[3];
  const char* labels[] = {"small", "medium", "big"};
  for (int i = 0; i < 3; ++i) {
    players[i] = world().CreateObject(labels[i])->AddComponent<engine::FeedbackPlayer>();
  }
  c.small = players[0];
  c.medium = players[1];
  c.big = players[2];
  struct Case {
    int level;
    int played;
  };
  for (const Case k : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE(k.level);
    // Set directly, so the choice of feedback is tested without pick-ups or a bar. Levels 0 and 1
    // share the small one, which covers a run that ended before any pick-up.
    c.lastLevel = k.level;
    int before[3];
    // Play counts only grow over the rows, so each row compares differences: exactly one player
    // may gain one play.
    for (int i = 0; i < 3; ++i) before[i] = players[i]->plays();
    c.LevelBasedDestination();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(players[i]->plays() - before[i], i == k.played ? 1 : 0);
  }
}

}  // namespace
}  // namespace fight_test
