// The weapons' bonus: the carried weapon picks its row (SPEAR 0, HAMMER 1, SHIELD 2) and its
// record raises the player's arm damage and health stars at set-up.

#include "game/fight/weapon_system.h"

#include <gtest/gtest.h>

#include "game/fight/fighter_rules.h"
#include "tests/game/fight/fight_fixture.h"

namespace fight_test {
namespace {

using game::Weapon;
using game::WeaponType;

// A weapon type without a row gives an empty result, not row 0, so carrying nothing cannot be
// mistaken for a spear.
TEST(WeaponRowTest, EachWeaponReadsItsRow) {
  EXPECT_EQ(game::WeaponRow(WeaponType::SPEAR), 0u);
  EXPECT_EQ(game::WeaponRow(WeaponType::HAMMER), 1u);
  EXPECT_EQ(game::WeaponRow(WeaponType::SHIELD), 2u);
  EXPECT_EQ(game::WeaponRow(WeaponType::NONE), std::nullopt);
}

// Builds a complete fight for one weapon and one bonus table, then lets the tests read the
// player's stars, damage and health as they stand after one frame.
class WeaponBonusTest : public FightTest {
 protected:
  // A fight whose player carries `weapon` from the laboratory and whose weapon table is `rows`.
  void Armed(WeaponType weapon, std::vector<std::optional<Weapon>> rows) {
    Laboratory(weapon);
    // Kept in a member because the scene builder below reads the table when the scene is loaded,
    // not when it is added.
    weaponRows = std::move(rows);
    world().AddScene("ArmedFight", [this](engine::Scene&) {
      BuildFight();
      player->gameObject().AddComponent<game::WeaponSystem>()->WeaponsData = weaponRows;
    });
    h.save().SetInt("level", 5);
    if (game::GameController::ToFightScene.HasListeners())
      game::GameController::ToFightScene.Raise();
    h.Load("ArmedFight");
    h.Frame();
  }
  // The expected damage range for a star count, as minimum and maximum. Stars without a row, such
  // as 0.5, use the base range; otherwise both ends of the row are truncated to whole numbers.
  [[nodiscard]] glm::vec2 Range(float stars) const {
    const auto row = game::StarPointRow(stars);
    if (!row)
      return {static_cast<float>(game::kBaseDamageMin), static_cast<float>(game::kBaseDamageMax)};
    const game::StarPoint& p = starPoint[static_cast<size_t>(*row)];
    return {std::trunc(p.damageMin), std::trunc(p.damageMax)};
  }
  std::vector<std::optional<Weapon>> weaponRows;
};

// The arm starts at 0.5 stars, which has no row; the spear's 1.0 lifts it to 1.5, which is row 1.
TEST_F(WeaponBonusTest, ASpearRecordOnAHumanArmGivesOneAndAHalfArmStars) {
  Armed(WeaponType::SPEAR, {Weapon{WeaponType::SPEAR, 1.0f, 0.0f}, std::nullopt, std::nullopt});
  EXPECT_FLOAT_EQ(player->tempPointHand, 1.5f);
  EXPECT_EQ(player->damageHand, Range(1.5f));
  EXPECT_EQ(game::StarPointRow(1.5f), 1);
  EXPECT_TRUE(player->hasWeapon);
}

// The shield's star lifts the player from 2.5 to 3.5 stars, and so from 260 to 290 health. Current
// health must follow the new maximum, not stay at the value from before the bonus.
TEST_F(WeaponBonusTest, AShieldAddsHealthStarsAndRefillsWithoutTouchingTheArms) {
  Inject({{BodyType::HEAD, MutatedParts::BEAR, 0.0f, 1.0f},
          {BodyType::BODY, MutatedParts::KONG, 0.0f, 1.0f}});
  Armed(WeaponType::SHIELD, {std::nullopt, std::nullopt, Weapon{WeaponType::SHIELD, 0.0f, 1.0f}});
  EXPECT_FLOAT_EQ(player->healthStar, 3.5f);
  EXPECT_EQ(player->health, 290);
  EXPECT_EQ(player->CurrentHealth(), 290.0f);
  EXPECT_FLOAT_EQ(player->tempPointHand, 0.5f);
  EXPECT_EQ(player->damageHand, Range(0.5f));
}

// The neighbouring rows carry bonuses, so reading a wrong row would show as 1.5 stars instead of
// 0.5.
TEST_F(WeaponBonusTest, AnUnsetOrMissingRowAddsNothingButTheWeaponStillFights) {
  struct Case {
    const char* name;
    std::vector<std::optional<Weapon>> rows;
  };
  const Case cases[] = {
      {"row 1 unset",
       {Weapon{WeaponType::SPEAR, 1.0f, 1.0f}, std::nullopt,
        Weapon{WeaponType::SHIELD, 1.0f, 1.0f}}},
      {"table short of row 1", {Weapon{WeaponType::SPEAR, 1.0f, 1.0f}}},
      {"no table", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Armed(WeaponType::HAMMER, c.rows);
    EXPECT_FLOAT_EQ(player->tempPointHand, 0.5f);
    EXPECT_FLOAT_EQ(player->healthStar, 0.5f);
    EXPECT_TRUE(player->hasWeapon) << "the body carries the hammer";
  }
}

// Every row is filled, so any lookup made for NONE would change the stars.
TEST_F(WeaponBonusTest, NoWeaponNoBonus) {
  Armed(WeaponType::NONE,
        {Weapon{WeaponType::SPEAR, 1.0f, 1.0f}, Weapon{WeaponType::HAMMER, 1.0f, 1.0f},
         Weapon{WeaponType::SHIELD, 1.0f, 1.0f}});
  EXPECT_FLOAT_EQ(player->tempPointHand, 0.5f);
  EXPECT_FLOAT_EQ(player->healthStar, 0.5f);
  EXPECT_FALSE(player->hasWeapon);
}

}  // namespace
}  // namespace fight_test
