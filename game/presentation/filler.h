#pragma once
// Two markers beside a fill image that pop in as the fill grows: a medium one past half and a
// big one near full. Once past half the medium marker stays.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/curve.h"
#include "engine/ui/image.h"

namespace game {

struct FillerFields {
  engine::AnimationCurve ease;          // ease of the markers' pop
  engine::Ref<engine::GameObject> med;  // the medium marker
  engine::Ref<engine::GameObject> big;  // the big marker
};

class Filler : public engine::Behaviour<Filler>, public FillerFields {
 public:
  using Fields = FillerFields;
  enum class size { small = 0, medium = 1, big = 2 };

  // The fill past which the medium marker shows.
  static constexpr float kMedium = 0.49f;
  // The fill from which the big marker shows, and below which it goes again. One threshold
  // both ways: a fill resting just under full must not flip the state, and restart the pop,
  // every other frame.
  static constexpr float kBig = 0.9f;
  static constexpr float kPopSeconds = 0.35f;

  // Takes the fill image on its own object.
  void Start() override;
  // One step of the marker rules for the current fill.
  void Update() override;

  [[nodiscard]] size state() const { return _size; }

 private:
  void Pop(engine::GameObject& marker) const;
  void UpdateSmall(float fill);
  void UpdateMedium(float fill);
  void UpdateBig(float fill);

  size _size = size::small;
  engine::Ref<engine::Image> img;
};

}  // namespace game
