// The laboratory tells the player, before the fight, whether the coming level is a boss level:
// its badge shows on every boss level (2, 6, 10, ...) and on no other.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/lab_player.h"
#include "engine/store/store.h"
#include "engine/ui/ui_query.h"

namespace lab_e2e {
namespace {

TEST(LabBossBadgeTest, TheBadgeShowsExactlyOnBossLevels) {
  struct Case {
    int level;
    bool boss;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true},  {5, false},
                        {6, true},  {10, true}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level index " + std::to_string(c.level));
    engine::testing::Harness h{{{"level", c.level}, {"coin", 0}}};
    LabPlayer player{h};
    player.EnterLaboratory();
    engine::GameObject* badge = engine::FindUiObject(h.world(), "BossBadge");
    EXPECT_EQ(badge != nullptr, c.boss);
    if (badge != nullptr) {
      EXPECT_EQ(engine::ReadUiText(h.world(), "BossBadge"),
                std::optional<std::string>("BOSS LEVEL!"));
    }
  }
}

}  // namespace
}  // namespace lab_e2e
