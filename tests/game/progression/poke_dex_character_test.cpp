// The collection book as a player meets it on the map: a fresh install's free mutants, the
// price table and the wallet, the video upgrade and unlock, the locked entries' conditions, the
// top level, the star rows, the three model slots over the carousel, and the book opened and
// closed many times.

#include "game/progression/poke_dex_character.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/frame/on_launch.h"
#include "tests/game/progression/book_fixture.h"

namespace {

using book_test::BookScene;
using game::PokeDexCharacter;

// "UNLOCK" keys and "POKE_" keys of the entries the tests use (data/book.json's order).
constexpr int kIronman = 0;  // entry 0, always unlocked
constexpr int kHulk = 1;     // entry 1, always unlocked
constexpr int kBunny = 2;    // entry 2, animal number 0
constexpr int kBear = 5;     // entry 5, animal number 2

TEST(PokeDexCharacterTest, AFreshInstallShowsTheTwoFreeMutantsUnlockedAtLevelOne) {
  BookScene s;
  s.Open();
  EXPECT_EQ(s.Saved("UNLOCK7"), 1);
  EXPECT_EQ(s.Saved("UNLOCK8"), 1);
  ASSERT_TRUE(s.book->isInstantiated());
  // Entry 0 and 1 stand in their normal colours, the last entry (a locked one) as a silhouette.
  EXPECT_EQ(s.book->slotEntry(0), kIronman);
  EXPECT_EQ(s.book->slotEntry(1), kHulk);
  EXPECT_EQ(s.book->slotEntry(2), s.book->entryCount() - 1);
  EXPECT_FALSE(BookScene::Silhouetted(*s.book->slot(0)));
  EXPECT_FALSE(BookScene::Silhouetted(*s.book->slot(1)));
  EXPECT_TRUE(BookScene::Silhouetted(*s.book->slot(2)));
  // The selected entry's data shows as soon as the book opens, before any swipe.
  EXPECT_EQ(s.book->_level->text, "LEVEL 1");
  EXPECT_TRUE(s.ButtonShown());
  EXPECT_EQ(s.book->_levelUpgrade->text, "150");
  EXPECT_EQ(s.ButtonLook(), s.book->upgradeDisabled);  // no coins yet
  EXPECT_FALSE(s.Shown(s.book->_notAvailable));
  s.Select(kHulk);
  EXPECT_EQ(s.book->_levelUpgrade->text, "200");
}

// The coin price per entry and book level, the look it gives for a balance, and what one tap on
// the button leaves.
struct PriceCase {
  int entry;
  int bookLevel;
  int coins;
  int price;
  bool affordable;
};

class PriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTest, TheButtonShowsThePriceAndOneTapSpendsItOnce) {
  const PriceCase c = GetParam();
  BookScene s({{"coin", c.coins}, {"UNLOCK0", 1}, {"UNLOCK2", 1}});
  s.Open();
  const std::string key = "POKE_" + std::string(game::ToString(*s.book->AnimalOf(c.entry)));
  s.h.save().SetInt(key, c.bookLevel);
  s.Select(c.entry == 0 ? 1 : 0);
  s.Select(c.entry);
  EXPECT_EQ(s.book->_levelUpgrade->text, std::to_string(c.price));
  EXPECT_EQ(s.ButtonLook(), c.affordable ? s.book->upgradeNormal : s.book->upgradeDisabled);
  EXPECT_EQ(s.book->_levelUpgrade->color,
            c.affordable ? s.book->_upgradeColor : s.book->_upgradeDisabledColor);
  s.TapAction();
  EXPECT_EQ(s.Saved("coin"), c.affordable ? c.coins - c.price : c.coins);
  EXPECT_EQ(s.Saved(key, 0), c.affordable ? c.bookLevel + 1 : c.bookLevel);
  EXPECT_EQ(s.book->_coinData->GetCoin(), s.Saved("coin"));
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceTest,
    ::testing::Values(PriceCase{kIronman, 0, 150, 150, true},  // exactly the price: leaves 0
                      PriceCase{kIronman, 0, 149, 150, false}, PriceCase{kBear, 0, 1000, 400, true},
                      PriceCase{kBear, 1, 1000, 450, true}, PriceCase{kBear, 3, 1000, 550, true},
                      PriceCase{kBear, 3, 549, 550, false}, PriceCase{kBunny, 1, 300, 300, true}));

