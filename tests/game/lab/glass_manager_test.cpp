// The potion shelf: its slots by level, the vials' first state by saved unlocks and coins,
// purchases, rewarded unlocks routed by the shelf's own pending mark, and the fight button's
// two looks.

#include "game/lab/glass_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/frame/saved_values.h"
#include "game/scenes/lab_ui_build.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::GlassManager;
using game::MutatedParts;
using game::Poison;

// A laboratory with the shelf from data/potions.json (prices replaced when a test gives them)
// and the fight button.
class Shelf {
 public:
  // Builds and opens a laboratory at the given level and coins. Prices replace those from the file
  // from slot 0 upwards, so {0, 0, 150} sets slot 2 and leaves slot 3 onwards as shipped; the list
  // must not be longer than the shelf. Debug options are set before Open so that the shelf is set
  // up with them.
  Shelf(int level, int coins, std::vector<int> prices = {},
        engine::testing::Harness::SavedValues saved = {},
        std::function<void(game::CoreOptions&)> debug = {})
      : lab(
            level, coins,
            [this, prices] {
              game::ShelfData data = game::ShelfData::Load(game::ShelfData::DefaultPath());
              for (size_t i = 0; i < prices.size(); ++i) data.prices[i] = prices[i];
              parts = game::scenes::BuildShelf(data);
              shelf = parts.shelf;
              fight = game::scenes::BuildFightButton();
              shelf->button = fight;
            },
            saved) {
    if (debug) debug(lab.core);
    lab.Open();
  }

  [[nodiscard]] Poison& Vial(int slot) const { return *shelf->Glasses()[slot].Get(); }
  // An unset reference counts as inactive, so a vial without the part reads as not showing it.
  [[nodiscard]] static bool Active(const engine::Ref<engine::GameObject>& o) {
    return o.Get() != nullptr && o->activeSelf();
  }
  [[nodiscard]] bool ShowsPrice(int slot) const { return Active(Vial(slot).getPurchase); }
  [[nodiscard]] bool ShowsVideo(int slot) const { return Active(Vial(slot).getButton); }
  [[nodiscard]] int RewardedAsks(const std::string& placement) {
    int n = 0;
    for (const auto& r : lab.ads().requests())
      n += r.kind == engine::AdRequest::Kind::ShowRewarded && r.placement == placement;
    return n;
  }

  // Declared first, so it is constructed before the members its build function fills. That
  // function must therefore not run until Open is called in the constructor body, or the
  // initialisers below would overwrite the pointers.
  lab_test::LabScene lab;
  game::scenes::ShelfParts parts;
  GlassManager* shelf = nullptr;
  engine::Button* fight = nullptr;
};

// ---- Set-up by level ---------------------------------------------------------------------

TEST(GlassManagerTest, TheShelfHoldsEveryPotionInShelfOrderSpacedAlongTheCarousel) {
  Shelf s(5, 0);
  const game::ShelfData data = game::ShelfData::Load(game::ShelfData::DefaultPath());
  ASSERT_EQ(s.shelf->Glasses().size(), 24u);
  for (size_t i = 0; i < data.potions.size(); ++i) {
    EXPECT_EQ(s.Vial(static_cast<int>(i)).GetMutation(), data.potions[i].mutated) << i;
    EXPECT_EQ(s.Vial(static_cast<int>(i)).GetColor(), data.potions[i].colorBase) << i;
  }
  const engine::Transform* a = &s.shelf->GetPotion(3)->transform();
  const engine::Transform* b = &s.shelf->GetPotion(4)->transform();
  EXPECT_NEAR(b->position().x - a->position().x, game::scenes::ShelfLayout{}.spacing, 1e-4f);
  EXPECT_EQ(s.shelf->GetPotion(24), nullptr);
  EXPECT_EQ(s.shelf->GetPotion(-1), nullptr);
}

