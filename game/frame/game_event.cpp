/*
 * Delivers a raised channel to its listeners, which register in Awake and leave in OnDestroy.
 */
#include "game/frame/game_event.h"

#include <algorithm>

namespace game {

void GameEvent::Invoke() {
  // Iterating over a copy lets a listener register or deregister during the call; one destroyed
  // meanwhile yields null and is skipped.
  const std::vector<engine::Ref<GameEventListener>> snapshot = _listeners;
  for (const auto& ref : snapshot)
    if (GameEventListener* listener = ref.Get()) listener->RaiseEvent();
}

void GameEvent::Register(GameEventListener* listener) {
  if (listener == nullptr) return;
  // Handles of destroyed listeners are dropped first, so dead entries do not pile up.
  std::erase_if(_listeners, [](const auto& ref) { return !ref; });
  if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
  _listeners.emplace_back(listener);
}

void GameEvent::Deregister(GameEventListener* listener) {
  std::erase_if(_listeners, [&](const auto& ref) { return !ref || ref == listener; });
}

void GameEventListener::RaiseEvent() {
  _onRaised.Invoke();
}

void GameEventListener::Awake() {
  if (GameEvent* channel = _gameEvent.Get()) channel->Register(this);
}

void GameEventListener::OnDestroy() {
  if (GameEvent* channel = _gameEvent.Get()) channel->Deregister(this);
}

}  // namespace game
