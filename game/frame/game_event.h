#pragma once
// Event channels: a designer asset record that code raises and that scene listeners hear.
// A channel outlives scenes; listeners join it when created and leave when destroyed, so
// raising it reaches only the live listeners of the loaded scenes.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

class GameEventListener;

// The asset record. It is an engine object only so that listeners hold handles to it.
class GameEvent : public engine::Object {
 public:
  // Calls RaiseEvent on every registered listener (a snapshot of the set).
  void Invoke();
  // Adding a present listener or removing an absent one changes nothing.
  void Register(GameEventListener* listener);
  void Deregister(GameEventListener* listener);

  [[nodiscard]] size_t listenerCount() const { return _listeners.size(); }

 private:
  std::vector<engine::Ref<GameEventListener>> _listeners;  // insertion order, no duplicates
};

struct GameEventListenerFields {
  engine::Ref<GameEvent> _gameEvent;
  engine::EventList<> _onRaised;
};

class GameEventListener : public engine::Behaviour<GameEventListener>,
                          public GameEventListenerFields {
 public:
  using Fields = GameEventListenerFields;

  // Raises the designer-bound list.
  virtual void RaiseEvent();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
