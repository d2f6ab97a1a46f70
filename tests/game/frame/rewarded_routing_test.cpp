// The one rewarded-video reward event reaches every listener; each acts only on its own pending
// mark, and a mark whose video failed or was closed early stays set for the next reward.

#include <gtest/gtest.h>

#include "engine/sdk/ads.h"
#include "engine/testing/harness.h"

namespace {

// A listener as the shelf, the star panel, the win screen and the book are: it asks for a video
// with its own placement and mark, and acts on the shared event only when its mark is set.
class RewardListener : public engine::Behaviour<RewardListener> {
 public:
  void OnEnable() override {
    engine::Ads::Get().rewardedVideoRewarded.Subscribe(
        [this](const engine::AdReward&) { OnReward(); }, this);
  }
  void OnDisable() override { engine::Ads::Get().rewardedVideoRewarded.UnsubscribeAll(this); }
  void Ask(const std::string& placement) {
    pending = true;
    engine::Ads::Get().ShowRewardedVideo(placement);
  }
  void OnReward() {
    if (!pending) return;
    pending = false;
    ++granted;
  }
  bool pending = false;
  int granted = 0;
};

class RewardedRoutingTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;
  engine::Ads& ads = engine::Ads::Get();
  RewardListener* shelf = h.world().CreateObject("shelf")->AddComponent<RewardListener>();
  RewardListener* panel = h.world().CreateObject("panel")->AddComponent<RewardListener>();
};

TEST_F(RewardedRoutingTest, OnlyTheListenerWhoseMarkIsSetGrantsTheReward) {
  shelf->Ask("PotionsRewardedVideo_SHARK");
  h.Frame();
  EXPECT_EQ(shelf->granted, 1);
  EXPECT_EQ(panel->granted, 0);
  EXPECT_FALSE(shelf->pending);
}

TEST_F(RewardedRoutingTest, AMarkLeftByAFailedVideoIsCompletedByTheNextRewardOfAnyPlacement) {
  ads.ScriptRewarded({true, engine::AdOutcome::ClosedEarly});
  shelf->Ask("PotionsRewardedVideo_BEAR");
  h.Frame();
  EXPECT_EQ(shelf->granted, 0);
  EXPECT_TRUE(shelf->pending);
  panel->Ask("RechargeRewardedVideo");
  h.Frame();
  EXPECT_EQ(panel->granted, 1);
  EXPECT_EQ(shelf->granted, 1);  // the same event completed the old request too
}

TEST_F(RewardedRoutingTest, NoRewardArrivesInsideTheShowCall) {
  shelf->Ask("PokedexRewardedVideo");
  EXPECT_EQ(shelf->granted, 0);
  h.Frame();
  EXPECT_EQ(shelf->granted, 1);
}

}  // namespace
