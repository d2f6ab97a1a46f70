// The laboratory's mode switch: the mode shown at the start, the switch's timing, a second press
// while switching, and the tournament's keys reset when normal play is chosen.

#include <map>
#include <string>

#include "tests/game/progression/tournament_fixture.h"

namespace tourtest {
namespace {

// Presses the laboratory's mode switch and reads the outcome from the saved keys, the two buttons
// and the bracket. Open builds the scene on a save, Press toggles the mode and runs one frame, and
// the tests then step time to either side of the moments at which the switch acts. A key that is
// not in the save reads as -99, which tells a reset key from an absent one. A showing has to run
// to its end before the slots and the input mode it leaves are checked.
class SwitchTest : public TournamentFixture {
 protected:
  void Press() {
    switcher().Switch();
    h().Frame();
  }
  // Fresh means two things here: TourIndex and the columns must be stored, as -1 and 0, while the
  // four draws must read as absent. An erased column would come back as -99 and fail.
  [[nodiscard]] bool ProgressIsFresh() {
    if (Saved("TourIndex") != -1) return false;
    for (int i = 0; i < Tournament::kEntrants; ++i)
      if (Saved("Cntr" + std::to_string(i)) != 0) return false;
    for (const char* key : {"B_Winner", "C_Winner", "D_Winner", "SemiOpp"})
      if (Saved(key) != -99) return false;
    return true;
  }
  [[nodiscard]] float Alpha(const engine::Ref<engine::Image>& button) const {
    return button->color.w;
  }
  [[nodiscard]] bool InFront(const engine::Ref<engine::Image>& button) const {
    return button->transform().GetSiblingIndex() == 1;
  }
};

// A save in the middle of a tournament, with the draws made.
std::map<std::string, int> MidTournament(int isTournament) {
  // The mode is a parameter because the same progress is opened under 1 (tournament), 0 (normal)
  // and 7, which has to read as normal.
  return {{"IsTournament", isTournament},
          {"TourIndex", 1},
          {"Cntr0", 2},
          {"Cntr3", 1},
          {"Cntr5", 2},
          {"B_Winner", 3},
          {"C_Winner", 5},
          {"D_Winner", 6},
          {"SemiOpp", 5}};
}

TEST_F(SwitchTest, TheLaboratoryStartShowsTheSavedMode) {
  struct Case {
    const char* name;
    std::map<std::string, int> save;
    bool tournament;
  };
  const Case cases[] = {
      {"FirstStart", {}, false},
      {"NormalMidTournament", MidTournament(0), false},
      {"DamagedMode", MidTournament(7), false},
      {"Tournament", MidTournament(1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.save);
    h().Frame();
    EXPECT_EQ(BracketShown(), c.tournament);
    EXPECT_EQ(switcher().Switcher->currentStateName(), c.tournament ? "Tour" : "Norm");
    const engine::Ref<engine::Image>& lit =
        c.tournament ? switcher().button_T : switcher().button_N;
    const engine::Ref<engine::Image>& dim =
        c.tournament ? switcher().button_N : switcher().button_T;
    EXPECT_FLOAT_EQ(Alpha(lit), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(dim), 0.2f);
    EXPECT_TRUE(InFront(lit));
    if (c.tournament) {
      EXPECT_EQ(Saved("TourIndex"), 1) << "tournament mode keeps its progress";
      EXPECT_EQ(game::InputManager::Type(), InputType::NONE) << "the bracket freezes the shelf";
    } else {
      // For NormalMidTournament this means that the start itself wiped TourIndex 1 and the draws,
      // with no press made.
      EXPECT_TRUE(ProgressIsFresh());
      EXPECT_EQ(game::InputManager::Type(), InputType::SLIDE);
    }
  }
}

TEST_F(SwitchTest, SwitchingOnStoresTheModeAfterASecondAndShowsTheBracket) {
  Open({});
  h().Frame();
  Press();
  EXPECT_TRUE(switcher().switching());
  EXPECT_TRUE(switcher().Switcher->GetBool("IsTournament"));
  h().Seconds(0.3f);
  EXPECT_TRUE(InFront(switcher().button_T)) << "after 0.25 s the tournament side comes forward";
  EXPECT_EQ(Saved("IsTournament"), -99) << "the mode is stored only when the switch settles";
  Press();  // a second press while switching
  // The second press comes a little over 0.3 s after the first, so another 0.8 s ends just past
  // 1.1 s, beyond the settling at 1 s.
  h().Seconds(0.8f);
  EXPECT_EQ(Saved("IsTournament"), 1);
  EXPECT_TRUE(BracketShown());
  EXPECT_FALSE(switcher().switching());
  EXPECT_NEAR(Alpha(switcher().button_T), 1.0f, 1e-3f);
  EXPECT_NEAR(Alpha(switcher().button_N), 0.2f, 1e-3f);
  // Long enough for a queued second press to settle as well, which would have stored 0.
  h().Seconds(1.5f);
  EXPECT_EQ(Saved("IsTournament"), 1) << "the second press was ignored";
  EXPECT_EQ(switcher().Switcher->currentStateName(), "Tour");
}

// Back to normal play resets every tournament key; on again, the bracket is a fresh one.
TEST_F(SwitchTest, SwitchingBackAndForthStartsAFreshBracket) {
  Open(MidTournament(1));
  ASSERT_TRUE(RunTheShowing());
  Press();
  h().Seconds(1.1f);
  EXPECT_EQ(Saved("IsTournament"), 0);
  EXPECT_TRUE(ProgressIsFresh());
  EXPECT_FALSE(BracketShown());
  EXPECT_EQ(switcher().Switcher->currentStateName(), "Norm");

  Press();
  h().Seconds(1.1f);
  ASSERT_TRUE(BracketShown());
  EXPECT_EQ(Saved("IsTournament"), 1);
  ASSERT_TRUE(RunTheShowing());
  EXPECT_EQ(bracket().round(), 0) << "the first fight of a fresh tournament comes next";
  for (int i = 0; i < Tournament::kEntrants; ++i) {
    EXPECT_EQ(SlotOf(i), "Round1Slot" + std::to_string(i));
    EXPECT_FALSE(LoseMarkShown(i));
  }
  EXPECT_EQ(game::InputManager::Type(), InputType::SLIDE);
}

}  // namespace
}  // namespace tourtest
