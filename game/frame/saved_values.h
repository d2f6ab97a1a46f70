#pragma once
// Every key the game keeps in the key-value store, with its type and the value a read of an
// absent key gives. Each owner reads and writes its own keys; this list keeps them agreeing.
// Booleans are stored as the integers 0 and 1.

#include <string>
#include <string_view>

namespace game::saved {

// int; absent 0. The coin balance. The game controller stores 0 when it finds none.
inline constexpr const char* kCoin = "coin";
// int; absent 0. The 0-based index of the next level to play; its presence makes the boot
// scene open the map. The game controller stores 0 when it finds none.
inline constexpr const char* kLevel = "level";
// int; absent -1. The level index just played as of the previous map visit.
inline constexpr const char* kLastLevel = "LastLevel";
inline constexpr int kLastLevelAbsent = -1;
// int 0 or 1; absent 0. Tournament mode is selected.
inline constexpr const char* kIsTournament = "IsTournament";
// int; absent -1 for the bracket, 0 for the fight side. The last tournament round won.
inline constexpr const char* kTourIndex = "TourIndex";
inline constexpr int kTourIndexAbsentBracket = -1;
inline constexpr int kTourIndexAbsentFight = 0;
// int; absent 0. Entrant indices drawn when a tournament begins.
inline constexpr const char* kBWinner = "B_Winner";
inline constexpr const char* kCWinner = "C_Winner";
inline constexpr const char* kDWinner = "D_Winner";
// int; absent 0. The semi-final opponent.
inline constexpr const char* kSemiOpp = "SemiOpp";
// string, a decimal 64-bit count of gameplay seconds; absent "". The current sub-level's start.
inline constexpr const char* kSubLevelDuration = "SubLevelDuration";
// string, a decimal 64-bit count of gameplay seconds; absent "". The laboratory's last
// interstitial.
inline constexpr const char* kInjectionTimer = "InjectionTimer";
// int 0 or 1; absent 0 (vibration off).
inline constexpr const char* kVibrationEnabled = "VibrationEnabled";
// float; absent 1.0.
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr float kMusicVolumeAbsent = 1.0f;

// int; absent = locked; 1 = the potion of animal number n is unlocked. "UNLOCK7" for IRONMAN.
[[nodiscard]] inline std::string UnlockKey(int animalNumber) {
  return "UNLOCK" + std::to_string(animalNumber);
}
// int 0 to 4; absent 0. The collection-book level of an animal, by its upper-case name:
// "POKE_SHARK".
[[nodiscard]] inline std::string PokeKey(std::string_view animalName) {
  return "POKE_" + std::string(animalName);
}
// int; absent 0. The bracket phase entrant i (0 to 7) has reached.
[[nodiscard]] inline std::string CntrKey(int entrant) {
  return "Cntr" + std::to_string(entrant);
}

}  // namespace game::saved