TEST(PokeDexCharacterTest, TwoUpgradeCallsInOneTapChargeOnce) {
  BookScene s({{"coin", 1000}});
  s.Open();
  // A button bound twice, or a tap delivered twice, runs Upgrade twice in one frame.
  s.book->Upgrade();
  s.book->Upgrade();
  EXPECT_EQ(s.Saved("coin"), 850);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 1);
  s.h.Frame();
  s.book->Upgrade();  // a later tap is a new upgrade
  EXPECT_EQ(s.Saved("coin"), 650);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 2);
}

TEST(PokeDexCharacterTest, TheTopLevelShowsMaxLevelAndAnUpgradeChargesNothing) {
  BookScene s({{"coin", 5000}, {"POKE_IRONMAN", 4}});
  s.Open();
  EXPECT_TRUE(s.Shown(s.book->_maxLevel));
  EXPECT_FALSE(s.ButtonShown());
  s.book->Upgrade();
  s.h.Frame();
  EXPECT_EQ(s.Saved("coin"), 5000);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 4);
  // A damaged level above the top reads as the top and is never raised.
  s.h.save().SetInt("POKE_IRONMAN", 9);
  s.Select(kHulk);
  s.Select(kIronman);
  s.book->Upgrade();
  EXPECT_EQ(s.Saved("coin"), 5000);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 9);
}

// The rows: arms and legs take the book level's bonus on top of the part's damage.
TEST(PokeDexCharacterTest, UpgradingFromThreeToFourRaisesOnlyTheLegBonus) {
  BookScene s({{"coin", 5000}, {"POKE_IRONMAN", 3}});
  s.Open();
  EXPECT_EQ(PokeDexCharacter::ArmBonus(3), 1.0f);
  EXPECT_EQ(PokeDexCharacter::LegBonus(3), 0.5f);
  s.TapAction();
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 4);
  EXPECT_EQ(PokeDexCharacter::ArmBonus(4), 1.0f);
  EXPECT_EQ(PokeDexCharacter::LegBonus(4), 1.0f);
  for (int other : {-1, 5, 100}) {
    EXPECT_EQ(PokeDexCharacter::ArmBonus(other), 0.0f);
    EXPECT_EQ(PokeDexCharacter::LegBonus(other), 0.0f);
  }
}

struct StarCase {
  float value;
  int full;
  bool half;  // a half star after the full ones
};

TEST(PokeDexCharacterTest, AStarRowShowsWholeStarsThenAHalfAndNeverLessThanAHalf) {
  BookScene s;
  s.Open();
  const std::vector<StarCase> cases = {{4.5f, 4, true},  {0.0f, 0, true}, {-1.0f, 0, true},
                                       {2.0f, 2, false}, {0.5f, 0, true}, {7.0f, 5, false},
                                       {5.0f, 5, false}};
  for (const StarCase& c : cases) {
    s.book->HidePredict();
    s.book->SetStar(s.book->health, c.value);
    const auto& row = s.book->health;
    for (size_t i = 0; i < row.size(); ++i) {
      const bool full = static_cast<int>(i) < c.full;
      const bool half = c.half && static_cast<int>(i) == c.full;
      EXPECT_EQ(row[i]->enabled(), full || half) << c.value << " star " << i;
      if (full) {
        EXPECT_EQ(row[i]->sprite, s.book->fullStar) << c.value << " star " << i;
      }
      if (half) {
        EXPECT_EQ(row[i]->sprite, s.book->halfStar) << c.value << " star " << i;
      }
    }
    s.book->Predict(0);  // clears the flag HidePredict keeps
  }
}

// A locked entry: unlockable by video once the next level's number reaches it, otherwise its
// condition; entries past 20 only by a tournament.
struct LockedCase {
  int savedLevel;
  int entry;
  bool unlockable;
  std::string condition;
};

class LockedTest : public ::testing::TestWithParam<LockedCase> {};

