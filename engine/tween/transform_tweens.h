#pragma once
// Tweens on a Transform. Each uses the transform as its target key and its game object as guard:
// Tweens::Kill(&transform) stops them, and destroying the object kills them with no callbacks.
//
//   engine::DOScale(icon, 1.2f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
//
// Positions and rotations without "Local" are in world space. Euler angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode {
  Fast,           // the shorter arc between the two rotations
  FastBeyond360,  // the Euler angles as numbers, so 0 to 360 is one full turn
};

Tween DOMove(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration);

// Local scale.
Tween DOScale(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);

Tween DORotate(Transform& transform, const glm::vec3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, const glm::quat& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, const glm::quat& endValue, float duration);

// Punches and shakes work on the local values and end exactly where they started. Rotation
// punches and shakes are Euler offsets (degrees) applied after the starting rotation.
Tween DOPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchRotation(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, const glm::vec3& strength,
                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90.0f,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
