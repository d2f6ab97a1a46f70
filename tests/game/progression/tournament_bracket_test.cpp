// The bracket as the laboratory shows it: a fresh tournament's timings and input modes, the
// draws of the rounds the player does not fight, the winners moving on, a repeated showing after
// a lost fight, the end after the boss round, damaged saved columns and entrants still moving.

#include <map>
#include <string>
#include <vector>

#include "engine/core/screen.h"

#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "tests/game/progression/tournament_fixture.h"

namespace tourtest {
namespace {

using Save = std::map<std::string, int>;

// A save after `won` rounds won, the columns as the bracket itself leaves them.
Save AfterRounds(int won, const std::map<int, int>& columns) {
  Save save{{"IsTournament", 1}, {"TourIndex", won}};
  for (int i = 0; i < Tournament::kEntrants; ++i) save["Cntr" + std::to_string(i)] = 0;
  for (const auto& [entrant, column] : columns) save["Cntr" + std::to_string(entrant)] = column;
  return save;
}

class BracketTest : public TournamentFixture {};

TEST_F(BracketTest, AFreshTournamentZoomsToTheFirstFightShowsTheEmblemAndHides) {
  Open({{"IsTournament", 1}});
  h().Frame();
  ASSERT_TRUE(BracketShown()) << "tournament mode shows the bracket at the laboratory's start";
  EXPECT_EQ(game::InputManager::Type(), InputType::NONE) << "the shelf is frozen while it shows";
  EXPECT_FALSE(bracket().fight->gameObject().activeSelf());
  const game::BoardZoom begin = bracket().zooms[0];
  const game::BoardZoom whole = bracket().zooms[Tournament::kShowAllRound];

  h().Seconds(0.9f);
  EXPECT_FLOAT_EQ(BoardScale(), whole.scale) << "the whole board first";
  EXPECT_FALSE(bracket().handedOver());
  h().Seconds(0.2f + bracket().duration);
  EXPECT_TRUE(bracket().handedOver());
  EXPECT_EQ(bracket().round(), 0);
  EXPECT_NEAR(BoardScale(), begin.scale, 1e-3f);
  EXPECT_NEAR(Board().x, begin.position.x, 0.5f);
  EXPECT_NEAR(Board().y, begin.position.y, 0.5f);
  for (int i = 0; i < Tournament::kEntrants; ++i)
    EXPECT_EQ(SlotOf(i), "Round1Slot" + std::to_string(i)) << "nobody moves in a fresh bracket";
  EXPECT_FALSE(bracket().fight->gameObject().activeSelf());

  h().Seconds(1.1f - bracket().duration);
  EXPECT_TRUE(bracket().fight->gameObject().activeSelf()) << "1 s after the zoom: the emblem";
  EXPECT_EQ(bracket().cutOut->phase(), game::CutOut::Phase::Open);
  h().Seconds(1.4f);
  EXPECT_EQ(bracket().cutOut->phase(), game::CutOut::Phase::Closing) << "1.3 s later: the cut-out";
  EXPECT_EQ(game::InputManager::Type(), InputType::NONE);
  ASSERT_TRUE(RunTheShowing());
  EXPECT_EQ(game::InputManager::Type(), InputType::SLIDE) << "hidden: the shelf takes taps";
  EXPECT_EQ(Saved("TourIndex"), -99) << "only a won fight writes the round";
}

// After the first won fight, for several draws: the pairs' winners move to the second column
// and save it, the losers stay with their slot's lose mark, and so does the player's first
// opponent.
TEST_F(BracketTest, TheFirstRoundsDrawsMoveTheirWinnersAColumnOn) {
  for (const uint64_t seed : {1u, 2u, 3u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    Open(AfterRounds(0, {}), seed);
    h().Frame();
    const int b = Saved("B_Winner");
    const int c = Saved("C_Winner");
    const int d = Saved("D_Winner");
    EXPECT_TRUE(b == 2 || b == 3);
    EXPECT_TRUE(c == 4 || c == 5);
    EXPECT_TRUE(d == 6 || d == 7);
    ASSERT_TRUE(h().FramesUntil(
        [&] { return Tournament::Instance() != nullptr && bracket().handedOver(); }, 120));
    h().Seconds(1.5f);  // the avatars' glide
    for (int i = 0; i < Tournament::kEntrants; ++i) {
      const bool winner = i == 0 || i == b || i == c || i == d;
      SCOPED_TRACE(i);
      EXPECT_EQ(Entrant(i).status, winner ? ContributeStatus::Win : ContributeStatus::Lose);
      EXPECT_EQ(Saved("Cntr" + std::to_string(i)), winner ? 1 : 0);
      EXPECT_EQ(SlotOf(i),
                winner ? "Round2Slot" + std::to_string(i / 2) : "Round1Slot" + std::to_string(i));
      EXPECT_EQ(LoseMarkShown(i), !winner);
      if (winner) {
        EXPECT_FLOAT_EQ(
            Entrant(i).gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x, 45.0f);
        EXPECT_NEAR(Entrant(i).transform().localPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(Entrant(i).transform().localPosition().y, 0.0f, 1e-3f);
      }
    }
    EXPECT_TRUE(OneEntrantPerSlot());
    EXPECT_EQ(bracket().round(), 1);
  }
}

// A lost fight brings the player back to the same round: the showing draws again, but the
// result stands, nobody moves twice and no slot gets two entrants.
TEST_F(BracketTest, ShowingTheSameRoundAgainLeavesTheBracketAsItWas) {
  for (const int won : {0, 1}) {
    SCOPED_TRACE(won);
    Open(won == 0 ? AfterRounds(0, {}) : AfterRounds(1, {{0, 1}, {2, 1}, {5, 1}, {6, 1}}), 5);
    ASSERT_TRUE(RunTheShowing());
    h().Seconds(1.0f);
    std::map<std::string, int> first;
    for (int i = 0; i < Tournament::kEntrants; ++i)
      first["Cntr" + std::to_string(i)] = Saved("Cntr" + std::to_string(i));
    const int semi = Saved("SemiOpp");
    for (const uint64_t reseed : {9u, 21u, 33u}) {
      engine::Random::InitState(reseed);
      ShowAgain();
      ASSERT_TRUE(RunTheShowing());
      h().Seconds(1.0f);
      for (const auto& [key, column] : first) EXPECT_EQ(Saved(key), column) << key;
      EXPECT_EQ(Saved("SemiOpp"), semi);
      EXPECT_TRUE(OneEntrantPerSlot());
    }
  }
}

TEST_F(BracketTest, TheSemiFinalOpponentIsOneOfTheTwoDrawnWinners) {
  for (const uint64_t seed : {1u, 4u, 6u, 8u}) {
    SCOPED_TRACE(seed);
    Open(AfterRounds(1, {{0, 1}, {3, 1}, {4, 1}, {7, 1}}), seed);
    h().Frame();
    const int semi = Saved("SemiOpp");
    ASSERT_TRUE(semi == 4 || semi == 7) << semi;
    const int other = semi == 4 ? 7 : 4;
    EXPECT_EQ(Entrant(other).status, ContributeStatus::Lose);
    EXPECT_EQ(Entrant(3).status, ContributeStatus::Lose) << "the player beat the pair-B winner";
    ASSERT_TRUE(RunTheShowing());
    h().Seconds(1.0f);
    EXPECT_EQ(SlotOf(0), "Round3Slot0");
    EXPECT_EQ(SlotOf(semi), "Round3Slot1");
    EXPECT_EQ(SlotOf(other), "Round2Slot" + std::to_string(other / 2));
    EXPECT_EQ(SlotOf(3), "Round2Slot1");
    EXPECT_TRUE(LoseMarkShown(3));
    EXPECT_EQ(Saved("Cntr0"), 2);
    EXPECT_EQ(Saved("Cntr" + std::to_string(semi)), 2);
    EXPECT_TRUE(OneEntrantPerSlot());
  }
}

// Before the boss: the player alone reaches the last slot; the semi-final opponent is out.
TEST_F(BracketTest, BeforeTheBossThePlayerReachesTheLastSlot) {
  Open(AfterRounds(2, {{0, 2}, {2, 1}, {5, 2}, {6, 1}}));
  ASSERT_TRUE(RunTheShowing());
  h().Seconds(1.5f);
  EXPECT_EQ(SlotOf(0), "LastSlot");
  EXPECT_FLOAT_EQ(Entrant(0).gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x,
                  110.0f);
  EXPECT_EQ(SlotOf(5), "Round3Slot1");
  EXPECT_TRUE(LoseMarkShown(5));
  EXPECT_EQ(bracket().round(), 3);
  EXPECT_NEAR(BoardScale(), bracket().zooms[3].scale, 1e-3f);
  EXPECT_EQ(Saved("TourIndex"), 2);
}

// The boss beaten (or a damaged round past it): the whole board with the champion, then a
// fresh tournament whose first fight comes next.
TEST_F(BracketTest, AfterTheBossRoundTheTournamentStartsAfresh) {
  for (const int won : {3, 4, 40}) {
    SCOPED_TRACE(won);
    Open(AfterRounds(won, {{0, 3}, {2, 1}, {5, 2}, {6, 1}}));
    h().Seconds(1.5f);
    EXPECT_EQ(SlotOf(0), "LastSlot") << "the champion stands on the last slot";
    EXPECT_FLOAT_EQ(BoardScale(), 1.0f);
    EXPECT_FALSE(bracket().handedOver());
    ASSERT_TRUE(RunTheShowing());
    EXPECT_EQ(Saved("TourIndex"), -1);
    for (int i = 0; i < Tournament::kEntrants; ++i) {
      EXPECT_EQ(Saved("Cntr" + std::to_string(i)), 0);
      EXPECT_EQ(SlotOf(i), "Round1Slot" + std::to_string(i));
      EXPECT_FALSE(LoseMarkShown(i));
    }
    EXPECT_EQ(bracket().round(), 0) << "the fresh tournament's first fight";
    EXPECT_NEAR(BoardScale(), bracket().zooms[0].scale, 1e-3f);
  }
}

// A saved column outside 0..3 reads as a fresh entrant, placed in its first-round slot, and no
// key is ever written for an avatar the bracket does not list.
TEST_F(BracketTest, ADamagedColumnStartsTheEntrantInTheFirstRound) {
  for (const int damaged : {-1, 4, 99}) {
    SCOPED_TRACE(damaged);
    Open(AfterRounds(0, {{3, damaged}}));
    h().Frame();
    EXPECT_EQ(Entrant(3).phaseIndex, 0);
    ASSERT_TRUE(RunTheShowing());
    h().Seconds(1.5f);
    const int b = Saved("B_Winner");
    EXPECT_EQ(SlotOf(3), b == 3 ? "Round2Slot1" : "Round1Slot3");
    EXPECT_EQ(Saved("Cntr3"), b == 3 ? 1 : 0);
    EXPECT_EQ(Saved("Cntr-1"), -99);
    EXPECT_TRUE(OneEntrantPerSlot());
  }
}

// Shown again while the avatars still glide: the showing waits for them and still hands over,
// so the laboratory never stays frozen.
TEST_F(BracketTest, EntrantsStillMovingDelayTheHandOverWithoutFreezingTheLaboratory) {
  Open(AfterRounds(0, {}));
  h().Seconds(1.1f);  // the advance has just started the glide
  ASSERT_TRUE(Entrant(0).IsMoving());
  ShowAgain();
  EXPECT_EQ(game::InputManager::Type(), InputType::NONE);
  ASSERT_TRUE(RunTheShowing());
  EXPECT_EQ(game::InputManager::Type(), InputType::SLIDE);
  EXPECT_EQ(Saved("Cntr0"), 1) << "the player moved once";
  EXPECT_TRUE(OneEntrantPerSlot());
}

// The part of the screen the board shows below the bracket's title.
bool ShownBelowTheTitle(const engine::GameObject& element) {
  constexpr float kTitleBand = 220.0f;
  const auto corners = element.GetComponent<engine::RectTransform>()->GetWorldCorners();
  for (const glm::vec3& c : corners)
    if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(engine::Screen::width()) ||
        c.y > static_cast<float>(engine::Screen::height()) - kTitleBand)
      return false;
  return true;
}

// While the board zooms to the coming round, the player and the coming opponent stay in view
// as they glide from the column they leave to the slot they reach, and the coming fight's
// slots are in view when the emblem shows.
TEST_F(BracketTest, TheZoomKeepsTheGlideAndTheComingFightInView) {
  struct Case {
    int won;
    std::map<int, int> columns;
    Save draws;
    const char* opponentKey;  // the saved draw naming the coming opponent, if any
    std::vector<std::string> comingSlots;
  };
  const Case cases[] = {
      {0, {}, {}, "B_Winner", {"Round2Slot0", "Round2Slot1"}},
      {1, {{0, 1}, {3, 1}, {4, 1}, {6, 1}}, {{"B_Winner", 3}, {"C_Winner", 4}, {"D_Winner", 6}},
       "SemiOpp", {"Round3Slot0", "Round3Slot1"}},
      {2, {{0, 2}, {2, 1}, {5, 2}, {6, 1}}, {}, nullptr, {"LastSlot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    Save save = AfterRounds(c.won, c.columns);
    save.insert(c.draws.begin(), c.draws.end());
    Open(save);
    h().Frame();
    std::vector<int> watched{0};
    if (c.opponentKey != nullptr) watched.push_back(Saved(c.opponentKey));
    ASSERT_TRUE(h().FramesUntil([&] { return Entrant(0).IsMoving(); }, 120));
    int frames = 0;
    while (!bracket().fight->gameObject().activeSelf() && frames++ < 240) {
      for (const int i : watched)
        ASSERT_TRUE(ShownBelowTheTitle(Entrant(i).gameObject()))
            << "entrant " << i << " glides out of view " << frames << " frames in";
      h().Frame();
    }
    ASSERT_TRUE(bracket().fight->gameObject().activeSelf());
    for (const std::string& slot : c.comingSlots) {
      const engine::Transform* found = bracket().tournament->transform().Find(slot);
      ASSERT_NE(found, nullptr) << slot;
      EXPECT_TRUE(ShownBelowTheTitle(found->gameObject())) << slot << " is out of view";
    }
  }
}

// A new zoom takes over from one still running: the board ends where the last one asked.
TEST_F(BracketTest, ANewZoomReplacesOneStillRunning) {
  Open({{"IsTournament", 1}});
  ASSERT_TRUE(h().FramesUntil(
      [&] { return Tournament::Instance() != nullptr && bracket().handedOver(); }, 120));
  h().Seconds(bracket().duration * 0.5f);  // the sequence's own zoom to the first fight runs
  bracket().SemiFinal();
  h().Seconds(bracket().duration + 0.05f);
  EXPECT_NEAR(BoardScale(), bracket().zooms[2].scale, 1e-3f);
  EXPECT_NEAR(Board().x, bracket().zooms[2].position.x, 0.5f);
  EXPECT_NEAR(Board().y, bracket().zooms[2].position.y, 0.5f);
}

}  // namespace
}  // namespace tourtest