TEST_P(LockedTest, ALockedEntryOffersAVideoOrSaysWhenItOpens) {
  const LockedCase c = GetParam();
  BookScene s({{"level", c.savedLevel}});
  s.Open();
  s.Select(c.entry);
  EXPECT_EQ(s.book->unlockByVideo(), c.unlockable);
  EXPECT_EQ(s.ButtonShown(), c.unlockable);
  EXPECT_EQ(s.Shown(s.book->_notAvailable), !c.unlockable);
  EXPECT_FALSE(s.Shown(s.book->_maxLevel));
  if (c.unlockable) {
    EXPECT_EQ(s.ButtonLook(), s.book->unlock);
    EXPECT_FALSE(s.PriceShown());
  } else {
    EXPECT_EQ(s.book->_levelUnlock->text, c.condition);
  }
  EXPECT_TRUE(BookScene::Silhouetted(*s.book->slot(s.SlotOf(c.entry))));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LockedTest,
    ::testing::Values(LockedCase{5, 7, false,
                                 "\xE8\xA7\xA3\xE9\x94\x81 \xE5\x85\xB3\xE5\x8D\xA1   7"},
                      LockedCase{6, 7, true, ""}, LockedCase{0, 2, false, "解锁 关卡   2"},
                      LockedCase{1, 2, true, ""}, LockedCase{19, 20, true, ""},
                      LockedCase{50, 21, false, "Unlock at tournament"},
                      LockedCase{0, 23, false, "Unlock at tournament"}));

TEST(PokeDexCharacterTest, TheUnlockTextIsEightCharactersBeforeTheNumber) {
  const std::u32string expected = U"\u89E3\u9501 \u5173\u5361   ";
  const std::string text = PokeDexCharacter::LevelUnlockText(12);
  EXPECT_EQ(text, "\u89E3\u9501 \u5173\u5361   12");
  EXPECT_EQ(expected.size(), 8u);
}

TEST(PokeDexCharacterTest, ATournamentEntryUnlockedByTheLaboratoryShowsUnlocked) {
  BookScene s({{"UNLOCK11", 1}});  // the laboratory sold THANOS's potion (entry 23)
  s.Open();
  s.Select(23);
  EXPECT_FALSE(s.Shown(s.book->_notAvailable));
  EXPECT_TRUE(s.ButtonShown());
  EXPECT_EQ(s.book->_level->text, "LEVEL 1");
}

// Book level 2 upgrades by video; a swipe on to a locked, unlockable entry turns the button
// into the unlock video, whose reward unlocks that entry.
TEST(PokeDexCharacterTest, AVideoUpgradeThenASwipeToALockedEntryUnlocksItByVideo) {
  BookScene s({{"level", 5}, {"POKE_HULK", 2}});
  s.Open();
  s.Select(kHulk);
  EXPECT_TRUE(s.book->upgradeByVideo());
  EXPECT_EQ(s.ButtonLook(), s.book->upgradeRV);
  EXPECT_FALSE(s.PriceShown());
  s.TapAction();
  EXPECT_EQ(s.ads().requests().back().placement, "PokedexRewardedVideo");
  s.h.Frame(2);
  EXPECT_EQ(s.Saved("POKE_HULK"), 3);
  EXPECT_EQ(s.book->_levelUpgrade->text, std::to_string(150 + 50 + 150));

  s.Select(kBunny);
  ASSERT_TRUE(s.book->unlockByVideo());
  EXPECT_TRUE(BookScene::Silhouetted(*s.book->slot(s.SlotOf(kBunny))));
  s.TapAction();
  EXPECT_EQ(s.ads().requests().back().placement, "PokedexUnlockRewardedVideo");
  s.h.Frame(2);
  EXPECT_EQ(s.Saved("UNLOCK0"), 1);
  EXPECT_FALSE(BookScene::Silhouetted(*s.book->slot(s.SlotOf(kBunny))));
  EXPECT_EQ(s.book->_level->text, "LEVEL 1");
  EXPECT_EQ(s.Saved("POKE_HULK"), 3);  // the unlock paid nothing else
}

