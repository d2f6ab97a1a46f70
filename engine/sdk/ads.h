#pragma once
// Advertising stand-in of the publisher SDK: its initialisation, the bottom banner, the
// interstitial and the rewarded videos.
//
// The stand-in shows nothing itself (the window backend may draw a full-screen placeholder while
// showing() holds). What an interstitial or a rewarded video does is answered per call: tests
// queue answers with ScriptInterstitial / ScriptRewarded; with no answer queued the default
// answer applies (available, watched to the end).
//
// Events never fire from inside the call that caused them: they are queued and delivered on the
// main thread at kDeliveryStage of the next frame (or of this frame, if that stage is still to
// come), in the order they were caused. Subscribers pass themselves as the key and remove their
// handlers with UnsubscribeAll(this) when disabled.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {

enum class AdOutcome {
  Completed,    // watched to the end: succeeded (interstitial) or rewarded (video)
  ClosedEarly,  // opened, then closed before the end
  Failed,       // could not be shown
};

struct AdAnswer {
  bool available = true;  // what the availability test says before the show
  AdOutcome outcome = AdOutcome::Completed;
};

// What the SDK hands to the reward event; the game does not read it.
struct AdReward {
  std::string placement;
  std::string type = "reward";
  int amount = 1;
};

struct AdRequest {
  enum class Kind { LoadBanner, ShowBanner, HideBanner, ShowInterstitial, ShowRewarded };
  Kind kind;
  std::string placement;
  [[nodiscard]] bool operator==(const AdRequest&) const = default;
};

class Ads : public WorldService {
 public:
  static constexpr FrameStage kDeliveryStage = FrameStage::Update;

  explicit Ads(World& world);
  ~Ads() override;
  [[nodiscard]] static Ads& Get();

  // ---- Initialisation ----
  // Marks the SDK initialised and raises `initialized` at the next delivery.
  void Initialize();
  [[nodiscard]] bool isInitialized() const { return initialized_; }

  // ---- Banner (standard size, bottom of the screen, transparent background) ----
  void LoadBanner();  // `bannerLoaded` follows
  void ShowBanner();
  void HideBanner();
  [[nodiscard]] bool bannerShown() const { return bannerShown_; }

  // ---- Interstitial ----
  // Whether the next show would play: the next queued answer's `available`.
  [[nodiscard]] bool IsInterstitialAvailable() const;
  // Consumes the next answer: Completed gives opened, show-succeeded, closed; ClosedEarly gives
  // opened, closed; Failed (or not available) gives show-failed.
  void ShowInterstitial(const std::string& placement);

  // ---- Rewarded video ----
  [[nodiscard]] bool IsRewardedVideoAvailable() const;
  // Consumes the next answer: Completed gives rewarded, then closed; ClosedEarly gives closed;
  // Failed (or not available) gives failed.
  void ShowRewardedVideo(const std::string& placement);

  // An interstitial or video is on screen (from its show until its last event is delivered).
  [[nodiscard]] bool showing() const { return showing_ > 0; }

  // ---- Scripting (tests, autoplay) ----
  void ScriptInterstitial(AdAnswer answer) { interstitialAnswers_.push_back(answer); }
  void ScriptRewarded(AdAnswer answer) { rewardedAnswers_.push_back(answer); }
  void SetDefaultInterstitialAnswer(AdAnswer answer) { defaultInterstitial_ = answer; }
  void SetDefaultRewardedAnswer(AdAnswer answer) { defaultRewarded_ = answer; }
  // The latest kMaxKeptRequests requests, in order (the older half is dropped when it fills, so
  // a long run stays flat).
  [[nodiscard]] const std::vector<AdRequest>& requests() const { return requests_; }
  static constexpr size_t kMaxKeptRequests = 4096;
  [[nodiscard]] size_t pendingEvents() const { return pending_.size(); }

  // ---- The player answers (the window's placeholder panel) ----
  // When on, a show with no scripted answer waits on screen until AnswerShow: the window draws
  // a placeholder with a close button (and "watch" for rewarded videos).
  void SetAskPlayer(bool ask) { askPlayer_ = ask; }
  [[nodiscard]] const std::optional<AdRequest>& pendingShow() const { return pendingShow_; }
  // Ends the waiting show with this outcome; its events follow as for a scripted answer.
  void AnswerShow(AdOutcome outcome);

  // ---- Events (main thread, at kDeliveryStage) ----
  Event<> initialized;
  Event<std::string> bannerLoaded;
  Event<> interstitialOpened;
  Event<> interstitialClosed;
  Event<std::string> interstitialShowSucceeded;
  Event<std::string> interstitialShowFailed;
  Event<AdReward> rewardedVideoRewarded;  // one event for every rewarded placement
  Event<std::string> rewardedVideoClosed;
  Event<std::string> rewardedVideoFailed;

 private:
  void Queue(std::function<void()> deliver);
  bool WaitForPlayer(AdRequest::Kind kind, const std::string& placement,
                     const std::deque<AdAnswer>& scripted);
  void FinishInterstitial(const std::string& placement, AdOutcome outcome);
  void FinishRewarded(const std::string& placement, AdOutcome outcome);
  void Deliver();
  [[nodiscard]] static AdAnswer Take(std::deque<AdAnswer>& answers, const AdAnswer& fallback);
  void Request(AdRequest request);

  World* world_;
  World::HookId hook_;
  std::deque<std::function<void()>> pending_;
  std::deque<AdAnswer> interstitialAnswers_;
  std::deque<AdAnswer> rewardedAnswers_;
  AdAnswer defaultInterstitial_;
  AdAnswer defaultRewarded_;
  std::vector<AdRequest> requests_;
  std::optional<AdRequest> pendingShow_;
  int showing_ = 0;
  bool askPlayer_ = false;
  bool initialized_ = false;
  bool bannerShown_ = false;
};

}  // namespace engine
