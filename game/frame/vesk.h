#pragma once
// Start-up of the SDKs: initialises analytics when created and listens (with an empty handler)
// for the publisher SDK's initialisation while it is not yet initialised.

#include "engine/core/component.h"

namespace game {

class Vesk : public engine::Behaviour<Vesk> {
 public:
  void Awake() override;
  void OnDisable() override;

  // The initialised event's handler: nothing in the game waits for it.
  void OnInitialized() {}

 private:
  bool subscribed_ = false;
};

}  // namespace game