// A video closed early or failed leaves everything as it was, and a later video of another
// placement (the shelf's, the win screen's) never pays the book's forgotten request.
TEST(PokeDexCharacterTest, AClosedOrFailedVideoIsForgottenAndAnotherPlacementPaysNothing) {
  for (const engine::AdAnswer answer : {engine::AdAnswer{true, engine::AdOutcome::ClosedEarly},
                                        engine::AdAnswer{true, engine::AdOutcome::Failed},
                                        engine::AdAnswer{false, engine::AdOutcome::Completed}}) {
    BookScene s({{"level", 5}, {"POKE_IRONMAN", 2}});
    s.Open();
    s.ads().ScriptRewarded(answer);
    s.TapAction();
    s.h.Frame(2);
    EXPECT_TRUE(s.book->pendingVideo().empty());
    EXPECT_EQ(s.Saved("POKE_IRONMAN"), 2);
    s.Select(kBunny);
    s.ads().ScriptRewarded(answer);
    s.TapAction();
    s.h.Frame(2);
    s.ads().ShowRewardedVideo("PotionsRewardedVideo_BEAR");
    s.ads().ShowRewardedVideo("PokedexRewardedVideo");  // another screen's request, same name
    s.h.Frame(2);
    EXPECT_EQ(s.Saved("UNLOCK0"), -1);
    EXPECT_EQ(s.Saved("POKE_IRONMAN"), 2);
    // The player asks again and watches: it pays once.
    s.TapAction();
    s.h.Frame(2);
    EXPECT_EQ(s.Saved("UNLOCK0"), 1);
  }
}

TEST(PokeDexCharacterTest, AVideoRewardPaysOnceHoweverManyRewardsFollow) {
  BookScene s({{"POKE_IRONMAN", 2}});
  s.Open();
  s.TapAction();
  s.TapAction();  // a second tap while the first video is on its way asks for nothing more
  s.h.Frame(2);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 3);
  s.ads().rewardedVideoRewarded.Raise(engine::AdReward{"PokedexRewardedVideo"});
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 3);
}

TEST(PokeDexCharacterTest, AVideoOnItsWayWhenTheBookClosesPaysNothing) {
  BookScene s({{"POKE_IRONMAN", 2}});
  s.Open();
  s.book->Upgrade();
  s.book->gameObject().SetActive(false);
  s.h.Frame(3);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 2);
}

// ---- The three models over the carousel ----

// After every swipe the selection and both its neighbours each stand on their own card, in
// three different slots, each dressed as its own entry; a back swipe to entry 0 puts the last
// entry into slot 2.
void CheckSlots(BookScene& s) {
  const int n = s.book->entryCount();
  const int sel = s.book->selectedIndex();
  std::vector<int> slots;
  for (int e : {(sel + n - 1) % n, sel, (sel + 1) % n}) {
    const int slot = s.SlotOf(e);
    ASSERT_GE(slot, 0) << "entry " << e << " around " << sel;
    slots.push_back(slot);
    const game::BodyDataController* body = s.book->slot(slot);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().parent(), &s.book->characters[static_cast<size_t>(e)]->transform())
        << "entry " << e << " around " << sel;
  }
  EXPECT_NE(slots[0], slots[1]);
  EXPECT_NE(slots[1], slots[2]);
  EXPECT_NE(slots[0], slots[2]);
}

std::string WriteEntries(int count) {
  static const char* kAnimals[] = {"IRONMAN", "HULK", "BUNNY", "ZEBRA", "KITTY", "BEAR", "SHARK"};
  const std::string path = ::testing::TempDir() + "/book_" + std::to_string(count) + ".json";
  std::ofstream out(path);
  out << R"({"initialPrice": 150, "entries": [)";
  for (int i = 0; i < count; ++i)
    out << (i ? "," : "") << R"({"animal": ")" << kAnimals[i] << "\"}";
  out << "]}";
  return path;
}

class SlotTest : public ::testing::TestWithParam<int> {};