// The rows follow level + 2 open slots, capped at 21: level 4 gives 6, levels 19, 22 and 30 give
// 21. The shelf scrolls to the last open slot, open - 1, except at level 0, where it shows slot 0.
TEST(GlassManagerTest, OpenSlotsAndTheSlotTheShelfScrollsTo) {
  struct Case {
    int level;
    int open;
    int shown;
  };
  for (const Case c : {Case{0, 2, 0}, Case{1, 3, 2}, Case{4, 6, 5}, Case{19, 21, 20},
                       Case{22, 21, 20}, Case{30, 21, 20}}) {
    Shelf s(c.level, 0);
    EXPECT_EQ(s.shelf->OpenSlots(), c.open) << c.level;
    EXPECT_EQ(s.parts.scroll->selectedIndex(), c.shown) << c.level;
    // Vials held back by their level must be locked and selected at once; with no unlocks saved,
    // the slots from c.open to 23 all qualify, for example 18 of them at level 4.
    int lockedByLevel = 0;
    for (int i = c.open; i < 24; ++i)
      lockedByLevel += s.Vial(i).IsLocked() && s.Vial(i).IsSelected();
    EXPECT_EQ(lockedByLevel, 24 - c.open) << c.level;
    EXPECT_FALSE(s.Vial(c.open - 1).IsSelected()) << c.level;  // open: not held by a lock
  }
}

TEST(GlassManagerTest, TheTutorialUnlocksItsTwoPotionsAndOnlyThose) {
  // With 0 coins and no saved values given, both unlocks must come from opening level 0 itself,
  // which also writes them to the save.
  Shelf s(0, 0);
  EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(7)), 1);
  EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(8)), 1);
  EXPECT_FALSE(s.Vial(0).IsLocked());
  EXPECT_EQ(s.Vial(0).GetMutation(), MutatedParts::IRONMAN);
  EXPECT_FALSE(s.Vial(1).IsLocked());
  EXPECT_EQ(s.Vial(1).GetMutation(), MutatedParts::HULK);
  // Slot 2 is past the two open slots, so it is locked without offering a price.
  EXPECT_TRUE(s.Vial(2).IsLocked());
  EXPECT_FALSE(s.ShowsPrice(2));
}

TEST(GlassManagerTest, BossLevelsMakeEveryVialInfinite) {
  for (const int level : {0, 1, 2, 3, 4, 5, 6, 10}) {
    // The saved key keeps slot 2 unlocked at each tested level, which its ring check needs.
    Shelf s(level, 0, {}, {{"UNLOCK0", 1}});
    // Among the tested levels the boss ones are four apart, starting at 2.
    const bool boss = level == 2 || level == 6 || level == 10;
    for (int i = 0; i < 24; ++i) ASSERT_EQ(s.Vial(i).IsInfinite(), boss) << level << " " << i;
    // The ring shows on an unlocked vial only: slot 2 holds BUNNY, unlocked by its key.
    EXPECT_EQ(Shelf::Active(s.Vial(2).isInfiniteEffects), boss) << level;
    EXPECT_FALSE(Shelf::Active(s.Vial(23).isInfiniteEffects)) << level;
  }
}

// ---- Set-up by coins and saved unlocks ---------------------------------------------------

TEST(GlassManagerTest, APriceThePlayerCannotPayShowsTheVideoOffer) {
  struct Case {
    int coins;
    bool price;
  };
  // The price is 150: exactly 150 coins still pays, 149 does not. In either case the vial stays
  // locked and shows its cost; just the offer differs.
  for (const Case c : {Case{150, true}, Case{149, false}, Case{10000, true}}) {
    Shelf s(1, c.coins, {0, 0, 150});
    EXPECT_EQ(s.ShowsPrice(2), c.price) << c.coins;
    EXPECT_EQ(s.ShowsVideo(2), !c.price) << c.coins;
    EXPECT_TRUE(s.Vial(2).IsLocked());
    EXPECT_TRUE(Shelf::Active(s.Vial(2)._NotPurchased));
    EXPECT_EQ(s.Vial(2)._moneyText->text, "150");
    EXPECT_EQ(s.Vial(2).Cost(), 150);
  }
}

