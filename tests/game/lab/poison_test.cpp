// The potion vial's state machine: taking and giving back (with boss-level refills and the test
// flag), buying (never twice), the unlock animation, the offer buttons and the undo button.

#include "game/lab/poison.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/material.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/scenes/lab_ui_build.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::Poison;

// A shelf at `level`: slot 2 (BUNNY) unlocked by its key, slot 3 priced at 300, slot 4 priced
// at 100000 (always the video offer).
class VialScene {
 public:
  // The builder only assigns shelf; it does not run while lab is being constructed. shelf is
  // declared after lab, so its nullptr initialiser runs after lab's constructor and would wipe out
  // a pointer stored any earlier.
  explicit VialScene(int level, int coins = 0, bool test = false)
      : lab(level, coins,
            [this] {
              // Starts from the shipped data and overrides two prices, so the purchase tests keep
              // their numbers when the designer file changes. Prices are indexed by slot.
              game::ShelfData data = game::ShelfData::Load(game::ShelfData::DefaultPath());
              data.prices[3] = 300;
              data.prices[4] = 100000;
              shelf = game::scenes::BuildShelf(data).shelf;
            },
            {{"UNLOCK0", 1}}) {
    // The flag has to be in place before Open, which brings the scene up.
    lab.core.test = test;
    lab.Open();
  }

  // Slots count from zero and are not range-checked. Valid only after the constructor's Open has
  // filled shelf.
  [[nodiscard]] Poison& Vial(int slot) const { return *shelf->Glasses()[slot].Get(); }
  [[nodiscard]] static float Liquid(Poison& v) {
    return v._poison->material()->GetFloat("_LiquidAmount");
  }
  [[nodiscard]] static bool LiquidShown(Poison& v) { return v._poison->enabled(); }
  void Seconds(float s) { lab.h.Seconds(s); }

  lab_test::LabScene lab;
  game::GlassManager* shelf = nullptr;
};

TEST(PoisonTest, TakenOnAnOrdinaryLevelItDrainsHidesAndWaitsToBeGivenBack) {
  VialScene s(5);
  Poison& v = s.Vial(2);
  ASSERT_FALSE(v.IsLocked());
  ASSERT_FLOAT_EQ(VialScene::Liquid(v), v.outValue);
  v.Select();
  EXPECT_TRUE(v.IsSelected());  // at once, before the liquid moves
  EXPECT_TRUE(v._particleSplash->isPlaying());
  EXPECT_FALSE(v._particle->isEmitting());
  // The extra 0.05 s carries the clock past the end of the drain, so the exact comparison below
  // sees the final value and not a step on the way.
  s.Seconds(v.duration + 0.05f);
  EXPECT_FLOAT_EQ(VialScene::Liquid(v), v.inValue);
  EXPECT_FALSE(VialScene::LiquidShown(v));

  v.Select();  // taken and not infinite: nothing
  s.Seconds(0.1f);
  EXPECT_FALSE(VialScene::LiquidShown(v));

  // No player runs a morph here, so the undo button is raised by hand; giving the vial back has to
  // hide it again.
  v.UndoButton();
  EXPECT_TRUE(v._undoButton->activeSelf());
  // The liquid becomes visible at once, but the vial still counts as taken while it refills, so it
  // cannot be picked up half full.
  v.Deselect();
  EXPECT_TRUE(VialScene::LiquidShown(v));
  EXPECT_TRUE(v.IsSelected());  // until it has refilled
  s.Seconds(v.duration + 0.05f);
  EXPECT_FLOAT_EQ(VialScene::Liquid(v), v.outValue);
  EXPECT_FALSE(v.IsSelected());
  EXPECT_TRUE(v._particle->isEmitting());
  EXPECT_FALSE(v._undoButton->activeSelf());

  v.Select();  // and can be taken again
  EXPECT_TRUE(v.IsSelected());
}

TEST(PoisonTest, OnABossLevelItDrainsAndRefillsAndCanBeTakenAgainAtOnce) {
  VialScene s(2);
  Poison& v = s.Vial(2);
  ASSERT_TRUE(v.IsInfinite());
  v.Select();
  // The drain is over and the refill is 0.05 s old, so the level must still be short of full. The
  // next wait brings the total to twice the duration plus 0.05 s, enough for both halves.
  s.Seconds(v.duration + 0.05f);
  EXPECT_LT(VialScene::Liquid(v), v.outValue);  // on its way back up
  s.Seconds(v.duration);
  EXPECT_FLOAT_EQ(VialScene::Liquid(v), v.outValue);
  EXPECT_TRUE(VialScene::LiquidShown(v));
  v.Select();  // infinite: taken again
  s.Seconds(0.1f);
  EXPECT_LT(VialScene::Liquid(v), v.outValue);
}

TEST(PoisonTest, WithTheTestFlagATakenVialCanBeTakenAgain) {
  VialScene s(5, 0, true);
  Poison& v = s.Vial(2);
  v.Select();
  s.Seconds(v.duration + 0.05f);
  // Clears the splash of the first take, so that playing afterwards can only come from the second
  // one.
  v._particleSplash->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  v.Select();
  EXPECT_TRUE(v._particleSplash->isPlaying());
}

TEST(PoisonTest, GivingBackAVialThatIsNotTakenDoesNothing) {
  VialScene s(5);
  Poison& v = s.Vial(2);
  v.Deselect();
  s.Seconds(v.duration + 0.05f);
  EXPECT_FALSE(v.IsSelected());
  EXPECT_FLOAT_EQ(VialScene::Liquid(v), v.outValue);
}

