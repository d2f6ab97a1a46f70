#pragma once
// The per-world owner of every tween and sequence. It adds a hook at the tweens stage and
// advances each running tween there once per frame.
//
// Tweens live in a pool of fixed-size pages (records never move, so a callback that makes new
// tweens cannot invalidate the record being updated) and are advanced in creation order, so a
// newer tween on the same property writes last. Slots of ended tweens are recycled only after
// a frame's pass, which keeps a handle's slot from being reused under a running callback.
//
// The running order is a dense array of lanes (tween_lanes.h). A float tween with nothing to
// call back, past its start and its delay, runs in its lane alone, without its record. Anything
// that looks at the record through a handle takes the tween out of its lane first; the pass
// puts it back.
//
// Game code uses the Tweens functions and the handles; the members below the marker are the
// handles' own way in.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {

namespace tween_detail {
struct Record;
enum class Kind : uint8_t;
}  // namespace tween_detail

class TweenManager final : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current world's manager (made on first use).
  [[nodiscard]] static TweenManager& Current();
  // The current world's manager if it has one.
  [[nodiscard]] static TweenManager* TryCurrent();

  // One frame for every tween and sequence running on its own (the tweens stage calls it).
  void Update(float deltaTime, float unscaledDeltaTime);

  int Kill(const void* key, bool complete);
  int Complete(const void* key);
  int Rewind(const void* key);
  [[nodiscard]] bool IsTweening(const void* key) const;
  int KillAll(bool complete);
  [[nodiscard]] int PlayingCount() const;
  // Tweens and sequences not yet ended, placed ones included.
  [[nodiscard]] int ActiveCount() const { return live_; }

  // ---- For the handles (engine/tween) ----
  TweenId Allocate(tween_detail::Kind kind, float duration);
  [[nodiscard]] tween_detail::Record* Find(TweenId id);
  [[nodiscard]] const tween_detail::Record* Find(TweenId id) const;
  // Whether a tween that is no longer active ended by completing (true when unknown).
  [[nodiscard]] bool EndedByCompletion(TweenId id) const;
  void KillTween(TweenId id, bool complete);
  void CompleteTween(TweenId id);
  void RewindTween(TweenId id);
  void RestartTween(TweenId id);
  // Sequence layout; false when refused (see sequence.h).
  bool Place(TweenId sequence, TweenId tween, float at);
  bool PlaceCallback(TweenId sequence, float at, TweenCallback callback);
  void AppendInterval(TweenId sequence, float seconds);

  // ---- Internal to engine/tween ----
  using Lane = tween_detail::Lane;

 private:
  enum class End : uint8_t { Completed, Killed, Silent };
  using Record = tween_detail::Record;

  [[nodiscard]] Record& At(uint32_t slot) const;
  // Gives the record back its time and loop from the lane; the record is authoritative again.
  void Evict(Record& r);
  // Lets a tween that may run alone do so from the next frame.
  void EnterLane(uint32_t slot);
  // One frame of the lanes from `i` on that write as lane i does, with its ease and loops;
  // returns the first lane not advanced.
  size_t AdvanceLaneRun(size_t i, size_t count, float dt);
  [[nodiscard]] bool Alive(uint32_t slot, uint32_t serial) const;
  [[nodiscard]] bool Same(uint32_t slot, uint32_t serial, uint32_t epoch) const;
  void Release(uint32_t slot, End how);
  void Recycle();
  [[nodiscard]] std::vector<TweenId> Collect(const void* key, bool topLevelOnly) const;

  void Advance(uint32_t slot, float dt);
  [[nodiscard]] bool AdvanceWithinLoop(uint32_t slot, Record& r, float dt);
  bool Startup(uint32_t slot);
  void Finish(uint32_t slot);
  bool NotifyUpdate(uint32_t slot);

  void AdvanceSequence(uint32_t slot, float dt);
  bool PlayOut(uint32_t slot);
  bool SetPass(uint32_t slot, float loopTime);
  bool SetPosition(uint32_t slot, float position, bool backward);
  bool BeginLoop(uint32_t slot, int32_t loopIndex);
  bool RewindEntries(uint32_t slot, bool includeFrom);
  void MoveEntry(TweenId tween, float was, float now);

  World& world_;
  World::HookId hook_ = 0;
  std::vector<std::unique_ptr<Record[]>> pages_;
  uint32_t slotCount_ = 0;
  std::vector<Lane> order_;            // running-on-their-own tweens, in creation order
  std::vector<uint32_t> free_;         // slots ready for reuse
  std::vector<uint32_t> pendingFree_;  // ended since the last pass
  int live_ = 0;
  bool orderDirty_ = false;
};

}  // namespace engine
