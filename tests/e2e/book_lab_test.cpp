// The collection book's bonus reaches the laboratory: the player opens the book, upgrades a
// mutant twice with coins, goes on to the laboratory and injects that mutant's potion; its arm
// row shows the part's stars plus the book's half star.

#include <gtest/gtest.h>

#include "e2e/lab_player.h"
#include "engine/ui/ui_query.h"
#include "game/presentation/status_type.h"
#include "game/progression/poke_dex_character.h"
#include "game/scenes/book_build.h"
#include "game/scenes/book_preview.h"

namespace lab_e2e {
namespace {

using game::StatusType;

constexpr int kKittyEntry = 4;  // data/book.json's order

TEST(BookLabTest, TwoCoinUpgradesInTheBookAddHalfAStarToTheLaboratorysArmRow) {
  // The 1000 coins cover both upgrades, 350 and then 400, and leave the 250 that the wallet label
  // is checked for.
  engine::testing::Harness h{{{"level", 5},
                              {"coin", 1000},
                              {game::saved::UnlockKey(game::Index(MutatedParts::KITTY)), 1},
                              {game::saved::UnlockKey(game::Index(MutatedParts::ZEBRA)), 1}}};
  // The book scene's builder captures this by reference, so it has to outlive every scene load in
  // the test.
  game::scenes::GameAssets assets;
  // The state is static and would otherwise carry over from a test run earlier in the same
  // process.
  game::GameController::state = game::GameState::STARTING;
  game::scenes::RegisterScenes(h.world(), assets);
  h.AddScene(game::scenes::kBookPreviewScene,
             [&assets](engine::Scene& scene) { game::scenes::BuildBookPreview(scene, assets); });
  LabPlayer player(h, assets);

  h.Load(0);
  // Scene 0 moves on by itself, so the book is loaded only after that switch; otherwise the switch
  // could replace the book.
  ASSERT_TRUE(h.FramesUntil([&] { return h.world().activeScene().buildIndex() != 0; }, 600));
  h.Load(game::scenes::kBookPreviewScene);
  h.Seconds(0.6f);
  game::PokeDexCharacter* book = h.world().FindFirstObjectByType<game::PokeDexCharacter>();
  ASSERT_NE(book, nullptr);
  engine::ScrollView& carousel = *book->_magnetic;
  const auto centre = engine::UiScreenCenter(h.world(), game::scenes::kBookCarousel);
  ASSERT_TRUE(centre.has_value());
  // Each swipe runs 240 units from right to left. The assertion that the index grew also ends the
  // loop when a swipe has no effect.
  while (carousel.selectedIndex() < kKittyEntry) {
    const int before = carousel.selectedIndex();
    h.Drag({*centre + glm::vec2(120, 0), *centre - glm::vec2(120, 0)}, 8);
    h.PlayScript();
    h.Seconds(0.5f);
    ASSERT_GT(carousel.selectedIndex(), before) << "the swipe moves the carousel on";
  }
  // The loop stops at any index of 4 or more, so this catches a swipe that went past the entry.
  ASSERT_EQ(carousel.selectedIndex(), kKittyEntry);
  EXPECT_EQ(engine::ReadUiText(h.world(), "BookPrice"), "350");
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(engine::TapUiObject(h.world(), game::scenes::kBookUpgrade).has_value());
    h.Frame(3);
  }
  EXPECT_EQ(h.save().GetInt("POKE_KITTY"), 2);
  EXPECT_EQ(h.save().GetInt("coin"), 1000 - 350 - 400);
  EXPECT_EQ(engine::ReadUiText(h.world(), "BookWalletLabel"), "250");

  player.EnterLaboratory();
  player.Inject(MutatedParts::KITTY, BodyType::ARMS);
  ASSERT_NE(player.record().arms.Get(), nullptr);
  // With a part damage of 1, the row would read 0.5 + 1 + 0.5 = 2 stars.
  EXPECT_FLOAT_EQ(
      LabPlayer::Stars(StatusType::ARM_STRENGTH),
      0.5f + player.record().arms->bodyType.damage + game::PokeDexCharacter::ArmBonus(2));
  // The check above calls the same function for its expected value, so a wrong bonus could pass
  // there; this one ties it to a number.
  EXPECT_FLOAT_EQ(game::PokeDexCharacter::ArmBonus(2), 0.5f);
}

}  // namespace
}  // namespace lab_e2e
