/*
 * Turns a record, a loop index and a progress from 0 to 1 into a value, and hands it to the
 * tween's setter or in-place float. CaptureStart has to run first, because the writers read the
 * start, end and change it settles. Progress is then mirrored on backward loops, eased, and shaped
 * as a lerp, punch or shake. Everything passes through a vec4, unpacked by kind just before the
 * setter is called. Shakes follow a path built in advance by MakeShakePath, so writing a frame
 * draws no random numbers.
 */
#include "engine/tween/tween_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/time.h"

namespace engine::tween_detail {
namespace {

template <class T>
void Put(Record& r, const T& value) {
  // Writes nothing when the record holds a setter of another type or none.
  if (auto* set = std::get_if<TweenSetter<T>>(&r.set)) (*set)(value);
}

void PutVec4(Record& r, const glm::vec4& v) {
  switch (r.kind) {
    case Kind::Float:
      if (std::holds_alternative<TweenSetter<float>>(r.set)) {
        Put(r, v.x);
      } else if (float* direct = r.Direct()) {
        *direct = v.x;
      }
      break;
    case Kind::Vec2:
      Put(r, Load<glm::vec2>(v));
      break;
    case Kind::Vec3:
      Put(r, Load<glm::vec3>(v));
      break;
    case Kind::Vec4:
      Put(r, v);
      break;
    case Kind::Quat:
      Put(r, Load<glm::quat>(v));
      break;
    case Kind::Sequence:
      break;
  }
}

// q^n for a unit quaternion, by scaling its angle.
glm::quat Power(glm::quat q, int n) {
  // q and -q are the same rotation; a non-negative w keeps the angle within half a turn, so the
  // power repeats the short way round.
  if (q.w < 0.0f) q = -q;
  const float angle = glm::angle(q);
  // A rotation this small has no dependable axis to scale about.
  if (angle < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(angle * static_cast<float>(n), glm::axis(q));
}

float Eased(const Record& r, float t) {
  if (r.useCurve && r.extras && r.extras->curve) return r.extras->curve->Evaluate(t);
  return EvaluateEase(r.ease, t);
}

// With 4 swings and t = 0.375, x is 1.5: swing 1 at its peak, reach 3/4, pointing away, so the
// offset is -0.75 × elasticity × the punch.
glm::vec3 PunchOffset(const Record& r, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float x = t * r.swings;
  const float swing = std::floor(x);
  // Also catches zero swings before the division below.
  if (swing >= r.swings) return glm::vec3(0.0f);
  // Each half-swing is a sine arch; the n-th of N reaches (N - n) / N of the punch, the ones
  // pointing away from the punch scaled by elasticity.
  const float arch = std::sin(std::numbers::pi_v<float> * (x - swing));
  const float reach = (r.swings - swing) / r.swings;
  const bool away = (static_cast<int>(swing) & 1) != 0;
  return glm::vec3(r.target) * (reach * (away ? -r.elasticity * arch : arch));
}

glm::vec3 ShakeOffset(const Record& r, float t) {
  if (!r.extras || r.extras->shakePath.size() < 2) return glm::vec3(0.0f);
  const auto& path = r.extras->shakePath;
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
  // At t = 1 x is the last index; stopping i one short keeps i + 1 in range and the mix lands on
  // the last point.
  const size_t i = std::min(static_cast<size_t>(x), path.size() - 2);
  return glm::mix(path[i], path[i + 1], x - static_cast<float>(i));
}

bool Backward(const Record& r, int32_t loopIndex) {
  return r.loopType == LoopType::Yoyo && (loopIndex & 1) != 0;
}

glm::vec4 LerpValue(const Record& r, int32_t loopIndex, float e) {
  if (r.kind == Kind::Quat) {
    const glm::quat a = Load<glm::quat>(r.start);
    const glm::quat b = Load<glm::quat>(r.end);
    glm::quat q = glm::slerp(a, b, e);
    // The turn of one loop, repeated for each finished loop, goes on top: 0 to 90 degrees at loop
    // 2, halfway, gives 180 + 45 = 225.
    if (r.loopType == LoopType::Incremental && loopIndex > 0)
      q = Power(b * glm::inverse(a), loopIndex) * q;
    return Store(q);
  }
  // Start 10, change 5, loop 2 and e = 0.5 give 10 + 5 × 2.5 = 22.5.
  const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
  return r.start + r.change * (e + steps);
}

glm::vec3 RandomDirection() {
  // A uniform height and a uniform angle around it spread directions evenly over the sphere.
  const float z = Random::Range(-1.0f, 1.0f);
  const float a = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {s * std::cos(a), s * std::sin(a), z};
}

// `base` turned by up to maxDegrees about a random axis across it.
glm::vec3 Deviate(const glm::vec3& base, float maxDegrees) {
  glm::vec3 axis = glm::cross(base, RandomDirection());
  // The cross product vanishes when the random direction is nearly parallel to base; the second
  // fallback covers a base that itself lies along y.
  if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(base, glm::vec3(0.0f, 1.0f, 0.0f));
  if (glm::dot(axis, axis) < 1e-8f) axis = glm::vec3(1.0f, 0.0f, 0.0f);
  const float angle = glm::radians(Random::Range(-maxDegrees, maxDegrees));
  return glm::angleAxis(angle, glm::normalize(axis)) * base;
}

// The direction limited to the axes that shake at all (a flat shake stays flat), scaled.
glm::vec3 Scaled(const glm::vec3& direction, const glm::vec3& strength) {
  glm::vec3 d(strength.x != 0.0f ? direction.x : 0.0f, strength.y != 0.0f ? direction.y : 0.0f,
              strength.z != 0.0f ? direction.z : 0.0f);
  const float length = glm::length(d);
  if (length < 1e-4f) {
    d = glm::vec3(0.0f);
    if (strength.x != 0.0f) {
      d.x = 1.0f;
    } else if (strength.y != 0.0f) {
      d.y = 1.0f;
    } else {
      d.z = 1.0f;
    }
    return d * strength;
  }
  // Normalizing after axes are dropped gives a flat shake its full strength: (0.6, 0, 0.8) with
  // strength (2, 0, 0) becomes (2, 0, 0).
  return d / length * strength;
}

}  // namespace

glm::vec4 ReadValue(const Record& r) {
  if (const float* direct = r.Direct()) return Store(*direct);
  return std::visit(
      [](const auto& a) -> glm::vec4 {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
          return glm::vec4(0.0f);
        } else {
          return Store(a());
        }
      },
      r.get);
}

void CaptureStart(Record& r) {
  if (r.motion != Motion::Lerp) {
    r.start = ReadValue(r);
    return;
  }
  // From(value) has already set the start, so the getter is not consulted.
  if (r.from == FromMode::None) r.start = ReadValue(r);
  if (r.from != FromMode::Current) {
    if (!r.relative) {
      r.end = r.target;
    } else if (r.kind == Kind::Quat) {
      r.end = Store(Load<glm::quat>(r.start) * Load<glm::quat>(r.target));
    } else {
      r.end = r.start + r.target;
    }
  }
  r.change = r.end - r.start;
}

void WriteAtGeneral(Record& r, int32_t loopIndex, float progress) {
  // Mirrored before easing, so the way back retraces the same curve.
  const float t = Backward(r, loopIndex) ? 1.0f - progress : progress;
  const float e = Eased(r, t);
  switch (r.motion) {
    case Motion::Lerp:
      PutVec4(r, LerpValue(r, loopIndex, e));
      break;
    case Motion::Punch:
      Put(r, glm::vec3(r.start) + PunchOffset(r, e));
      break;
    case Motion::Shake:
      Put(r, glm::vec3(r.start) + ShakeOffset(r, e));
      break;
  }
}

// Lands on the stored value instead of an eased one where it can, avoiding rounding drift.
// Punches, shakes and backward yoyo loops finish at the start.
void WriteEnd(Record& r, int32_t loopIndex) {
  if (r.motion != Motion::Lerp || Backward(r, loopIndex)) {
    PutVec4(r, r.start);
  } else if (r.useCurve) {
    WriteAt(r, loopIndex, 1.0f);  // a designer curve need not end at 1
  } else if (r.loopType == LoopType::Incremental && loopIndex > 0) {
    PutVec4(r, LerpValue(r, loopIndex, 1.0f));
  } else {
    PutVec4(r, r.end);
  }
}

void WriteStart(Record& r) {
  PutVec4(r, r.start);
}

int32_t FinalLoop(const Record& r) {
  // Three loops end on index 2; an endless tween ends on the loop it is in.
  return r.loops < 0 ? r.loopIndex : std::max(0, r.loops - 1);
}

std::vector<glm::vec3> MakeShakePath(float duration, const glm::vec3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
  // Vibrato 10 over 0.5 seconds gives 5 segments; the minimum of 2 leaves at least one point
  // between the zero ends.
  const int points = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<glm::vec3> path(static_cast<size_t>(points) + 1, glm::vec3(0.0f));
  glm::vec3 direction = RandomDirection();
  for (int i = 1; i < points; ++i) {
    // Each point swings roughly opposite the previous one.
    if (i > 1) direction = Deviate(-direction, randomness);
    const float fade = fadeOut ? static_cast<float>(points - i) / static_cast<float>(points) : 1.0f;
    path[static_cast<size_t>(i)] = Scaled(direction, strength) * fade;
  }
  return path;
}

}  // namespace engine::tween_detail
