#pragma once
// The eleven finishing timelines, by the index the duel's timeline list uses:
//   0 BEAR  1 HULK  2 KONG  3 KITTY  4 SHARK  5 ZEBRA  6 THANOS  7 KANGAROO  8 SPIDERMAN
//   9 HARLEY  10 MARVEL
// Each is exactly as long as its move waits before the result, and binds by stream name:
//   "Player" the winner's animated model      "Enemy" the loser's
//   "Hit"    the loser's hit effect (active at the strikes)
//   "Sleep"  the loser's stunned effect (active from the fall on, and left so)
//   "Battle" the duel's object, whose signal receiver takes the markers below
// The slow motion always ends before the timeline does, so a move that plays to its end hands
// the engine back at its nominal time scale.

#include <memory>

#include "engine/anim/timeline.h"

namespace game::art {

inline constexpr int kFinisherTimelineCount = 11;

// Stream names.
inline constexpr const char* kPlayerStream = "Player";
inline constexpr const char* kEnemyStream = "Enemy";
inline constexpr const char* kHitStream = "Hit";
inline constexpr const char* kSleepStream = "Sleep";
inline constexpr const char* kItemStream = "Item";
inline constexpr const char* kBattleStream = "Battle";

// Signal names.
inline constexpr const char* kSlowMotionSignal = "SlowMotion";
inline constexpr const char* kStopSlowMotionSignal = "StopSlowMotion";
inline constexpr const char* kSharkHeadSignal = "SharkHeadScale";
inline constexpr const char* kHideHeadSignal = "HideHead";
inline constexpr const char* kForceSignal = "Force";  // carries the throw's force in newtons

// The timeline at an index (0 .. 10), built once; null for another index.
[[nodiscard]] std::shared_ptr<const engine::Timeline> FinisherTimeline(int index);

}  // namespace game::art
