#pragma once
// A fill bar that fills itself over and over and raises its event at every refill. Not the
// engine's ProgressBar widget, which only shows a value.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

struct ProgressBarFields {
  float duration = 2.0f;       // seconds between refills
  engine::EventList<> _event;  // raised at every refill
};

class ProgressBar : public engine::Behaviour<ProgressBar>, public ProgressBarFields {
 public:
  using Fields = ProgressBarFields;

  // Seconds of the first fill, whatever `duration` is.
  static constexpr float kFirstFillSeconds = 4.0f;

  // Takes the fill image on its own object.
  void Awake() override;
  // The first fill.
  void Start() override;
  // Refills and raises the event each time more than `duration` seconds have passed.
  void Update() override;

  [[nodiscard]] float time() const { return _time; }

 private:
  void FillFromEmpty(float seconds);

  engine::Ref<engine::Image> _fill;
  engine::Tween fill_;  // the running fill: only one moves the bar
  float _time = 0.0f;
};

}  // namespace game