TEST_P(SlotTest, SwipingThroughTheCarouselKeepsThreeModelsOnTheVisibleCards) {
  const int count = GetParam();
  BookScene s({}, count == 24 ? std::string() : WriteEntries(count));
  s.Open();
  ASSERT_EQ(s.book->entryCount(), count);
  // The carousel raises the swipe after moving its selection, as the finger's release does.
  const auto swipe = [&](int step) {
    s.book->_magnetic->SelectElement(s.book->selectedIndex() + step, false);
    if (step > 0) s.book->_magnetic->onSwipeForward.Raise();
    if (step < 0) s.book->_magnetic->onSwipeBack.Raise();
    s.h.Frame();
  };
  for (int i = 0; i < count - 1; ++i) {
    swipe(+1);
    CheckSlots(s);
  }
  for (int i = 0; i < count - 1; ++i) {
    swipe(-1);
    CheckSlots(s);
  }
  EXPECT_EQ(s.SlotOf(count - 1), 2);
  EXPECT_EQ(s.book->slotEntry(2), count - 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, SlotTest, ::testing::Values(24, 5, 7, 4));

TEST(PokeDexCharacterTest, AFingerSwipeOnTheCarouselShowsTheNextEntrysData) {
  BookScene s({{"level", 0}});
  s.Open();
  const auto centre = engine::UiScreenCenter(s.h.world(), game::scenes::kBookCarousel);
  ASSERT_TRUE(centre.has_value());
  s.h.Drag({*centre + glm::vec2(150, 0), *centre - glm::vec2(150, 0)}, 12);
  s.h.PlayScript();
  s.h.Seconds(0.6f);
  EXPECT_EQ(s.book->selectedIndex(), kHulk);
  EXPECT_EQ(s.book->_levelUpgrade->text, "200");
}

// Opening and closing the book many times leaves one registration of each listener: closed,
// the book listens to nothing; open again, a swipe and a reward each act once.
TEST(PokeDexCharacterTest, AfterManyOpeningsTheBookListensOnceAndClosedNotAtAll) {
  BookScene s({{"POKE_IRONMAN", 2}});
  for (int i = 0; i < 4; ++i) {
    s.Open();
    s.book->OnEnable();  // even a repeated enable step subscribes once
    s.h.Seconds(0.6f);
    s.Close();
    EXPECT_FALSE(s.book->gameObject().activeSelf());
    EXPECT_FALSE(s.book->_magnetic->onSwipeForward.HasListeners());
    EXPECT_FALSE(s.book->_magnetic->onSwipeBack.HasListeners());
    EXPECT_FALSE(s.ads().rewardedVideoRewarded.HasListeners());
  }
  s.Open();
  s.TapAction();
  s.h.Frame(2);
  EXPECT_EQ(s.Saved("POKE_IRONMAN"), 3);
  s.Select(1);
  EXPECT_EQ(s.SlotOf(2), 2);
  EXPECT_EQ(s.SlotOf(0), 0);
}

TEST(PokeDexCharacterTest, OpeningHidesTheMapInputAndClosingGivesItBack) {
  BookScene s;
  engine::GameObject* input = s.book->_input.Get();
  ASSERT_NE(input, nullptr);
  s.Open();
  EXPECT_FALSE(input->activeSelf());
  EXPECT_FLOAT_EQ(s.book->_light->intensity, PokeDexCharacter::kOpenLight);
  EXPECT_NEAR(s.book->_rect->transform().localScale().x, 1.0f, 1e-3f);
  s.Close();
  EXPECT_TRUE(input->activeSelf());
  EXPECT_FLOAT_EQ(s.book->_light->intensity, PokeDexCharacter::kClosedLight);
}

// On the book's introduction level: the map's tap hint gives way to the upgrade hint, the
// first press of the button to the swipe hint, a swipe hides it and closing hides the group.
TEST(PokeDexCharacterTest, TheIntroductionLevelWalksThroughItsHints) {
  BookScene s({{"level", 3}, {"coin", 1000}});  // next level 4: the introduction
  engine::GameObject* tap = s.book->tapTutorial.Get();
  ASSERT_NE(tap, nullptr);
  s.Open();
  EXPECT_FALSE(tap->activeSelf());
  EXPECT_TRUE(s.Shown(s.book->upgradeTutorial));
  s.TapAction();
  EXPECT_FALSE(s.Shown(s.book->upgradeTutorial));
  EXPECT_TRUE(s.Shown(s.book->swipeTutorial));
  s.book->_magnetic->SelectElement(1, false);
  s.book->_magnetic->onSwipeForward.Raise();
  EXPECT_FALSE(s.Shown(s.book->swipeTutorial));
  s.Close();
  EXPECT_FALSE(s.book->upgradeTutorial->transform().parent()->gameObject().activeSelf());
}

TEST(PokeDexCharacterTest, WithoutABodyTemplateTheRowsAndButtonStillWork) {
  BookScene s({{"coin", 200}});
  s.book->enemy = nullptr;
  game::OnLaunch::Instance()->bodyTemplate = nullptr;
  s.Open();
  EXPECT_FALSE(s.book->isInstantiated());
  s.TapAction();
  EXPECT_EQ(s.Saved("coin"), 50);
  EXPECT_EQ(s.book->_level->text, "LEVEL 2");
}

}  // namespace
