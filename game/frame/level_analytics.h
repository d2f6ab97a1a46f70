#pragma once
// The game's design events and its two gameplay-seconds timers.
//
// Event ids are colon-separated texts; `levelID` is the level number (the 0-based index + 1)
// as the caller passes it. The timers keep the publisher SDK's total gameplay seconds as
// decimal text in the store ("SubLevelDuration", "InjectionTimer"); a missing or unreadable
// text counts as 0, and an elapsed time is never negative.

#include <cstdint>
#include <string>

namespace game {

class LevelAnalytics {
 public:
  static void LevelStart(int levelID);     // "Progression1:Start:" + n
  static void LevelComplete(int levelID);  // "Progression1:Complete:" + n
  static void LevelFail(int levelID);      // "Progression1:Fail:" + n

  // "Design:Start_Sublevel:" + n + ":" + subLevel; stores the sub-level timer.
  static void SubLevelStart(int levelID, const std::string& subLevel);
  // "Design:Complete_Sublevel:" + n + ":" + subLevel, then the duration event.
  static void SubLevelComplete(int levelID, const std::string& subLevel);
  // "SubLevel_Duration:Completed:" + n + ":" + subLevel, with the seconds as its value.
  static void SubLevelCompleteDuration(const std::string& levelID, float duration,
                                       const std::string& subLevel);
  static void SubLevelFail(int levelID, const std::string& subLevel);  // "Design:Fail_Sublevel:..."

  // "Design:Potion_Count:" + n + ":" + the potion's upper-case name.
  static void PotionUsedGA(int levelID, const std::string& potion_Name);
  // "Design:Parts_Injected_Count:" + "HEAD", "BODY", "ARMS" or "LEGS".
  static void BodyPartsUsedGA(const std::string& parts_Injected_Name);
  static void PunchGA(int levelID);  // "Design:Punch_Count:Punch_Action:" + n
  static void KickGA(int levelID);   // "Design:Kick_Count:Kick_Action:" + n
  static void DodgeGA(int levelID);  // "Design:Dodge_Count:Dodge_Action:" + n
  static void Interstitials();       // "Interstitials:ShowSucceeded"
  // "LevelDuration:Completed:" + levelID, with the duration as its value.
  static void LevelCompleteDuration(const std::string& levelID, int64_t duration);
  static void RewardedTaken(const std::string& PlacementID);      // "Rewarded1:Taken:" + id
  static void RewardedSuggested(const std::string& PlacementID);  // "Rewarded1:Suggested:" + id
  // Initialises the analytics SDK.
  static void Initialize();

  // Stores "InjectionTimer" = now.
  static void InjectionTimerSet();
  // Seconds since InjectionTimerSet: max(0, now - stored), 0 when nothing readable is stored.
  [[nodiscard]] static int64_t InjectionTimerCheck();

  // A stored decimal 64-bit integer, 0 when the text is empty or is not one.
  [[nodiscard]] static int64_t ParseSeconds(const std::string& text);
};

}  // namespace game
