#pragma once
// Analytics stand-in: the analytics SDK's design events (a text id of colon-separated parts,
// with or without a value) and the publisher SDK's default analytics calls.
//
// Every event is recorded in order (tests read events()) and, once a log file is set, appended
// to it as one JSON object per line, e.g.
//   {"frame":42,"kind":"design","id":"Progression1:Start:1"}
//   {"frame":42,"kind":"default","id":"LevelStarted","value":1}
// One service per world; sending never fails as far as the game is concerned.
// A long run stays flat: the in-memory record keeps the latest events, at most kMaxKeptEvents of
// them and kMaxKeptBytes of records and texts (a few levels of play; the older half is dropped
// when either fills), and a log file past kMaxLogBytes is renamed to "<path>.1" (replacing the
// previous one) and started afresh.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {

struct AnalyticsEvent {
  enum class Kind { Design, Default };
  Kind kind = Kind::Design;
  std::string id;
  std::optional<double> value;
  std::string text;  // the argument of a default call that takes one (a placement name)

  [[nodiscard]] bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics : public WorldService {
 public:
  static constexpr size_t kMaxKeptEvents = 20'000;
  static constexpr size_t kMaxKeptBytes = 256u * 1024u;
  static constexpr std::uintmax_t kMaxLogBytes = 8u * 1024u * 1024u;

  explicit Analytics(World& world);
  ~Analytics() override;

  [[nodiscard]] static Analytics& Get();

  // The analytics SDK.
  void Initialize() { initialized_ = true; }
  [[nodiscard]] bool isInitialized() const { return initialized_; }
  void NewDesignEvent(const std::string& id);
  void NewDesignEvent(const std::string& id, float value);

  // The publisher SDK's default calls.
  void TrackMainMenuLoaded();
  void TrackGameplayStarted();
  void TrackLevelStarted(int levelNumber);
  void TrackLevelCompleted();
  void TrackLevelFailed();
  void TrackTutorialStepCompleted();
  void TrackTutorialStepFailed();
  void TrackSuggestedRewardedAd(const std::string& placement);
  // The publisher's clock (SdkClock), in whole seconds.
  [[nodiscard]] static int64_t TotalGameplaySecondsAtThisExactMoment();

  // Appends every later event to `path` (created when missing). An empty path stops logging.
  void SetLogFile(const std::string& path);
  // The log file beside a save file: "analytics.jsonl" in the save's folder.
  [[nodiscard]] static std::string LogPathNextTo(const std::string& savePath);

  [[nodiscard]] const std::vector<AnalyticsEvent>& events() const { return events_; }
  // The ids of the design events only, in order.
  [[nodiscard]] std::vector<std::string> designIds() const;
  void Clear() {
    events_.clear();
    keptBytes_ = 0;
  }
  // What the record holds in memory: its events and their texts, in bytes.
  [[nodiscard]] size_t keptBytes() const { return keptBytes_; }

 private:
  void Record(AnalyticsEvent event);
  // Drops the older events until at most half of each budget is in use.
  void DropOlderHalf();
  void WriteLine(const AnalyticsEvent& event);
  // Moves a full log aside and opens a fresh one.
  void Rotate();

  std::vector<AnalyticsEvent> events_;
  size_t keptBytes_ = 0;
  std::ofstream log_;
  std::string logPath_;
  bool initialized_ = false;
  bool reportedLogFailure_ = false;
};

}  // namespace engine
