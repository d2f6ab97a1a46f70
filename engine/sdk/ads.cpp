/*
 * Answers ad calls from scripted answers, a default answer or the player, and reports the results
 * as queued events. A show is logged first, then either waits for AnswerShow or takes an answer at
 * once; both routes end in the same finish methods. Those put closures in pending_, which the
 * stage hook runs later. showing_ counts the shows still waiting or whose closing event is still
 * to come.
 */
#include "engine/sdk/ads.h"

namespace engine {

Ads::Ads(World& world) : world_(&world) {
  hook_ = world.AddStageHook(kDeliveryStage, [this] { Deliver(); });
}

Ads::~Ads() {
  // The hook's callback holds a raw pointer to this object, so it must not outlive it.
  world_->RemoveStageHook(hook_);
}

Ads& Ads::Get() {
  return World::Current().Service<Ads>();
}

void Ads::Initialize() {
  // Repeated calls do nothing, so `initialized` is queued once per service.
  if (initialized_) return;
  initialized_ = true;
  Queue([this] { initialized.Raise(); });
}

void Ads::Request(AdRequest request) {
  // With 4096 requests kept, the oldest 2048 go and the new one makes 2049. Dropping in bulk
  // avoids shifting the vector on each later call.
  if (requests_.size() >= kMaxKeptRequests)
    requests_.erase(requests_.begin(),
                    requests_.begin() + static_cast<std::ptrdiff_t>(kMaxKeptRequests / 2));
  requests_.push_back(std::move(request));
}

void Ads::LoadBanner() {
  Request({AdRequest::Kind::LoadBanner, {}});
  Queue([this] { bannerLoaded.Raise("Banner"); });
}

void Ads::ShowBanner() {
  Request({AdRequest::Kind::ShowBanner, {}});
  bannerShown_ = true;
}

void Ads::HideBanner() {
  Request({AdRequest::Kind::HideBanner, {}});
  bannerShown_ = false;
}

bool Ads::IsInterstitialAvailable() const {
  // Looks at the front answer without removing it, so asking repeatedly does not use up the
  // script.
  return interstitialAnswers_.empty() ? defaultInterstitial_.available
                                      : interstitialAnswers_.front().available;
}

bool Ads::IsRewardedVideoAvailable() const {
  return rewardedAnswers_.empty() ? defaultRewarded_.available : rewardedAnswers_.front().available;
}

AdAnswer Ads::Take(std::deque<AdAnswer>& answers, const AdAnswer& fallback) {
  if (answers.empty()) return fallback;
  AdAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

void Ads::ShowInterstitial(const std::string& placement) {
  Request({AdRequest::Kind::ShowInterstitial, placement});
  // A waiting show must return before Take: its outcome comes from AnswerShow, not from the
  // default answer.
  if (WaitForPlayer(AdRequest::Kind::ShowInterstitial, placement, interstitialAnswers_)) return;
  const AdAnswer answer = Take(interstitialAnswers_, defaultInterstitial_);
  FinishInterstitial(placement, answer.available ? answer.outcome : AdOutcome::Failed);
}

void Ads::ShowRewardedVideo(const std::string& placement) {
  Request({AdRequest::Kind::ShowRewarded, placement});
  if (WaitForPlayer(AdRequest::Kind::ShowRewarded, placement, rewardedAnswers_)) return;
  const AdAnswer answer = Take(rewardedAnswers_, defaultRewarded_);
  FinishRewarded(placement, answer.available ? answer.outcome : AdOutcome::Failed);
}

bool Ads::WaitForPlayer(AdRequest::Kind kind, const std::string& placement,
                        const std::deque<AdAnswer>& scripted) {
  // Scripted answers win over asking the player, so a scripted run does not stall even with asking
  // turned on.
  if (!askPlayer_ || !scripted.empty()) return false;
  if (pendingShow_) return false;  // one placeholder at a time; the second show answers itself
  pendingShow_ = AdRequest{kind, placement};
  ++showing_;
  return true;
}

void Ads::AnswerShow(AdOutcome outcome) {
  if (!pendingShow_) return;
  // Copied because the reset on the next line destroys the stored request, whose kind and
  // placement are still needed.
  const AdRequest show = *pendingShow_;
  pendingShow_.reset();
  // Gives back the count taken by WaitForPlayer. Unless the outcome is Failed, the finish method
  // counts the show again, so a lone show goes 1, 0, 1 here and reaches 0 at delivery.
  --showing_;
  if (show.kind == AdRequest::Kind::ShowInterstitial) {
    FinishInterstitial(show.placement, outcome);
  } else {
    FinishRewarded(show.placement, outcome);
  }
}

void Ads::FinishInterstitial(const std::string& placement, AdOutcome outcome) {
  if (outcome == AdOutcome::Failed) {
    Queue([this, placement] { interstitialShowFailed.Raise(placement); });
    return;
  }
  ++showing_;
  // Captures the placement by value, since the caller's string may be gone by delivery. One
  // closure raises the whole sequence, so no other queued event comes between its parts.
  Queue([this, placement, outcome] {
    interstitialOpened.Raise();
    if (outcome == AdOutcome::Completed) interstitialShowSucceeded.Raise(placement);
    // Lowered before the closing event, so handlers of that event no longer find this show
    // counted.
    --showing_;
    interstitialClosed.Raise();
  });
}

void Ads::FinishRewarded(const std::string& placement, AdOutcome outcome) {
  if (outcome == AdOutcome::Failed) {
    Queue([this, placement] { rewardedVideoFailed.Raise(placement); });
    return;
  }
  ++showing_;
  Queue([this, placement, outcome] {
    if (outcome == AdOutcome::Completed) rewardedVideoRewarded.Raise(AdReward{placement});
    --showing_;
    rewardedVideoClosed.Raise(placement);
  });
}

void Ads::Queue(std::function<void()> deliver) {
  pending_.push_back(std::move(deliver));
}

void Ads::Deliver() {
  // Events caused by a handler wait for the next delivery, so one frame's delivery ends.
  std::deque<std::function<void()>> due;
  // The loop runs over a local queue, so a handler that queues more events does not disturb the
  // iteration.
  due.swap(pending_);
  for (auto& deliver : due) deliver();
}

}  // namespace engine
