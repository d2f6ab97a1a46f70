/*
 * Builds tweens whose getters and setters read and write a Transform through a captured raw
 * pointer. Each function picks the property, passes the accessor pair to Tweens::To, Punch or
 * Shake, and sends the result through Bound, which ties it to the transform and its game object.
 * Single-axis moves share two helpers, and rotation punches and shakes share an accessor pair that
 * remembers a base rotation. The calls return a handle that can be configured further.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// The accessors hold a plain Transform pointer, so the guard matters: it is what ends the tween
// when the game object is destroyed. A later SetTarget on the returned handle replaces both key
// and guard, and with them this protection.
Tween Bound(Tween tween, Transform& transform) {
  return tween.SetTarget(&transform, &transform.gameObject());
}

// One axis of the world position.
Tween MoveAxis(Transform& transform, int axis, float endValue, float duration) {
  // Captured by value as a pointer; capturing the reference parameter itself would tie the
  // closures to this call's scope.
  Transform* t = &transform;
  return Bound(Tweens::To([t, axis] { return t->position()[axis]; },
                          [t, axis](float v) {
                            // Reads the whole position again on each write and changes one
                            // component. DOMoveX and DOMoveY can therefore run together on one
                            // transform without undoing each other.
                            glm::vec3 p = t->position();
                            p[axis] = v;
                            t->SetPosition(p);
                          },
                          endValue, duration),
               transform);
}

// The same read, change and write as MoveAxis, but on the position relative to the parent, so
// movement of the parent is not fought.
Tween LocalMoveAxis(Transform& transform, int axis, float endValue, float duration) {
  Transform* t = &transform;
  return Bound(Tweens::To([t, axis] { return t->localPosition()[axis]; },
                          [t, axis](float v) {
                            glm::vec3 p = t->localPosition();
                            p[axis] = v;
                            t->SetLocalPosition(p);
                          },
                          endValue, duration),
               transform);
}

// Rotation punches and shakes tween an Euler offset from the rotation found when they start.
struct OffsetRotation {
  // Has a side effect: it records the current local rotation as the base and reports a zero
  // offset. It must run before the setter, which builds on that base.
  TweenGetter<glm::vec3> get;
  TweenSetter<glm::vec3> set;
};

OffsetRotation LocalRotationOffset(Transform& transform) {
  Transform* t = &transform;
  // Shared by the two closures, so what the getter stores is what the setter reads, even after the
  // closures are moved into the tween. It holds the identity rotation until the getter first runs.
  auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  return {[t, base] {
            *base = t->localRotation();
            // The tween starts from a zero offset, whatever the real rotation is.
            return glm::vec3(0.0f);
          },
          [t, base](const glm::vec3& offset) {
            // Composed from the stored base and not from the present rotation, so offsets do not
            // pile up from frame to frame. A zero offset restores the base. Multiplying on the
            // right turns about the object's own rotated axes.
            t->SetLocalRotation(*base * glm::quat(glm::radians(offset)));
          }};
}

}  // namespace

Tween DOMove(Transform& transform, const glm::vec3& endValue, float duration) {
  Transform* t = &transform;
  return Bound(Tweens::To([t] { return t->position(); },
                          [t](const glm::vec3& v) { t->SetPosition(v); }, endValue, duration),
               transform);
}

// The axis number indexes the glm vector: 0 is x, 1 is y and 2 is z.
Tween DOMoveX(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 0, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 1, endValue, duration);
}
Tween DOMoveZ(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 2, endValue, duration);
}

// Writes all three components each time, so a single-axis move running on the same transform would
// compete with it.
Tween DOLocalMove(Transform& transform, const glm::vec3& endValue, float duration) {
  Transform* t = &transform;
  return Bound(Tweens::To([t] { return t->localPosition(); },
                          [t](const glm::vec3& v) { t->SetLocalPosition(v); }, endValue, duration),
               transform);
}

Tween DOLocalMoveX(Transform& transform, float endValue, float duration) {
  return LocalMoveAxis(transform, 0, endValue, duration);
}
Tween DOLocalMoveY(Transform& transform, float endValue, float duration) {
  return LocalMoveAxis(transform, 1, endValue, duration);
}
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration) {
  return LocalMoveAxis(transform, 2, endValue, duration);
}

Tween DOScale(Transform& transform, const glm::vec3& endValue, float duration) {
  Transform* t = &transform;
  return Bound(Tweens::To([t] { return t->localScale(); },
                          [t](const glm::vec3& v) { t->SetLocalScale(v); }, endValue, duration),
               transform);
}

Tween DOScale(Transform& transform, float endValue, float duration) {
  // Spreads the number over the three axes: 1.2 becomes (1.2, 1.2, 1.2).
  return DOScale(transform, glm::vec3(endValue), duration);
}

Tween DORotate(Transform& transform, const glm::vec3& endEuler, float duration, RotateMode mode) {
  Transform* t = &transform;
  // Tweening the angles as plain numbers keeps whole turns: from 0 to 360, the linear halfway
  // point is 180.
  if (mode == RotateMode::FastBeyond360) {
    return Bound(Tweens::To([t] { return t->eulerAngles(); },
                            [t](const glm::vec3& v) { t->SetEulerAngles(v); }, endEuler, duration),
                 transform);
  }
  // As a quaternion, 360 degrees is the same orientation as 0, so whole turns in endEuler are lost
  // on this path.
  return DORotateQuaternion(transform, glm::quat(glm::radians(endEuler)), duration);
}

Tween DOLocalRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                    RotateMode mode) {
  Transform* t = &transform;
  // Makes the same choice as DORotate, on the rotation relative to the parent.
  if (mode == RotateMode::FastBeyond360) {
    return Bound(
        Tweens::To([t] { return t->localEulerAngles(); },
                   [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, endEuler, duration),
        transform);
  }
  return DOLocalRotateQuaternion(transform, glm::quat(glm::radians(endEuler)), duration);
}

Tween DORotateQuaternion(Transform& transform, const glm::quat& endValue, float duration) {
  Transform* t = &transform;
  // The quaternion accessors select the Quat overload of Tweens::To, so the value is tweened as a
  // rotation and not as four separate numbers.
  return Bound(Tweens::To([t] { return t->rotation(); },
                          [t](const glm::quat& q) { t->SetRotation(q); }, endValue, duration),
               transform);
}

Tween DOLocalRotateQuaternion(Transform& transform, const glm::quat& endValue, float duration) {
  Transform* t = &transform;
  return Bound(Tweens::To([t] { return t->localRotation(); },
                          [t](const glm::quat& q) { t->SetLocalRotation(q); }, endValue, duration),
               transform);
}

// punch is a displacement from the scale found at the start, not a scale to reach. vibrato counts
// swings per second, which Tweens::Punch turns into a whole number of swings.
Tween DOPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                   float elasticity) {
  Transform* t = &transform;
  return Bound(Tweens::Punch([t] { return t->localScale(); },
                             [t](const glm::vec3& v) { t->SetLocalScale(v); }, punch, duration,
                             vibrato, elasticity),
               transform);
}

Tween DOPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
  Transform* t = &transform;
  return Bound(Tweens::Punch([t] { return t->localPosition(); },
                             [t](const glm::vec3& v) { t->SetLocalPosition(v); }, punch, duration,
                             vibrato, elasticity),
               transform);
}

Tween DOPunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
  // The tweened value here is the Euler offset in degrees; the rotation itself is written only
  // inside the setter.
  OffsetRotation r = LocalRotationOffset(transform);
  return Bound(
      Tweens::Punch(std::move(r.get), std::move(r.set), punch, duration, vibrato, elasticity),
      transform);
}

Tween DOShakeScale(Transform& transform, float duration, float strength, int vibrato,
                   float randomness, bool fadeOut) {
  // The explicit glm::vec3 selects the per-axis overload; passing the float on would call this
  // function again.
  return DOShakeScale(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                   float randomness, bool fadeOut) {
  Transform* t = &transform;
  return Bound(Tweens::Shake([t] { return t->localScale(); },
                             [t](const glm::vec3& v) { t->SetLocalScale(v); }, duration, strength,
                             vibrato, randomness, fadeOut),
               transform);
}

Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  return DOShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween DOShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  // Uses the local position, so the object still follows its parent while it shakes.
  Transform* t = &transform;
  return Bound(Tweens::Shake([t] { return t->localPosition(); },
                             [t](const glm::vec3& v) { t->SetLocalPosition(v); }, duration,
                             strength, vibrato, randomness, fadeOut),
               transform);
}

Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  return DOShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  // Each call makes its own base, so two rotation shakes on one transform do not share a starting
  // rotation.
  OffsetRotation r = LocalRotationOffset(transform);
  return Bound(Tweens::Shake(std::move(r.get), std::move(r.set), duration, strength, vibrato,
                             randomness, fadeOut),
               transform);
}

}  // namespace engine
