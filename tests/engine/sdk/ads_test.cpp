/*
 * Drives the simulated ad service through a real frame loop and checks which events come out, in
 * what order and when. A show only queues its outcome; handlers run when the world steps, so the
 * tests call Show, then Step, then compare the log. Outcomes come from scripted answers, then from
 * the default answer, or from the player once asking is switched on. The service belongs to the
 * current world, which gives each test its own queue and request record.
 */
#include "engine/sdk/ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AdAnswer;
using engine::AdOutcome;
using engine::Ads;

// Subscribes to every ad event and writes what arrives, with the frame stage it arrived at.
class AdLog {
 public:
  explicit AdLog(Ads& ads) {
    ads.interstitialOpened.Subscribe([this] { Note("opened"); }, this);
    ads.interstitialClosed.Subscribe([this] { Note("closed"); }, this);
    ads.interstitialShowSucceeded.Subscribe(
        [this](const std::string& p) { Note("succeeded " + p); }, this);
    ads.interstitialShowFailed.Subscribe([this](const std::string& p) { Note("failed " + p); },
                                         this);
    ads.rewardedVideoRewarded.Subscribe(
        [this](const engine::AdReward& r) { Note("rewarded " + r.placement); }, this);
    ads.rewardedVideoClosed.Subscribe([this](const std::string& p) { Note("video closed " + p); },
                                      this);
    ads.rewardedVideoFailed.Subscribe([this](const std::string& p) { Note("video failed " + p); },
                                      this);
    // The placement is dropped here, so a banner entry reads the same whichever placement loaded.
    ads.bannerLoaded.Subscribe([this](const std::string&) { Note("banner loaded"); }, this);
  }
  // Both vectors grow together, so stages[i] is the frame stage at which entries[i] arrived.
  void Note(const std::string& what) {
    entries.push_back(what);
    stages.push_back(engine::World::Current().stage());
  }
  std::vector<std::string> entries;
  std::vector<engine::FrameStage> stages;
};

class AdsTest : public ::testing::Test {
 protected:
  // A fixed step of 1/60 s keeps game time independent of how fast the test machine runs.
  void SetUp() override { engine::Time::SetCaptureDeltaTime(1.0f / 60.0f); }
  // Declaration order matters: Ads::Get() answers for the current world, so the world must exist
  // before the reference is taken, and the log needs that reference in turn.
  engine::World world;
  Ads& ads = Ads::Get();
  AdLog log{ads};
};

TEST_F(AdsTest, EventsArriveAtTheDeliveryStageOfTheNextFrameNeverInsideTheShow) {
  ads.ShowInterstitial("Interstitial");
  // Still empty: a handler that ran inside ShowInterstitial would call back into game code halfway
  // through its own call.
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(ads.showing());
  world.Step();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"opened", "succeeded Interstitial", "closed"}));
  for (engine::FrameStage stage : log.stages) EXPECT_EQ(stage, Ads::kDeliveryStage);
  EXPECT_FALSE(ads.showing());
}

struct InterstitialCase {
  const char* name;
  AdAnswer answer;
  bool available;
  std::vector<std::string> events;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }
};

class InterstitialAnswers : public AdsTest,
                            public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialAnswers, ScriptedAnswerDecidesAvailabilityAndEvents) {
  ads.ScriptInterstitial(GetParam().answer);
  // Asking about availability must not use up the scripted answer. The show below still has to
  // take it, or the NotAvailable case would fall through to the default answer.
  EXPECT_EQ(ads.IsInterstitialAvailable(), GetParam().available);
  ads.ShowInterstitial("Interstitial");
  world.Step();
  EXPECT_EQ(log.entries, GetParam().events);
}

// Availability is decided before the outcome: NotAvailable carries Completed and still ends in a
// failure event. An ad closed early opens and closes without succeeding, while a failed one never
// opens.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialAnswers,
    ::testing::Values(
        InterstitialCase{"Watched",
                         {true, AdOutcome::Completed},
                         true,
                         {"opened", "succeeded Interstitial", "closed"}},
        InterstitialCase{"ClosedEarly", {true, AdOutcome::ClosedEarly}, true, {"opened", "closed"}},
        InterstitialCase{"Failed", {true, AdOutcome::Failed}, true, {"failed Interstitial"}},
        InterstitialCase{
            "NotAvailable", {false, AdOutcome::Completed}, false, {"failed Interstitial"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsTest, OneRewardEventForEveryPlacementAndAnswersAreTakenPerCallInOrder) {
  ads.ScriptRewarded({true, AdOutcome::Completed});
  ads.ScriptRewarded({true, AdOutcome::ClosedEarly});
  ads.ScriptRewarded({false, AdOutcome::Completed});
  ads.ShowRewardedVideo("RechargeRewardedVideo");
  ads.ShowRewardedVideo("PotionsRewardedVideo_SHARK");
  // The two shows above took the first two answers, so the next in the queue is the unavailable
  // one. The query reads it, and the Pokedex show then consumes it.
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo("PokedexRewardedVideo");
  ads.ShowRewardedVideo("MultiplierRewardedVideo");  // nothing queued: the default answer
  world.Step();
  EXPECT_EQ(log.entries, (std::vector<std::string>{
                             "rewarded RechargeRewardedVideo",
                             "video closed RechargeRewardedVideo",
                             "video closed PotionsRewardedVideo_SHARK",
                             "video failed PokedexRewardedVideo",
                             "rewarded MultiplierRewardedVideo",
                             "video closed MultiplierRewardedVideo",
                         }));
  // The refused show is recorded like the others, while the availability query adds nothing.
  EXPECT_EQ(ads.requests().size(), 4u);
}

TEST_F(AdsTest, DefaultAnswerAppliesWhenNothingIsScripted) {
  ads.SetDefaultInterstitialAnswer({false, AdOutcome::Completed});
  // This order shows the precedence: the default refuses, then one scripted answer in the queue
  // overrides it.
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  ads.ScriptInterstitial({true, AdOutcome::Completed});
  EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(AdsTest, EventsCausedByAHandlerWaitForTheNextDelivery) {
  int rewards = 0;
  ads.rewardedVideoRewarded.Subscribe([&](const engine::AdReward&) {
    // Runs during delivery. The show made here queues its events for the following frame, so
    // rewards is 1 after the first Step and 2 after the second. Delivering them in the same pass
    // would let a handler that always shows again loop without end.
    if (++rewards == 1) ads.ShowRewardedVideo("again");
  });
  ads.ShowRewardedVideo("first");
  world.Step();
  EXPECT_EQ(rewards, 1);
  world.Step();
  EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, BannerLoadsThenShowsAndHides) {
  ads.LoadBanner();
  EXPECT_TRUE(log.entries.empty());
  world.Step();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"banner loaded"}));
  ads.ShowBanner();
  EXPECT_TRUE(ads.bannerShown());
  ads.HideBanner();
  EXPECT_FALSE(ads.bannerShown());
}

