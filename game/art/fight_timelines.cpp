/*
 * Builds the finishing moves' timelines by hand-written keyframes and hands them out by index.
 * Each move function fills one record: the winner's and the loser's key lists, the hit effect's
 * ranges, the start of the stunned effect, the slow-motion span and extra signals. Assemble then
 * turns that record into a timeline, with a clip for each fighter, two activation tracks and one
 * signal track. The first call to FinisherTimeline builds the whole set, and later calls share the
 * same immutable objects. All times are seconds from the start of the move, so the two fighters'
 * keys, the effects and the signals must be retimed together.
 */
#include "game/art/fight_timelines.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/clip.h"
#include "game/art/fight_rig_layout.h"

namespace game::art {
namespace {

using Keys = std::vector<std::pair<float, glm::vec3>>;

// One fighter's part of a move: key lists by path, turned into a clip as long as the move.
class Pose {
 public:
  // Adds to the keys the path already has instead of replacing them, so a move can layer several
  // calls on one limb. Turn and Size work the same way on their own lists.
  Pose& Move(const std::string& path, Keys keys) {
    Append(positions_[path], std::move(keys));
    return *this;
  }
  Pose& Turn(const std::string& path, Keys keys) {
    Append(eulers_[path], std::move(keys));
    return *this;
  }
  Pose& Size(const std::string& path, Keys keys) {
    Append(scales_[path], std::move(keys));
    return *this;
  }
  // A limb goes from rest to `reach` at `at` and is back at rest 0.3 s later.
  Pose& Strike(const char* limb, glm::vec3 rest, glm::vec3 reach, float at) {
    // The strike takes up 0.2 s before `at` and 0.3 s after it, so `at` must be at least 0.2 to
    // keep its first key from going negative. A strike at 1.2 has keys at 1.0, 1.2 and 1.5.
    return Move(limb, {{at - 0.2f, rest}, {at, reach}, {at + 0.3f, rest}});
  }

  // Passes the collected keys on without changing the pose. A path that was never keyed gets no
  // curve, and the length is used as given, with no check that the keys end before it.
  [[nodiscard]] std::shared_ptr<const engine::Clip> Build(std::string name, float length) const {
    auto clip = std::make_shared<engine::Clip>(std::move(name), length);
    for (const auto& [path, keys] : positions_) clip->AddPositionCurve(path, keys);
    for (const auto& [path, keys] : eulers_) clip->AddEulerCurve(path, keys);
    for (const auto& [path, keys] : scales_) clip->AddScaleCurve(path, keys);
    return clip;
  }