TEST(GlassManagerTest, SavedUnlocksDecideTheFirstState) {
  // Slot 2 holds BUNNY (0), slot 3 ZEBRA (1), slot 4 KITTY (4) in the shipped shelf.
  Shelf s(3, 500, {0, 0, 100, 100, 100}, {{"UNLOCK0", 1}});
  EXPECT_FALSE(s.Vial(2).IsLocked());  // unlocked for good
  EXPECT_TRUE(s.Vial(2).IsPurchased());
  EXPECT_FALSE(Shelf::Active(s.Vial(2)._NotPurchased));
  EXPECT_TRUE(s.Vial(4).IsLocked());  // no key: priced
  EXPECT_TRUE(s.ShowsPrice(4));
}

TEST(GlassManagerTest, AnUnlockValueOtherThanOneReadsAsLockedAndCanBeBoughtAgain) {
  // Only a stored 1 means unlocked, so 2 and 99 are not treated as true. Buying then writes 1 over
  // the odd value and takes 100 of the 500 coins.
  for (const int value : {0, 2, -1, 99}) {
    Shelf s(3, 500, {0, 0, 100, 100, 100}, {{"UNLOCK1", value}});  // slot 3 holds ZEBRA (1)
    EXPECT_TRUE(s.Vial(3).IsLocked()) << value;
    EXPECT_FALSE(s.Vial(3).IsPurchased()) << value;
    EXPECT_TRUE(s.ShowsPrice(3)) << value;
    s.Vial(3).Sold();
    EXPECT_FALSE(s.Vial(3).IsLocked()) << value;
    EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(1)), 1) << value;
    EXPECT_EQ(game::GameController::Coin(), 400) << value;
  }
}

TEST(GlassManagerTest, APotionUnlockedByItsKeyOpensItsVialWhateverTheSlotCount) {
  struct Case {
    int level;
    int slot;
  };
  // Slots 21 to 23 lie beyond every level's open slots; slot 10 beyond level 3's.
  for (const Case c : {Case{30, 21}, Case{30, 22}, Case{30, 23}, Case{3, 10}}) {
    const game::ShelfData data = game::ShelfData::Load(game::ShelfData::DefaultPath());
    // The key is built from the potion's number and not its slot, so the number is looked up in
    // the shelf data first.
    const int number = game::Index(data.potions[static_cast<size_t>(c.slot)].mutated);
    Shelf s(c.level, 0, {}, {{game::saved::UnlockKey(number), 1}});
    EXPECT_FALSE(s.Vial(c.slot).IsLocked()) << c.level << " " << c.slot;
    EXPECT_TRUE(s.Vial(c.slot).IsPurchased()) << c.level << " " << c.slot;
    // Slot 23 has no right-hand neighbour, so slot 21 is checked in its place.
    EXPECT_TRUE(s.Vial(c.slot == 23 ? 21 : c.slot + 1).IsLocked()) << "only that potion opens";
  }
}

TEST(GlassManagerTest, TheDebugFlagsUnlockEveryVialEvenBeyondTheOpenSlots) {
  // Level 1 opens three slots and there are no coins or saved keys, so the flags alone can account
  // for the other vials.
  Shelf s(1, 0, {}, {}, [](game::CoreOptions& core) {
    core.test = true;
    core.unlockAllSkins = true;
  });
  for (int i = 0; i < 24; ++i) EXPECT_FALSE(s.Vial(i).IsLocked()) << i;
}

// ---- Purchases ---------------------------------------------------------------------------

