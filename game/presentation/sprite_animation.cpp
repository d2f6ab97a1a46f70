#include "game/presentation/sprite_animation.h"

#include "engine/time/time.h"

namespace game {

void SpriteAnimation::Start() {
  // A frame rate of 0 would make the frame time infinite and freeze the book on sprite 0.
  const int rate = frameRate > 0 ? frameRate : kDefaultFrameRate;
  timePerframe_ = 1.0f / static_cast<float>(rate);
}

void SpriteAnimation::OnEnable() {
  StartRoutine(Run());
}

void SpriteAnimation::OnDisable() {
  running_ = false;  // the engine stops the run with its owner
}

void SpriteAnimation::Play() {
  // One run at a time: a second would advance the book twice a frame.
  if (running_) return;
  // A non-looping book that reached its end plays again from its first sprite.
  if (currentFrame_ >= static_cast<int>(sprites.size())) currentFrame_ = 0;
  StartRoutine(Run());
}

engine::Routine SpriteAnimation::Run() {
  running_ = true;
  while (true) {
    const int count = static_cast<int>(sprites.size());
    if (currentFrame_ == count) {
      running_ = false;
      co_return;
    }
    elapsedTime += engine::Time::deltaTime() * speed;
    if (elapsedTime >= timePerframe_) {
      elapsedTime = 0.0f;
      engine::Image* image = _image.Get();
      if (image != nullptr && currentFrame_ >= 0 && currentFrame_ < count)
        image->sprite = sprites[static_cast<size_t>(currentFrame_)];
      ++currentFrame_;
      if (currentFrame_ >= count && loop) currentFrame_ = 0;
    }
    co_yield engine::NextFrame{};
  }
}

}  // namespace game
