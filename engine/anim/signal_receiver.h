#pragma once
// The receiver of timeline signals: a signal track bound to this object (or, for a track
// without a stream name, the director's own object) calls the operation bound to each
// marker's signal name, with the marker's argument:
//
//   auto* r = battleObject->AddComponent<SignalReceiver>();
//   r->signals.Bind("SlowMotion", battle, &Battle::SlowMotion);
//   r->signals.Bind("Force", follower, &FollowerLate::Force);  // a marker carries the float

#include "engine/anim/event_bindings.h"
#include "engine/core/component.h"

namespace engine {

struct SignalReceiverFields {
  EventBindings signals;
};

class SignalReceiver : public Behaviour<SignalReceiver>, public SignalReceiverFields {
 public:
  using Fields = SignalReceiverFields;
};

}  // namespace engine
