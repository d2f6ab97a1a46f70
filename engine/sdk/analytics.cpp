/*
 * Records analytics events in memory and, when a log is open, as lines of JSON. The public calls
 * build an event and pass it to Record, which writes it to the log before storing it. Memory and
 * log are limited separately: DropOlderHalf trims events_ and keptBytes_ together, while Rotate
 * replaces a full file. A log failure closes the stream, and recording carries on in memory.
 */
#include "engine/sdk/analytics.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/sdk/sdk_clock.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// What one kept event costs in memory: its record and the storage of its texts.
[[nodiscard]] size_t KeptBytes(const AnalyticsEvent& e) {
  // Counts capacity, not length, because that is what the strings reserve. Adding and dropping
  // both use this measure, which keeps keptBytes_ in step with events_.
  return sizeof(AnalyticsEvent) + e.id.capacity() + e.text.capacity();
}

}  // namespace

Analytics::Analytics(World&) {}
Analytics::~Analytics() = default;

Analytics& Analytics::Get() {
  return World::Current().Service<Analytics>();
}

void Analytics::NewDesignEvent(const std::string& id) {
  Record({AnalyticsEvent::Kind::Design, id, std::nullopt, {}});
}

void Analytics::NewDesignEvent(const std::string& id, float value) {
  // Widening keeps the float's exact value, so 0.1f is held as about 0.10000000149 and compares
  // unequal to the double 0.1.
  Record({AnalyticsEvent::Kind::Design, id, static_cast<double>(value), {}});
}

void Analytics::TrackMainMenuLoaded() {
  Record({AnalyticsEvent::Kind::Default, "MainMenuLoaded", std::nullopt, {}});
}
void Analytics::TrackGameplayStarted() {
  Record({AnalyticsEvent::Kind::Default, "GameplayStarted", std::nullopt, {}});
}
void Analytics::TrackLevelStarted(int levelNumber) {
  Record({AnalyticsEvent::Kind::Default, "LevelStarted", static_cast<double>(levelNumber), {}});
}
void Analytics::TrackLevelCompleted() {
  Record({AnalyticsEvent::Kind::Default, "LevelCompleted", std::nullopt, {}});
}
void Analytics::TrackLevelFailed() {
  Record({AnalyticsEvent::Kind::Default, "LevelFailed", std::nullopt, {}});
}
void Analytics::TrackTutorialStepCompleted() {
  Record({AnalyticsEvent::Kind::Default, "TutorialStepCompleted", std::nullopt, {}});
}
void Analytics::TrackTutorialStepFailed() {
  Record({AnalyticsEvent::Kind::Default, "TutorialStepFailed", std::nullopt, {}});
}
void Analytics::TrackSuggestedRewardedAd(const std::string& placement) {
  Record({AnalyticsEvent::Kind::Default, "SuggestedRewardedAd", std::nullopt, placement});
}

int64_t Analytics::TotalGameplaySecondsAtThisExactMoment() {
  return SdkClock::TotalGameplaySeconds();
}

void Analytics::SetLogFile(const std::string& path) {
  // A file stream that is already open refuses to open another file, so the old log is closed
  // first.
  log_.close();
  logPath_ = path;
  reportedLogFailure_ = false;
  if (path.empty()) return;
  // Append mode keeps lines from earlier runs. If opening fails, the stream stays closed and
  // Record skips the file.
  log_.open(path, std::ios::app);
  if (!log_) {
    std::fprintf(stderr, "analytics: cannot write %s; events are kept in memory only\n",
                 path.c_str());
    reportedLogFailure_ = true;
  }
}

std::string Analytics::LogPathNextTo(const std::string& savePath) {
  // A bare file name has an empty parent path, so "game.sav" gives just "analytics.jsonl",
  // relative to the working directory.
  const std::filesystem::path folder = std::filesystem::path(savePath).parent_path();
  return (folder / "analytics.jsonl").string();
}

std::vector<std::string> Analytics::designIds() const {
  std::vector<std::string> ids;
  for (const AnalyticsEvent& e : events_)
    if (e.kind == AnalyticsEvent::Kind::Design) ids.push_back(e.id);
  return ids;
}

void Analytics::Record(AnalyticsEvent event) {
  if (log_.is_open()) WriteLine(event);
  // Measured before the move below, which leaves the event's texts unspecified.
  const size_t bytes = KeptBytes(event);
  if (events_.size() >= kMaxKeptEvents || keptBytes_ + bytes > kMaxKeptBytes) DropOlderHalf();
  keptBytes_ += bytes;
  events_.push_back(std::move(event));
}

void Analytics::DropOlderHalf() {
  size_t drop = 0;
  size_t dropped = 0;
  // Stops once both budgets are at most half used: 20,000 events shrink to 10,000, or to fewer if
  // those still hold over 128 KiB. Trimming to half, not just under the limit, makes room for many
  // events before the next costly erase.
  while (drop < events_.size() &&
         (events_.size() - drop > kMaxKeptEvents / 2 || keptBytes_ - dropped > kMaxKeptBytes / 2)) {
    dropped += KeptBytes(events_[drop]);
    ++drop;
  }
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
  keptBytes_ -= dropped;
}

void Analytics::Rotate() {
  log_.close();
  std::error_code error;
  std::filesystem::rename(logPath_, logPath_ + ".1", error);
  // After a failed rename the full log is still at this path, so it is opened for appending;
  // truncating would erase it.
  log_.open(logPath_, error ? std::ios::app : std::ios::trunc);
}

void Analytics::WriteLine(const AnalyticsEvent& event) {
  nlohmann::json line = {
      {"frame", Time::frameCount()},
      {"kind", event.kind == AnalyticsEvent::Kind::Design ? "design" : "default"},
      {"id", event.id}};
  if (event.value) line["value"] = *event.value;
  if (!event.text.empty()) line["text"] = event.text;
  // One line per event, flushed at once, so a crash loses nothing already sent.
  log_ << line.dump() << '\n' << std::flush;
  // Closing the stream makes Record skip the file from now on, until SetLogFile opens one again.
  if (!log_) {
    if (!reportedLogFailure_)
      std::fprintf(stderr, "analytics: writing %s failed; events are kept in memory only\n",
                   logPath_.c_str());
    reportedLogFailure_ = true;
    log_.close();
    return;
  }
  // Checked after the write, so a line is never split between files; the log may pass 8 MiB by
  // part of its last line.
  if (log_.tellp() >= static_cast<std::streamoff>(kMaxLogBytes)) Rotate();
}

}  // namespace engine
