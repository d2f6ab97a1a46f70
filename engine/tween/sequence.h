#pragma once
// Sequences: tweens and callbacks laid out on one timeline that plays, loops and ends as one.
//
//   engine::Tweens::NewSequence()
//       .Append(engine::DOScale(icon, 1.3f, 0.15f))
//       .Append(engine::DOScale(icon, 1.0f, 0.1f))
//       .Join(engine::DOLocalMoveY(icon, 40.0f, 0.1f))
//       .AppendCallback([&] { AddCoin(); });
//
// A placed tween is driven by the sequence alone: its own delay counts from its place, endless
// loops count as one loop, and pausing it does nothing. Killing or completing a placed tween by
// its handle or key ends it alone; the sequence plays on without it. Sequences are laid out
// before they start: placing into a sequence that has started, or placing a tween that has
// started or already sits in a sequence, does nothing. Sequences do not nest.
//
// The timeline plays linearly (no ease). Yoyo loops play it backwards on odd loops, with the
// tweens going back over their values in reverse order; callbacks fire only when the playhead
// passes them forwards. Incremental loops let every tween start again from the current value.

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;  // the null handle
  explicit Sequence(TweenId id) : TweenHandle(id) {}

  // At the current end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the same place as the tween placed last (the start when none was).
  Sequence& Join(const Tween& tween);
  // At `atSeconds` from the start; the timeline grows to hold it.
  Sequence& Insert(float atSeconds, const Tween& tween);
  // Empty time at the end.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atSeconds, TweenCallback callback);
};

extern template class TweenHandle<Sequence>;

}  // namespace engine