TEST(GlassManagerTest, AfterAPurchaseVialsThePlayerCanNoLongerPayOfferTheVideo) {
  // Slots 2, 3 and 4 cost 300, 200 and 100, all within 400 coins. Buying slot 2 leaves 100, so the
  // other vials must be priced again at once, without a frame passing.
  Shelf s(3, 400, {0, 0, 300, 200, 100});
  ASSERT_TRUE(s.ShowsPrice(2) && s.ShowsPrice(3) && s.ShowsPrice(4));
  s.Vial(2).Sold();
  EXPECT_EQ(game::GameController::Coin(), 100);
  EXPECT_EQ(s.lab.Saved(game::saved::kCoin), 100);
  EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(game::Index(s.Vial(2).GetMutation()))), 1);
  EXPECT_FALSE(s.Vial(2).IsLocked());
  EXPECT_TRUE(s.ShowsVideo(3));  // 200 > 100
  EXPECT_FALSE(s.ShowsPrice(3));
  EXPECT_TRUE(s.ShowsPrice(4));  // 100 is still affordable
  EXPECT_FALSE(s.ShowsVideo(4));
}

TEST(GlassManagerTest, APurchaseSpendsFromTheNewestSavedBalance) {
  Shelf s(3, 400, {0, 0, 300});
  // The laboratory opened with 400. Spending must start from the saved 1000, giving 700; starting
  // from 400 would leave 100 and lose the newer coins.
  s.lab.h.save().SetInt(game::saved::kCoin, 1000);  // coins saved after the laboratory opened
  s.Vial(2).Sold();
  EXPECT_EQ(s.lab.Saved(game::saved::kCoin), 700);
  EXPECT_EQ(game::GameController::Coin(), 700);
}

// ---- Rewarded unlocks --------------------------------------------------------------------

TEST(GlassManagerTest, ARewardedVideoUnlocksTheVialThatAskedForIt) {
  Shelf s(3, 0, {0, 0, 300, 300, 300});
  Poison& vial = s.Vial(3);
  const int number = game::Index(vial.GetMutation());
  vial.WatchRV();
  EXPECT_EQ(s.RewardedAsks("PotionsRewardedVideo_" + std::string(ToString(vial.GetMutation()))), 1);
  // The pending mark holds the potion's number, not its slot, and -1 when nothing is pending.
  EXPECT_EQ(s.shelf->PendingRewardIndex(), number);
  s.lab.h.Frame();  // the reward
  EXPECT_EQ(s.shelf->PendingRewardIndex(), -1);
  EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(number)), 1);
  EXPECT_FALSE(vial.IsLocked());
  EXPECT_TRUE(s.Vial(4).IsLocked());
}

TEST(GlassManagerTest, AClosedOrFailedPotionVideoClearsItsMarkSoNoOtherVideoPaysForIt) {
  for (const engine::AdOutcome outcome :
       {engine::AdOutcome::Failed, engine::AdOutcome::ClosedEarly}) {
    Shelf s(3, 0, {0, 0, 300, 300, 300});
    const int number = game::Index(s.Vial(2).GetMutation());
    // The script covers the next video alone; the later ones in this loop are unscripted and end
    // in a reward.
    s.lab.ads().ScriptRewarded({true, outcome});
    s.Vial(2).WatchRV();
    s.lab.h.Frame();
    EXPECT_TRUE(s.Vial(2).IsLocked()) << static_cast<int>(outcome);
    EXPECT_EQ(s.shelf->PendingRewardIndex(), -1) << static_cast<int>(outcome);
    // If the mark had survived the failed video, this reward would be credited to slot 2.
    engine::Ads::Get().ShowRewardedVideo("RechargeRewardedVideo");  // the weapon's video
    s.lab.h.Frame();
    EXPECT_TRUE(s.Vial(2).IsLocked()) << "another placement's reward pays no vial";
    EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(number)), -1);
    // The vial asks again, and its own video unlocks it.
    s.Vial(2).WatchRV();
    s.lab.h.Frame();
    EXPECT_FALSE(s.Vial(2).IsLocked()) << static_cast<int>(outcome);
    EXPECT_EQ(s.lab.Saved(game::saved::UnlockKey(number)), 1);
  }
}

