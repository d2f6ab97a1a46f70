// The laboratory's interface as the player meets it: the shelf, the star panel's start look,
// the fight and weapon buttons bound to the panel, and the laboratory input given its parts.

#include "game/scenes/lab_ui_build.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_query.h"
#include "game/frame/saved_values.h"
#include "game/scenes/scenes.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::StatusType;

class Laboratory {
 public:
  explicit Laboratory(int level, int coins = 0)
      : lab(level, coins, [this] {
          engine::World& w = lab.h.world();
          input = w.CreateObject("LabInput")->AddComponent<game::InputManager>();
          player = w.CreateObject("Player")->AddComponent<game::Player>();
          transition = game::scenes::AddTransition();
          transition->onComplete.AddListener([this] { ++fights; });
          player->_body = &record;
          ui = game::scenes::BuildLabUi({player, input, transition});
        }) {
    lab.Open();
  }

  [[nodiscard]] int Requests(engine::AdRequest::Kind kind, const std::string& placement) {
    int n = 0;
    for (const auto& r : lab.ads().requests()) n += r.kind == kind && r.placement == placement;
    return n;
  }
  void Tap(const char* name) {
    ASSERT_TRUE(engine::TapUiObject(lab.h.world(), name)) << name;
    lab.h.Frame(3);
  }

  lab_test::LabScene lab;
  game::BodyData record;
  game::InputManager* input = nullptr;
  game::Player* player = nullptr;
  game::CutOut* transition = nullptr;
  game::scenes::LabUi ui;
  int fights = 0;
};

TEST(LabUiBuildTest, TheShelfHoldsTheTwentyFourPotionsWithTheTutorialsTwoFirst) {
  Laboratory l(0);
  ASSERT_EQ(l.ui.shelf->Glasses().size(), 24u);
  EXPECT_EQ(l.ui.shelf->Glasses()[0]->GetMutation(), game::MutatedParts::IRONMAN);
  EXPECT_EQ(l.ui.shelf->Glasses()[1]->GetMutation(), game::MutatedParts::HULK);
  EXPECT_GE(l.ui.shelf->poisonCoins.size(), 21u);
  EXPECT_EQ(l.ui.shelf->button.Get(), l.ui.fight);
}

TEST(LabUiBuildTest, EveryStarRowStartsAtHalfAStarWithNoPrediction) {
  Laboratory l(5);
  const game::StatusSystem& s = *l.ui.status;
  for (const game::StarRow* row : {&s._armStrength, &s._legStrength, &s._health}) {
    ASSERT_EQ(row->size(), static_cast<size_t>(game::scenes::kStarPlaces));
    for (size_t i = 0; i < row->size(); ++i) {
      EXPECT_EQ((*row)[i]->enabled(), i == 0);
      if (i == 0) {
        EXPECT_EQ((*row)[i]->sprite, s.halfStar);
      }
    }
  }
  for (const game::StarRow* row : {&s._GreenarmStrength, &s._GreenlegStrength, &s._Greenhealth,
                                   &s._RedarmStrength, &s._RedlegStrength, &s._Redealth}) {
    ASSERT_EQ(row->size(), static_cast<size_t>(game::scenes::kStarPlaces));
    for (const auto& image : *row) EXPECT_FALSE(image->enabled());
  }
}

TEST(LabUiBuildTest, TheLaboratoryInputGetsTheCarouselTheButtonsAndTheSwipeHint) {
  Laboratory l(5);
  EXPECT_EQ(l.input->_scroller.Get(), l.ui.scroll);
  EXPECT_EQ(l.input->_button.Get(), l.ui.fight);
  EXPECT_EQ(l.input->_weapon.Get(), l.ui.weapon);
  EXPECT_EQ(l.input->swipe.Get(), l.ui.hints->swipe.Get());
  EXPECT_EQ(l.ui.status->_player.Get(), l.player);
  EXPECT_EQ(l.ui.status->_CutOut.Get(), l.transition);
}

TEST(LabUiBuildTest, TheFightButtonTakesATouchOnlyInItsActiveLookAndThenLeadsIntoTheFight) {
  Laboratory l(5);
  l.Tap("FightButton");
  l.lab.h.Seconds(2.5f);
  EXPECT_EQ(l.fights, 0) << "inactive until two parts are mutated";
  l.ui.shelf->ShowButton();
  l.Tap("FightButton");
  l.Tap("FightButton");
  l.lab.h.Seconds(2.5f);
  EXPECT_EQ(l.fights, 1);
}

TEST(LabUiBuildTest, TheWeaponButtonAsksForItsVideoAndGreysOut) {
  Laboratory l(5);
  l.Tap("WeaponButton");
  EXPECT_EQ(l.Requests(engine::AdRequest::Kind::ShowRewarded, "RechargeRewardedVideo"), 1);
  EXPECT_TRUE(l.ui.status->WeaponGranted());
  EXPECT_EQ(l.ui.status->weaponButton->color, l.ui.status->clickedWeaponButton);
}

TEST(LabUiBuildTest, TheTutorialOpensOnTheFirstPotionWithItsHint) {
  Laboratory l(0);
  EXPECT_EQ(l.ui.scroll->selectedIndex(), 0);
  EXPECT_TRUE(l.ui.hints->clickPotion->activeSelf());
  EXPECT_FALSE(l.ui.hints->stats->activeSelf());
  EXPECT_FALSE(l.ui.weapon->gameObject().activeSelf());
  EXPECT_FALSE(l.ui.fight->gameObject().activeSelf());
  EXPECT_EQ(l.lab.Saved(game::saved::UnlockKey(7)), 1);
  EXPECT_EQ(l.lab.Saved(game::saved::UnlockKey(8)), 1);
}

}  // namespace
