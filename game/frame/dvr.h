#pragma once
// The thirteen remote-configuration values, read once, in table order, the first time any of
// them is needed, each with its default. The key's first letter tells its type: B boolean,
// F double, S string.
//
// A read while the SDK is still fetching waits up to one second. Once one read has waited its
// whole second and the fetch is still under way, the reads after it take what is there without
// waiting again, so a slow network freezes the first caller for one second, not thirteen.

#include <string>

namespace game {

class DVR {
 public:
  [[nodiscard]] static bool EASIER_OPPONENT_LEVELTHREE() { return Values().easierOpponent; }
  [[nodiscard]] static bool IS_PRESSURE_LEVELTHREE() { return Values().isPressure; }
  [[nodiscard]] static bool ONBOARDING_PRESENT() { return Values().onboardingPresent; }
  [[nodiscard]] static bool POTION_UNLOCKED_LEVELTHREE() { return Values().potionUnlocked; }
  [[nodiscard]] static bool RUNNER_PRESENT() { return Values().runnerPresent; }
  [[nodiscard]] static double IS_TIMER() { return Values().isTimer; }
  [[nodiscard]] static bool INLEVEL_IS_PRESENCE() { return Values().inLevelPresence; }
  [[nodiscard]] static double INLEVEL_IS_STARTLEVEL() { return Values().inLevelStartLevel; }
  [[nodiscard]] static double INLEVEL_IS_TIMER() { return Values().inLevelTimer; }
  [[nodiscard]] static double INLEVEL_IS_INJECTIONS() { return Values().inLevelInjections; }
  [[nodiscard]] static bool EOL_IS_PLACEMENT() { return Values().eolPlacement; }
  [[nodiscard]] static const std::string& RUNNER_SENSITIVITY() {
    return Values().runnerSensitivity;
  }
  [[nodiscard]] static double HERODEX_INTRODUCTION() { return Values().herodexIntroduction; }

  // Forgets the values, so the next access reads them again (tests; a new process does this).
  static void Reset();
  // The values have been read.
  [[nodiscard]] static bool loaded();

  // The keys, as the remote configuration knows them.
  static constexpr const char* kEasierOpponentLevelThree = "B_EASIER_OPPONENT_LEVELTHREE";
  static constexpr const char* kIsPressureLevelThree = "B_IS_PRESSURE_LEVELTHREE";
  static constexpr const char* kOnboardingPresent = "B_ONBOARDING_PRESENT";
  static constexpr const char* kPotionUnlockedLevelThree = "B_POTION_UNLOCKED_LEVELTHREE";
  static constexpr const char* kRunnerPresent = "B_RUNNER_PRESENT";
  static constexpr const char* kIsTimer = "F_IS_TIMER";
  static constexpr const char* kInLevelIsPresence = "B_INLEVEL_IS_PRESENCE";
  static constexpr const char* kInLevelIsStartLevel = "F_INLEVEL_IS_STARTLEVEL";
  static constexpr const char* kInLevelIsTimer = "F_INLEVEL_IS_TIMER";
  static constexpr const char* kInLevelIsInjections = "F_INLEVEL_IS_INJECTIONS";
  static constexpr const char* kEolIsPlacement = "B_EOL_IS_PLACEMENT";
  static constexpr const char* kRunnerSensitivity = "S_RUNNER_SENSITIVITY";
  static constexpr const char* kHerodexIntroduction = "F_HERODEX_INTRODUCTION";

  // The values with their defaults.
  struct RemoteValues {
    bool easierOpponent = false;
    bool isPressure = true;
    bool onboardingPresent = false;
    bool potionUnlocked = false;
    bool runnerPresent = true;
    double isTimer = 90.0;
    bool inLevelPresence = true;
    double inLevelStartLevel = 5.0;
    double inLevelTimer = 0.0;
    double inLevelInjections = 4.0;
    bool eolPlacement = false;
    std::string runnerSensitivity = "medium";
    double herodexIntroduction = 4.0;
  };

 private:
  [[nodiscard]] static const RemoteValues& Values();
};

}  // namespace game