TEST(PoisonTest, BuyingTakesThePriceOnlyWhenTheCoinsCoverIt) {
  struct Case {
    int coins;
    bool bought;
    int left;
  };
  // The two sides of the boundary at a price of 300: exactly 300 coins buy and leave 0, while 299
  // are one short and stay untouched.
  for (const Case c : {Case{300, true, 0}, Case{299, false, 299}}) {
    VialScene s(5, c.coins);
    Poison& v = s.Vial(3);
    v.Sold();
    EXPECT_EQ(v.IsPurchased(), c.bought) << c.coins;
    EXPECT_EQ(v.IsLocked(), !c.bought) << c.coins;
    EXPECT_EQ(game::GameController::Coin(), c.left) << c.coins;
    // A refusal must leave the key reading -1; storing a 0 for it would fail here as well.
    EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(game::Index(v.GetMutation()))), c.bought ? 1 : -1);
  }
}

// The buy button shrinks away over 0.4 s and can be hit meanwhile.
TEST(PoisonTest, ASecondTapOnTheBuyButtonNeverChargesTwice) {
  // 1000 coins would cover three purchases at 300, so lack of money cannot hide a repeated charge:
  // one charge leaves 700, two would leave 400 and three 100.
  VialScene s(5, 1000);
  Poison& v = s.Vial(3);
  v.Sold();
  v.Sold();
  // Halfway through the 0.4 s shrink, when the button is still there to be hit.
  s.Seconds(0.2f);
  v.Sold();
  EXPECT_EQ(game::GameController::Coin(), 700);
  EXPECT_EQ(s.lab.Saved(game::saved::kCoin), 700);
}

TEST(PoisonTest, TheUnlockAnimationShrinksTheShownOfferFadesTheChainsAndEndsFree) {
  VialScene s(5, 0);
  Poison& v = s.Vial(4);  // never affordable: the video offer
  ASSERT_TRUE(v.getButton->activeSelf());
  ASSERT_FALSE(v.getPurchase->activeSelf());
  // Remembered before the unlock because only the offer on show may shrink; the hidden price
  // button has to keep its scale.
  const float priceScale = v.getPurchase->transform().localScale().x;
  v.Unlocked(true);
  EXPECT_TRUE(v.IsPurchased());
  EXPECT_FALSE(v.IsLocked());
  EXPECT_EQ(v.lockAnimation->currentStateName(), "Unlock");
  // Just past the 0.4 s shrink of the button. The chains are still opaque here and are checked
  // again 1.2 s later, at 1.65 s in total.
  s.Seconds(0.45f);
  EXPECT_NEAR(v.getButton->transform().localScale().x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(v.getPurchase->transform().localScale().x, priceScale);
  EXPECT_TRUE(v._NotPurchased->activeSelf());  // the chains are still fading
  EXPECT_NEAR(v.chain[0]->material()->color().w, 1.0f, 1e-3f);
  s.Seconds(1.2f);
  EXPECT_NEAR(v.chain[0]->material()->color().w, 0.0f, 1e-3f);
  EXPECT_NEAR(v.chain[1]->material()->color().w, 0.0f, 1e-3f);
  EXPECT_FALSE(v._NotPurchased->activeSelf());
  EXPECT_FALSE(v._locked->activeSelf());
  // A locked vial reports itself as selected, which blocks taking it, so the unlock must also
  // clear that state.
  EXPECT_FALSE(v.IsSelected());
  EXPECT_TRUE(v._Unlock->isPlaying());
}

TEST(PoisonTest, TheVideoOfferPopsInAndNeverSwitchesBackToThePrice) {
  VialScene s(5, 0);
  Poison& v = s.Vial(3);  // 300 with no coins: already the video offer
  ASSERT_TRUE(v.getButton->activeSelf());
  s.Seconds(0.6f);
  EXPECT_NEAR(v.getButton->transform().localScale().x, Poison::kOfferButtonScale, 1e-4f);
  // Neither argument may bring the price back once the video offer is up, so both are tried in a
  // row.
  v.MoneySpriteChange(true);
  v.MoneySpriteChange(false);
  EXPECT_TRUE(v.getButton->activeSelf());
  EXPECT_FALSE(v.getPurchase->activeSelf());

  Poison& unlocked = s.Vial(2);
  unlocked.MoneySpriteChange(false);  // bought: nothing
  EXPECT_FALSE(unlocked.getButton->activeSelf());
}

TEST(PoisonTest, LockedByLevelShowsTheLockAndCannotBeTaken) {
  // Slot 10 lies well beyond the three open ones, so the level locks it and neither the price nor
  // the video offer may appear.
  VialScene s(1);  // three open slots
  Poison& v = s.Vial(10);
  EXPECT_TRUE(v.IsLocked());
  EXPECT_TRUE(v.IsSelected());
  EXPECT_TRUE(v._locked->activeSelf());
  EXPECT_TRUE(v._NotPurchased->activeSelf());
  EXPECT_FALSE(v.getButton->activeSelf());
  EXPECT_FALSE(v.getPurchase->activeSelf());
  EXPECT_EQ(v.Cost(), 0);
}

TEST(PoisonTest, TheUndoButtonNeverShowsInTheTutorial) {
  // The same call does show the button at level 5; level 0 is what suppresses it.
  VialScene s(0);
  Poison& v = s.Vial(0);
  v.UndoButton();
  EXPECT_FALSE(v._undoButton->activeSelf());
}

TEST(PoisonTest, TheLabelShowsThePotionsIcon) {
  VialScene s(5);
  Poison& v = s.Vial(0);
  // Slot 0 holds the first potion of the shelf data, IRONMAN, and the icon is named after the
  // animal in lower case.
  const auto icon = v._Normal->material()->mainTexture();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name(), "icon_ironman");
  v.Hide();
  EXPECT_FALSE(v._Normal->gameObject().activeSelf());
}

}  // namespace