 private:
  static void Append(Keys& to, Keys keys) {
    to.insert(to.end(), keys.begin(), keys.end());
    // Sorting after each append lets calls come in any time order, such as strikes whose windows
    // overlap. The sort is stable, so keys with equal times stay in the order they were added.
    std::stable_sort(to.begin(), to.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  std::map<std::string, Keys> positions_;
  std::map<std::string, Keys> eulers_;
  std::map<std::string, Keys> scales_;
};

// The resting offset and the resting rotation. It is no rest value for scale keys, which return to
// 1.
constexpr glm::vec3 kZero{0.0f};

// The loser thrown back from `at`: up and away along its own back, landing on its back.
void ThrownBack(Pose& loser, float at, float distance, float height) {
  // With at 3.3, distance 1.4 and height 0.9 the keys are zero at 3.3, (0, 0.9, -0.7) at 3.65 and
  // (0, 0.05, -1.4) at 4.0. The first key is zero, so a loser who was moved before `at` is brought
  // back to its starting place by then.
  loser.Move("", {{at, kZero},
                  {at + 0.35f, glm::vec3(0.0f, height, -0.5f * distance)},
                  {at + 0.7f, glm::vec3(0.0f, 0.05f, -distance)}});
  // The fall turns the body over the same 0.7 s as the flight, so it reaches its back just as it
  // lands.
  loser.Turn("", {{at, kZero}, {at + 0.7f, glm::vec3(-85.0f, 0.0f, 0.0f)}});
}

// The loser flinching at each strike.
void Flinches(Pose& loser, const std::vector<float>& strikes) {
  // Each strike gives a zero key, a jerk 0.1 s later and a zero key 0.3 s after the strike.
  // Strikes closer than 0.3 s interleave once sorted: for 0.5 and 0.75 the keys run 0.5, 0.6,
  // 0.75, 0.8, 0.85, 1.05, so the body is upright again when the second blow starts.
  Keys turns;
  for (const float t : strikes) {
    turns.push_back({t, kZero});
    turns.push_back({t + 0.1f, glm::vec3(-18.0f, 0.0f, 8.0f)});
    turns.push_back({t + 0.3f, kZero});
  }
  loser.Turn("", std::move(turns));
}

// Everything that defines one finishing move before it becomes a timeline. In the moves that use
// ThrownBack, sleepFrom is no earlier than the landing, 0.7 s after the throw begins.
struct Move {
  std::string name;
  float length = 4.0f;
  Pose winner;
  Pose loser;
  std::vector<std::pair<float, float>> hits;  // the hit effect's active ranges
  float sleepFrom = 0.0f;                     // the stunned effect from here to the end
  // Each move sets this span to cover its last hit range. Left at zero, both signals would still
  // be sent, at time 0.
  float slowFrom = 0.0f;
  float slowTo = 0.0f;
  std::vector<engine::SignalMarker> signals;
};

Move NewMove(std::string name, float length) {
  Move m;
  m.name = std::move(name);
  m.length = length;
  return m;
}

// Takes the move by value because it adds the slow-motion signals to the move's own list. Each
// track is filled before the next one is added, so no track reference is used after a later Add
// call.
std::shared_ptr<const engine::Timeline> Assemble(Move m) {
  auto timeline = std::make_shared<engine::Timeline>(m.name, m.length);
  timeline->AddAnimationTrack(kPlayerStream)
      .AddClip(0.0f, m.winner.Build(m.name + "Winner", m.length));
  timeline->AddAnimationTrack(kEnemyStream)
      .AddClip(0.0f, m.loser.Build(m.name + "Loser", m.length));
  engine::ActivationTrack& hit = timeline->AddActivationTrack(kHitStream);
  hit.postPlayback = engine::PostPlaybackState::Inactive;
  // Moves store a start and an end, while the track takes a start and a duration: 1.0 to 1.3
  // becomes 1.0 with 0.3.
  for (const auto& [from, to] : m.hits) hit.AddRange(from, to - from);
  engine::ActivationTrack& sleep = timeline->AddActivationTrack(kSleepStream);
  // The stunned range runs up to the timeline's end and the object keeps its state afterwards,
  // unlike the hit effect, which is set to go inactive.
  sleep.postPlayback = engine::PostPlaybackState::LeaveAsIs;
  sleep.AddRange(m.sleepFrom, m.length - m.sleepFrom);
  engine::SignalTrack& signals = timeline->AddSignalTrack(kBattleStream);
  m.signals.push_back({m.slowFrom, kSlowMotionSignal, {}});
  m.signals.push_back({m.slowTo, kStopSlowMotionSignal, {}});
  // The slow-motion signals are appended last, so the list needs sorting. Stability matters on
  // ties: a move's own signal at 0.9 stays ahead of a slow-motion start at 0.9.
  std::stable_sort(m.signals.begin(), m.signals.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  for (const auto& s : m.signals) signals.AddSignal(s.time, s.signal, s.argument);
  return timeline;
}

Move Bear() {
  Move m = NewMove("Bear", 5.0f);
  m.winner.Move("", {{0.0f, kZero},
                     {0.8f, glm::vec3(0, 0, 0.45f)},
                     {3.2f, glm::vec3(0, 0, 0.45f)},
                     {3.6f, glm::vec3(0, 0, 0.2f)}});
  // Both fists close in front at 1.0, just as the loser starts to rise, and hold until 3.1. They
  // are still opening when the throw begins at 3.3.
  m.winner.Move(rig::kFistL, {{0.6f, rig::kFistLRest},
                              {1.0f, glm::vec3(-0.2f, 1.0f, 0.55f)},
                              {3.1f, glm::vec3(-0.2f, 1.0f, 0.55f)},
                              {3.4f, rig::kFistLRest}});
  m.winner.Move(rig::kFistR, {{0.6f, rig::kFistRRest},
                              {1.0f, glm::vec3(0.2f, 1.0f, 0.55f)},
                              {3.1f, glm::vec3(0.2f, 1.0f, 0.55f)},
                              {3.4f, rig::kFistRRest}});
  m.winner.Turn("", {{1.0f, kZero},
                     {1.5f, glm::vec3(-12, 0, 0)},
                     {2.0f, glm::vec3(-8, 0, 4)},
                     {2.5f, glm::vec3(-12, 0, -4)},
                     {3.0f, glm::vec3(-10, 0, 0)},
                     {3.3f, glm::vec3(15, 0, 0)},
                     {3.8f, kZero}});
  // The lift ends at 3.2 and ThrownBack's zero key comes at 3.3, so the loser drops the 0.35 back
  // down in that 0.1 s before flying off.
  m.loser.Move("", {{1.0f, kZero}, {1.3f, glm::vec3(0, 0.3f, 0)}, {3.2f, glm::vec3(0, 0.35f, 0)}});
  ThrownBack(m.loser, 3.3f, 1.4f, 0.9f);
  m.hits = {{1.0f, 1.3f}, {3.3f, 3.6f}};
  m.sleepFrom = 4.0f;
  m.slowFrom = 3.2f;
  m.slowTo = 3.9f;
  return m;
}

Move Hulk() {
  Move m = NewMove("Hulk", 3.3f);
  // The loser hangs from the winner's right hand (the hips follow it): up, overhead, slammed.
  m.winner.Move(rig::kFistR, {{0.0f, rig::kFistRRest},
                              {0.3f, glm::vec3(0.3f, 1.1f, 0.6f)},
                              {0.8f, glm::vec3(0.2f, 2.3f, 0.2f)},
                              {1.2f, glm::vec3(0.2f, 0.4f, 0.9f)},
                              {1.8f, rig::kFistRRest}});
  m.winner.Turn(
      "",
      {{0.3f, kZero}, {0.8f, glm::vec3(-20, 0, 0)}, {1.2f, glm::vec3(30, 0, 0)}, {1.8f, kZero}});
  m.winner.Move("", {{0.8f, kZero}, {1.0f, glm::vec3(0, 0.25f, 0)}, {1.2f, kZero}});
  // Only the loser's tilt is keyed. It has no position keys here, because its place comes from
  // following the hand.
  m.loser.Turn("", {{0.0f, kZero}, {0.5f, glm::vec3(0, 0, 40)}});
  m.hits = {{1.15f, 1.5f}};
  m.sleepFrom = 1.9f;
  m.slowFrom = 0.9f;
  m.slowTo = 1.6f;
  // The force is signalled at 1.1, just before the hand reaches its lowest point at 1.2 and the
  // hit effect starts at 1.15.
  m.signals.push_back({1.1f, kForceSignal, 500.0f});
  return m;
}

Move Kong() {
  Move m = NewMove("Kong", 6.0f);
  Keys beatL, beatR;
  // Four beats at 0.2, 0.5, 0.8 and 1.1 alternate the fists: the left is on the chest at 0.2 and
  // 0.8, the right at 0.5 and 1.1, while the other is at rest.
  for (int i = 0; i < 4; ++i) {
    const float t = 0.2f + 0.3f * static_cast<float>(i);
    beatL.push_back({t, i % 2 ? rig::kFistLRest : glm::vec3(-0.1f, 1.1f, 0.3f)});
    beatR.push_back({t, i % 2 ? glm::vec3(0.1f, 1.1f, 0.3f) : rig::kFistRRest});
  }
  beatL.push_back({1.7f, glm::vec3(-0.2f, 2.0f, 0.3f)});
  beatL.push_back({2.0f, glm::vec3(-0.15f, 0.9f, 0.85f)});
  beatL.push_back({3.3f, glm::vec3(-0.2f, 2.0f, 0.3f)});
  beatL.push_back({3.6f, glm::vec3(-0.15f, 0.9f, 0.85f)});
  beatL.push_back({4.2f, rig::kFistLRest});
  beatR.push_back({1.7f, glm::vec3(0.2f, 2.0f, 0.3f)});
  beatR.push_back({2.0f, glm::vec3(0.15f, 0.9f, 0.85f)});
  beatR.push_back({3.3f, glm::vec3(0.2f, 2.0f, 0.3f)});
  beatR.push_back({3.6f, glm::vec3(0.15f, 0.9f, 0.85f)});
  beatR.push_back({4.2f, rig::kFistRRest});
  m.winner.Move(rig::kFistL, std::move(beatL)).Move(rig::kFistR, std::move(beatR));
  m.winner.Move("", {{1.5f, kZero},
                     {1.8f, glm::vec3(0, 0.4f, 0.2f)},
                     {2.0f, glm::vec3(0, 0, 0.3f)},
                     {3.3f, glm::vec3(0, 0.5f, 0.3f)},
                     {3.6f, glm::vec3(0, 0, 0.35f)},
                     {4.5f, kZero}});
  // The two squashes follow the fists landing at 2.0 and 3.6, each deepest 0.1 s later. The
  // full-size keys at 2.6 and 3.55 hold the shape between them. The second recovery lasts until
  // 4.3, so it overlaps the throw that starts at 3.8.
  m.loser.Size("", {{1.95f, glm::vec3(1.0f)},
                    {2.1f, glm::vec3(1.2f, 0.7f, 1.2f)},
                    {2.6f, glm::vec3(1.0f)},
                    {3.55f, glm::vec3(1.0f)},
                    {3.7f, glm::vec3(1.3f, 0.55f, 1.3f)},
                    {4.3f, glm::vec3(1.0f)}});
  ThrownBack(m.loser, 3.8f, 0.8f, 0.3f);
  m.hits = {{2.0f, 2.3f}, {3.6f, 3.9f}};
  m.sleepFrom = 4.6f;
  m.slowFrom = 3.4f;
  m.slowTo = 4.3f;
  return m;
}

Move Kitty() {
  Move m = NewMove("Kitty", 4.0f);
  std::vector<float> scratches;
  for (int i = 0; i < 6; ++i) {
    const float t = 0.5f + 0.25f * static_cast<float>(i);
    scratches.push_back(t);
    // Alternating hands puts 0.5 s between strikes of the same fist, exactly the length of one
    // strike's window. The left fist is back at rest at 0.8, when its next strike, at 1.0, begins.
    // A shorter step would make the windows overlap.
    if (i % 2 == 0) {
      m.winner.Strike(rig::kFistL, rig::kFistLRest, glm::vec3(0.0f, 1.3f, 0.7f), t);
    } else {
      m.winner.Strike(rig::kFistR, rig::kFistRRest, glm::vec3(0.0f, 1.2f, 0.7f), t);
    }
  }
  m.winner.Move("", {{0.3f, kZero},
                     {0.5f, glm::vec3(0, 0, 0.3f)},
                     {2.2f, glm::vec3(0, 0, 0.3f)},
                     {2.5f, glm::vec3(0, 0.6f, 0.6f)},
                     {2.8f, glm::vec3(0, 0, 0.5f)},
                     {3.5f, kZero}});
  Flinches(m.loser, scratches);
  ThrownBack(m.loser, 2.6f, 1.0f, 0.5f);
  m.hits = {{0.5f, 2.0f}, {2.55f, 2.9f}};
  m.sleepFrom = 3.3f;
  m.slowFrom = 2.4f;
  m.slowTo = 3.1f;
  return m;
}

Move Shark() {
  Move m = NewMove("Shark", 4.0f);
  // A lunge with the jaws wide (the shark head's blend shape), the bite, the loser headless.
  m.winner.Move("", {{0.4f, kZero},
                     {0.95f, glm::vec3(0, 0.2f, 0.55f)},
                     {1.3f, glm::vec3(0, 0, 0.5f)},
                     {2.5f, kZero}});
  m.winner.Turn(
      "",
      {{0.4f, kZero}, {0.95f, glm::vec3(25, 0, 0)}, {1.3f, glm::vec3(-10, 0, 0)}, {2.0f, kZero}});
  // The bite knocks the loser straight over: it never stands there without its head.
  ThrownBack(m.loser, 1.3f, 0.9f, 0.3f);
  m.hits = {{1.2f, 1.6f}};
  m.sleepFrom = 3.0f;
  m.slowFrom = 0.9f;
  m.slowTo = 1.7f;
  m.signals.push_back({0.9f, kSharkHeadSignal, {}});
  // The head goes 0.05 s before the throw at 1.3, inside the hit effect's range of 1.2 to 1.6.
  m.signals.push_back({1.25f, kHideHeadSignal, {}});
  return m;
}

Move Zebra() {
  Move m = NewMove("Zebra", 4.0f);
  // A full turn ends facing the same way as it began, so no key brings the angle back to zero. The
  // spin finishes at 1.5, when the foot is fully extended.
  m.winner.Turn("", {{0.9f, kZero}, {1.5f, glm::vec3(0, 360, 0)}, {1.6f, glm::vec3(0, 360, 0)}});
  m.winner.Move(rig::kFootR, {{0.9f, rig::kFootRRest},
                              {1.2f, glm::vec3(0.6f, 1.2f, 0.2f)},
                              {1.5f, glm::vec3(0.1f, 1.3f, 0.9f)},
                              {1.9f, rig::kFootRRest}});
  m.winner.Move("", {{0.9f, kZero}, {1.3f, glm::vec3(0, 0.3f, 0.3f)}, {1.9f, kZero}});
  ThrownBack(m.loser, 1.55f, 1.6f, 1.0f);
  m.hits = {{1.5f, 1.85f}};
  m.sleepFrom = 2.6f;
  m.slowFrom = 1.4f;
  m.slowTo = 2.1f;
  return m;
}

Move Thanos() {
  Move m = NewMove("Thanos", 5.0f);
  m.winner.Move(rig::kFistR, {{0.8f, rig::kFistRRest},
                              {1.4f, glm::vec3(0.3f, 1.9f, 0.3f)},
                              {2.1f, glm::vec3(0.3f, 1.9f, 0.3f)},
                              {2.6f, rig::kFistRRest}});
  m.winner.Turn("", {{1.8f, kZero}, {2.0f, glm::vec3(0, -10, 0)}, {2.3f, kZero}});
  // The snap takes the head and the body drops at once, as if struck from the world.
  ThrownBack(m.loser, 2.55f, 0.6f, 0.15f);
  m.hits = {{2.0f, 2.4f}};
  m.sleepFrom = 3.6f;
  m.slowFrom = 1.9f;
  m.slowTo = 2.8f;
  // Hidden after the hit effect ends at 2.4 and 0.05 s before the body starts to fall.
  m.signals.push_back({2.5f, kHideHeadSignal, {}});
  return m;
}

Move Kangaroo() {
  Move m = NewMove("Kangaroo", 4.0f);
  m.winner.Move("", {{0.5f, kZero},
                     {0.9f, glm::vec3(0, 0.8f, -0.2f)},
                     {1.2f, glm::vec3(0, 0.5f, 0.3f)},
                     {1.6f, kZero}});
  m.winner.Turn("", {{0.5f, kZero}, {0.9f, glm::vec3(-35, 0, 0)}, {1.3f, kZero}});
  // Both feet share one strike time, so they kick together while the body is still 0.5 up. They
  // are back at rest at 1.5, before the landing at 1.6.
  m.winner.Strike(rig::kFootL, rig::kFootLRest, glm::vec3(-0.1f, 0.9f, 0.9f), 1.2f);
  m.winner.Strike(rig::kFootR, rig::kFootRRest, glm::vec3(0.1f, 0.9f, 0.9f), 1.2f);
  ThrownBack(m.loser, 1.25f, 1.8f, 1.1f);
  m.hits = {{1.2f, 1.55f}};
  m.sleepFrom = 2.4f;
  m.slowFrom = 1.1f;
  m.slowTo = 1.8f;
  return m;
}

Move Spiderman() {
  Move m = NewMove("Spiderman", 6.0f);
  m.winner.Move(rig::kFistL, {{0.5f, rig::kFistLRest},
                              {0.8f, glm::vec3(-0.1f, 1.2f, 1.2f)},
                              {1.5f, glm::vec3(-0.1f, 1.1f, 0.4f)},
                              {1.8f, rig::kFistLRest}});
  m.winner.Strike(rig::kFistR, rig::kFistRRest, glm::vec3(0.1f, 1.6f, 0.6f), 2.2f);
  m.winner.Move("", {{2.0f, kZero}, {2.2f, glm::vec3(0, 0.3f, 0.2f)}, {2.6f, kZero}});
  // Keyed by hand because the blow at 2.2 finds the loser pulled forward to z 0.45, and ThrownBack
  // would start from zero. It ends in the same lying pose, at height 0.05 and -85 degrees.
  m.loser.Move("", {{0.8f, kZero},
                    {1.5f, glm::vec3(0, 0.1f, 0.45f)},
                    {2.2f, glm::vec3(0, 0, 0.45f)},
                    {2.7f, glm::vec3(0, 1.6f, 0.1f)},
                    {3.5f, glm::vec3(0, 0.05f, -0.6f)}});
  m.loser.Turn("", {{2.2f, kZero}, {2.7f, glm::vec3(-40, 0, 0)}, {3.5f, glm::vec3(-85, 0, 0)}});
  m.hits = {{2.2f, 2.6f}};
  m.sleepFrom = 3.8f;
  m.slowFrom = 2.1f;
  m.slowTo = 2.9f;
  return m;
}

Move Harley() {
  Move m = NewMove("Harley", 6.0f);
  const std::array<float, 3> swings{1.0f, 2.0f, 3.2f};
  for (const float t : swings)
    m.winner.Strike(rig::kFistR, rig::kFistRRest, glm::vec3(-0.1f, 1.4f, 0.8f), t);
  m.winner.Turn("", {{0.8f, kZero},
                     {1.0f, glm::vec3(10, -30, 0)},
                     {1.4f, kZero},
                     {2.0f, glm::vec3(10, -30, 0)},
                     {2.4f, kZero},
                     {3.2f, glm::vec3(20, -40, 0)},
                     {3.7f, kZero}});
  // The third swing is left out because it starts the throw at 3.25 instead. The second flinch is
  // over by 2.3.
  Flinches(m.loser, {1.0f, 2.0f});
  ThrownBack(m.loser, 3.25f, 1.5f, 0.8f);
  m.hits = {{1.0f, 1.25f}, {2.0f, 2.25f}, {3.2f, 3.5f}};
  m.sleepFrom = 4.2f;
  m.slowFrom = 3.1f;
  m.slowTo = 3.9f;
  return m;
}

Move Marvel() {
  Move m = NewMove("Marvel", 4.0f);
  m.winner.Move(
      "",
      {{0.4f, kZero}, {1.4f, glm::vec3(0, 0.5f, 0)}, {2.4f, glm::vec3(0, 0.5f, 0)}, {3.0f, kZero}});
  m.winner.Move(rig::kFistL, {{1.3f, rig::kFistLRest},
                              {1.6f, glm::vec3(-0.1f, 1.1f, 0.8f)},
                              {2.3f, glm::vec3(-0.1f, 1.1f, 0.8f)},
                              {2.6f, rig::kFistLRest}});
  m.winner.Move(rig::kFistR, {{1.3f, rig::kFistRRest},
                              {1.6f, glm::vec3(0.1f, 1.1f, 0.8f)},
                              {2.3f, glm::vec3(0.1f, 1.1f, 0.8f)},
                              {2.6f, rig::kFistRRest}});
  // The throw starts 0.1 s after the fists are fully forward. The winner stays in the air until
  // 2.4, the moment the loser lands.
  ThrownBack(m.loser, 1.7f, 2.0f, 0.6f);
  m.hits = {{1.6f, 2.2f}};
  m.sleepFrom = 2.8f;
  m.slowFrom = 1.6f;
  m.slowTo = 2.3f;
  return m;
}

// The order here is the index callers pass, so inserting or swapping a move changes what existing
// indices play. The count constant must match the list: a smaller one does not compile, and a
// larger one leaves null entries at the end.
std::array<std::shared_ptr<const engine::Timeline>, kFinisherTimelineCount> BuildAll() {
  return {Assemble(Bear()),      Assemble(Hulk()),   Assemble(Kong()),   Assemble(Kitty()),
          Assemble(Shark()),     Assemble(Zebra()),  Assemble(Thanos()), Assemble(Kangaroo()),
          Assemble(Spiderman()), Assemble(Harley()), Assemble(Marvel())};
}

}  // namespace

std::shared_ptr<const engine::Timeline> FinisherTimeline(int index) {
  // A local static is initialised once, even if several threads arrive together. It comes before
  // the range check, so even a first call with a bad index builds the whole set.
  static const auto kTimelines = BuildAll();
  // Rejecting negatives here matters because the cast below would turn -1 into a huge index.
  if (index < 0 || index >= kFinisherTimelineCount) return nullptr;
  return kTimelines[static_cast<size_t>(index)];
}

}  // namespace game::art
