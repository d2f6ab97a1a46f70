#pragma once
// A frame-rate label for developers: "FPS: " and the rate of the frame that triggered the
// refresh (not an average), refreshed every `_hudRefreshRate` unscaled seconds.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

struct FpsmeterFields {
  engine::Ref<engine::Text> _fpsText;
  float _hudRefreshRate = 1.0f;  // seconds between refreshes
};

class Fpsmeter : public engine::Behaviour<Fpsmeter>, public FpsmeterFields {
 public:
  using Fields = FpsmeterFields;

  void Update() override;

  // "FPS: " and the whole frames per second of a frame lasting `deltaSeconds`; a frame of no
  // measurable length (the first one, a paused clock) shows 0 rather than dividing by it.
  [[nodiscard]] static std::string Label(float deltaSeconds);

 private:
  float _timer = 0.0f;  // unscaled time of the next refresh
};

}  // namespace game