TEST_F(AdsTest, InitialisedEventFollowsInitialiseOnce) {
  int raised = 0;
  ads.initialized.Subscribe([&] { ++raised; });
  EXPECT_FALSE(ads.isInitialized());
  ads.Initialize();
  // The second call must not queue a second event. Two frames are stepped below so that a
  // duplicate would have time to arrive and be counted.
  ads.Initialize();
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_EQ(raised, 0);
  world.StepFrames(2);
  EXPECT_EQ(raised, 1);
}

TEST_F(AdsTest, EachWorldStartsWithNoPendingEvents) {
  ads.ShowInterstitial("Interstitial");
  {
    // The inner world becomes the current one, so Ads::Get() returns its service. When the block
    // ends, the outer world is current again with its queue untouched.
    engine::World other;
    EXPECT_EQ(Ads::Get().pendingEvents(), 0u);
    EXPECT_TRUE(Ads::Get().requests().empty());
  }
  // The whole show waits as one entry, although delivery raises several events from it.
  EXPECT_EQ(Ads::Get().pendingEvents(), 1u);
}

}  // namespace

namespace {

TEST_F(AdsTest, AShowWaitsForThePlayersAnswerWhenAskingThePlayer) {
  ads.SetAskPlayer(true);
  ads.ShowRewardedVideo("PotionsRewardedVideo_BEAR");
  // Half a second of frames passes without an answer, and the show neither times out nor raises
  // anything.
  world.StepFrames(30);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(ads.showing());
  ASSERT_TRUE(ads.pendingShow().has_value());
  EXPECT_EQ(ads.pendingShow()->placement, "PotionsRewardedVideo_BEAR");
  ads.AnswerShow(AdOutcome::Completed);
  world.Step();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"rewarded PotionsRewardedVideo_BEAR",
                                                   "video closed PotionsRewardedVideo_BEAR"}));
  EXPECT_FALSE(ads.showing());
  EXPECT_FALSE(ads.pendingShow().has_value());
}

TEST_F(AdsTest, ClosingAWaitingInterstitialEarlyAndScriptedAnswersStillWin) {
  ads.SetAskPlayer(true);
  ads.ShowInterstitial("Interstitial");
  // Answering frees the waiting slot at once, but the events still wait for the Step below.
  ads.AnswerShow(AdOutcome::ClosedEarly);
  ads.ScriptRewarded({true, AdOutcome::Failed});
  ads.ShowRewardedVideo("RechargeRewardedVideo");  // scripted: answers at once
  EXPECT_FALSE(ads.pendingShow().has_value());
  // If this were applied to the scripted video, a reward would appear in the log.
  ads.AnswerShow(AdOutcome::Completed);  // nothing waits: ignored
  world.Step();
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"opened", "closed", "video failed RechargeRewardedVideo"}));
}

// Every show is noted; a note that kept them all would grow the game's memory with every level.
// It keeps the latest requests, in order.
TEST_F(AdsTest, ALongRunKeepsOnlyTheLatestRequests) {
  // Enough requests to pass the cap several times over, so trimming has to work repeatedly and not
  // just once.
  const size_t shows = 3 * Ads::kMaxKeptRequests + 3;
  for (size_t i = 0; i < shows; ++i) {
    // Only the last request is a hide, which makes the newest entry recognisable after older ones
    // have been dropped.
    i + 1 == shows ? ads.HideBanner() : ads.ShowBanner();
    ASSERT_LE(ads.requests().size(), Ads::kMaxKeptRequests);
  }
  const auto& requests = ads.requests();
  // The bound is half the cap, which leaves room for old requests to be dropped in batches.
  EXPECT_GE(requests.size(), Ads::kMaxKeptRequests / 2);
  EXPECT_EQ(requests.back().kind, engine::AdRequest::Kind::HideBanner);
  EXPECT_EQ(requests[requests.size() - 2].kind, engine::AdRequest::Kind::ShowBanner);
}

}  // namespace
