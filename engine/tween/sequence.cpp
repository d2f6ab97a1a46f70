/*
 * Turns each fluent layout call into a placement time and hands it to the current TweenManager,
 * which owns the timeline. The calls return the same handle for chaining and do nothing when there
 * is no manager.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"

namespace engine {

// The current duration is the insertion point, so call order matters: appending 0.15 s and then
// 0.1 s puts the second tween at 0.15.
Sequence& Sequence::Append(const Tween& tween) {
  TweenManager* manager = TweenManager::TryCurrent();
  if (const tween_detail::Record* s = manager ? manager->Find(id_) : nullptr)
    manager->Place(id_, tween.id(), s->duration);
  return *this;
}

// Reads lastPlaced rather than the duration, so after those two appends a joined tween also starts
// at 0.15.
Sequence& Sequence::Join(const Tween& tween) {
  TweenManager* manager = TweenManager::TryCurrent();
  if (const tween_detail::Record* s = manager ? manager->Find(id_) : nullptr)
    manager->Place(id_, tween.id(), s->extras ? s->extras->lastPlaced : 0.0f);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (TweenManager* manager = TweenManager::TryCurrent())
    manager->Place(id_, tween.id(), atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenManager* manager = TweenManager::TryCurrent()) manager->AppendInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  TweenManager* manager = TweenManager::TryCurrent();
  // The record is looked up first because the callback's time is the sequence's present end.
  if (const tween_detail::Record* s = manager ? manager->Find(id_) : nullptr)
    manager->PlaceCallback(id_, s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  if (TweenManager* manager = TweenManager::TryCurrent())
    manager->PlaceCallback(id_, atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
