#pragma once
// A flip-book of sprites on an image, one sprite per frame time. Each enabling starts its one
// run, and Play starts it when none is under way. A non-looping book that reached its end stays on
// the last sprite until the next Play, which plays it again from the start.

#include <vector>

#include "engine/core/component.h"
#include "engine/task/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace game {

struct SpriteAnimationFields {
  float speed = 1.0f;  // time multiplier
  std::vector<engine::SpriteRef> sprites;
  engine::Ref<engine::Image> _image;
  int frameRate = 30;  // sprites per second; 0 or less plays at the default
  bool loop = true;
};

class SpriteAnimation : public engine::Behaviour<SpriteAnimation>, public SpriteAnimationFields {
 public:
  using Fields = SpriteAnimationFields;

  static constexpr int kDefaultFrameRate = 30;

  // The frame time, from the frame rate.
  void Start() override;
  // Starts a run.
  void OnEnable() override;
  void OnDisable() override;
  // Starts a run unless one is under way (never a second at once); after a non-looping book
  // ended, plays it again from its first sprite.
  void Play();

  [[nodiscard]] int currentFrame() const { return currentFrame_; }
  [[nodiscard]] float timePerframe() const { return timePerframe_; }

 private:
  engine::Routine Run();

  bool running_ = false;  // a run is under way

  float elapsedTime = 0.0f;
  float timePerframe_ = 0.0f;  // 0 until the first frame: the first enabling shows sprite 0 at once
  int currentFrame_ = 0;
};

}  // namespace game
