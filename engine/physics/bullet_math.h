/*
 * Converts vectors and quaternions by value between glm and Bullet, component by component.
 */
#pragma once
// Conversions between glm and Bullet math. Internal to engine/physics.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

[[nodiscard]] inline btVector3 ToBt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
[[nodiscard]] inline btQuaternion ToBt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// glm's constructor takes w first and Bullet's takes it last: identity is (1,0,0,0) here but
// (0,0,0,1) there.
[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::detail