TEST(GlassManagerTest, ARewardWithNothingPendingUnlocksNothing) {
  Shelf s(3, 0, {0, 0, 300, 300, 300});
  engine::Ads::Get().ShowRewardedVideo("RechargeRewardedVideo");
  s.lab.h.Frame();
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(s.Vial(i).IsLocked()) << i;
}

TEST(GlassManagerTest, ASecondRequestReplacesTheFirst) {
  Shelf s(3, 0, {0, 0, 300, 300, 300});
  s.lab.ads().ScriptRewarded({true, engine::AdOutcome::ClosedEarly});
  s.Vial(2).WatchRV();
  // Both requests are made before a frame passes, so slot 3's number takes the place of slot 2's.
  // When the first video then closes early, it must leave the newer mark alone, or the second
  // reward would unlock nothing.
  s.Vial(3).WatchRV();
  s.lab.h.Frame();  // the first closed early, the second rewarded
  EXPECT_TRUE(s.Vial(2).IsLocked());
  EXPECT_FALSE(s.Vial(3).IsLocked());
  EXPECT_EQ(s.shelf->PendingRewardIndex(), -1);
}

TEST(GlassManagerTest, InTestModeWithoutAdsTheVideoIsSkipped) {
  Shelf s(3, 0, {0, 0, 300}, {}, [](game::CoreOptions& core) {
    core.test = true;
    core.ads = false;
  });
  s.Vial(2).WatchRV();
  EXPECT_EQ(
      s.RewardedAsks("PotionsRewardedVideo_" + std::string(ToString(s.Vial(2).GetMutation()))), 0);
  // No frame has run, so the unlock happens inside WatchRV and leaves no pending mark.
  EXPECT_FALSE(s.Vial(2).IsLocked());
  EXPECT_EQ(s.shelf->PendingRewardIndex(), -1);
}

// ---- The fight button and the tutorial list ----------------------------------------------

TEST(GlassManagerTest, TheActiveLookPopsOnEveryCallAndTheInactiveLookTakesNoTouch) {
  Shelf s(3, 0);
  auto* image = s.fight->gameObject().GetComponent<engine::Image>();
  s.shelf->ShowButton();
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_EQ(image->sprite, s.shelf->interactableSprite);
  EXPECT_FLOAT_EQ(s.fight->transform().localScale().x, GlassManager::kButtonPopFrom);
  // Long enough for the pop to finish, so that the next call starts from the settled scale and a
  // restart can be told apart from a running pop.
  s.lab.h.Seconds(0.6f);
  EXPECT_NEAR(s.fight->transform().localScale().x, GlassManager::kButtonPopScale, 1e-4f);
  s.shelf->ShowButton();  // the same look again: it pops again
  EXPECT_FLOAT_EQ(s.fight->transform().localScale().x, GlassManager::kButtonPopFrom);
  EXPECT_TRUE(engine::Tweens::IsTweening(&s.fight->transform()));

  s.shelf->HideButton();
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->sprite, s.shelf->UninteractableSprite);
}

TEST(GlassManagerTest, NextTutorialFreesOneListedVialAtATime) {
  Shelf s(5, 0, {}, {{"UNLOCK0", 1}, {"UNLOCK1", 1}});
  // The list holds slots and is walked in its own order, 3 before 2.
  s.shelf->tutorial = {3, 2};
  EXPECT_EQ(s.shelf->NextTutorial(), &s.Vial(3).transform());
  // Freeing one vial selects the rest, even slot 2, which is unlocked by its saved key.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(s.Vial(i).IsSelected(), i != 3) << i;
  EXPECT_EQ(s.shelf->NextTutorial(), &s.Vial(2).transform());
  EXPECT_TRUE(s.Vial(3).IsSelected());
  EXPECT_EQ(s.shelf->NextTutorial(), nullptr);
}

}  // namespace
