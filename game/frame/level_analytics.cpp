/*
 * Joins fixed prefixes with the caller's arguments into event ids and hands them to one of two
 * Send overloads, with or without a number. The class holds no state: both timers live in the
 * store as text, written from Now() at the start and read back at the end. SubLevelComplete
 * therefore relies on an earlier SubLevelStart, and InjectionTimerCheck on InjectionTimerSet. The
 * sub-level stamp is merely parsed, while the injection stamp must also pass the range check in
 * saved::ReadSecondsStamp.
 */
#include "game/frame/level_analytics.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/sdk/analytics.h"
#include "engine/store/store.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"

namespace game {
namespace {

void Send(const std::string& id) {
  engine::Analytics::Get().NewDesignEvent(id);
}

void Send(const std::string& id, float value) {
  engine::Analytics::Get().NewDesignEvent(id, value);
}

int64_t Now() {
  return engine::Analytics::TotalGameplaySecondsAtThisExactMoment();
}

// The whole text must be one number: from_chars skips no blanks and takes no plus sign, and the
// end check refuses trailing characters. "125" gives 125, while "", "12s" and a value past 64 bits
// give nothing.
std::optional<int64_t> TryParseSeconds(const std::string& text) {
  int64_t value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string N(int levelID) {
  return std::to_string(levelID);
}

}  // namespace

void LevelAnalytics::LevelStart(int levelID) {
  Send("Progression1:Start:" + N(levelID));
}

void LevelAnalytics::LevelComplete(int levelID) {
  Send("Progression1:Complete:" + N(levelID));
}

void LevelAnalytics::LevelFail(int levelID) {
  Send("Progression1:Fail:" + N(levelID));
}

void LevelAnalytics::SubLevelStart(int levelID, const std::string& subLevel) {
  Send("Design:Start_Sublevel:" + N(levelID) + ":" + subLevel);
  // Overwrites the stamp of any earlier sub-level, so one sub-level is timed at a time.
  engine::Store().SetString(saved::kSubLevelDuration, std::to_string(Now()));
}

void LevelAnalytics::SubLevelComplete(int levelID, const std::string& subLevel) {
  Send("Design:Complete_Sublevel:" + N(levelID) + ":" + subLevel);
  const int64_t started = ParseSeconds(engine::Store().GetString(saved::kSubLevelDuration));
  // Any 64-bit stamp may be saved; the difference saturates instead of overflowing.
  int64_t elapsed = 0;
  if (__builtin_sub_overflow(Now(), started, &elapsed)) elapsed = INT64_MAX;
  // A stamp later than the present count is sent as 0: started at 200 with a count of 160 yields
  // 0, not -40.
  const auto duration = static_cast<float>(std::max<int64_t>(0, elapsed));
  SubLevelCompleteDuration(N(levelID), duration, subLevel);
}

void LevelAnalytics::SubLevelCompleteDuration(const std::string& levelID, float duration,
                                              const std::string& subLevel) {
  Send("SubLevel_Duration:Completed:" + levelID + ":" + subLevel, duration);
}

void LevelAnalytics::SubLevelFail(int levelID, const std::string& subLevel) {
  Send("Design:Fail_Sublevel:" + N(levelID) + ":" + subLevel);
}

void LevelAnalytics::PotionUsedGA(int levelID, const std::string& potion_Name) {
  Send("Design:Potion_Count:" + N(levelID) + ":" + potion_Name);
}

void LevelAnalytics::BodyPartsUsedGA(const std::string& parts_Injected_Name) {
  Send("Design:Parts_Injected_Count:" + parts_Injected_Name);
}

void LevelAnalytics::PunchGA(int levelID) {
  Send("Design:Punch_Count:Punch_Action:" + N(levelID));
}

void LevelAnalytics::KickGA(int levelID) {
  Send("Design:Kick_Count:Kick_Action:" + N(levelID));
}

void LevelAnalytics::DodgeGA(int levelID) {
  Send("Design:Dodge_Count:Dodge_Action:" + N(levelID));
}

void LevelAnalytics::Interstitials() {
  Send("Interstitials:ShowSucceeded");
}

void LevelAnalytics::LevelCompleteDuration(const std::string& levelID, int64_t duration) {
  Send("LevelDuration:Completed:" + levelID, static_cast<float>(duration));
}

void LevelAnalytics::RewardedTaken(const std::string& PlacementID) {
  Send("Rewarded1:Taken:" + PlacementID);
}

void LevelAnalytics::RewardedSuggested(const std::string& PlacementID) {
  Send("Rewarded1:Suggested:" + PlacementID);
}

void LevelAnalytics::Initialize() {
  engine::Analytics::Get().Initialize();
}

void LevelAnalytics::InjectionTimerSet() {
  engine::Store().SetString(saved::kInjectionTimer, std::to_string(Now()));
}

int64_t LevelAnalytics::InjectionTimerCheck() {
  // Sampled once, so the stamp is checked against the same number it is subtracted from. An
  // accepted stamp lies in 0 to now, so the difference cannot be negative: 100 at 160 gives 60,
  // while 200 is refused and gives 0.
  const int64_t now = Now();
  const std::optional<long long> stored =
      saved::ReadSecondsStamp(engine::Store(), saved::kInjectionTimer, now);
  return stored ? now - *stored : 0;
}

int64_t LevelAnalytics::ParseSeconds(const std::string& text) {
  return TryParseSeconds(text).value_or(0);
}

}  // namespace game
