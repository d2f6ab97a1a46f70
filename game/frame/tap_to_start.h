#pragma once
// The laboratory's tap-to-start control: the player's first touch anywhere on the screen raises
// `onTap` once (the scene binds the frame's StartGame to it). The touch itself still reaches
// whatever lies under it, so the first tap on a vial both starts the level and picks the vial.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class TapToStart : public engine::Behaviour<TapToStart> {
 public:
  void Update() override;

  engine::EventList<> onTap;

 private:
  bool tapped_ = false;
};

}  // namespace game
