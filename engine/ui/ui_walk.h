#pragma once
// Small pieces shared by the walks over canvas trees (hit testing, the draw list). Internal to
// engine/ui.

#include <memory>
#include <typeinfo>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_walk {

// parent * the child's local matrix, without building the local matrix; interface elements are
// rarely rotated, and an unrotated child costs a quarter of a full product.
[[nodiscard]] inline glm::mat4 ChildMatrix(const glm::mat4& parent, const Transform& child) {
  const glm::vec3& t = child.localPosition();
  const glm::vec3& s = child.localScale();
  const glm::quat& q = child.localRotation();
  glm::mat4 m;
  if (q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
    m[0] = parent[0] * s.x;
    m[1] = parent[1] * s.y;
    m[2] = parent[2] * s.z;
  } else {
    const glm::mat3 r = glm::mat3_cast(q);
    m[0] = parent * glm::vec4(r[0] * s.x, 0.0f);
    m[1] = parent * glm::vec4(r[1] * s.y, 0.0f);
    m[2] = parent * glm::vec4(r[2] * s.z, 0.0f);
  }
  m[3] = parent[0] * t.x + parent[1] * t.y + parent[2] * t.z + parent[3];
  return m;
}

// The object's RectTransform. The class is final, so an exact type match finds it without a
// dynamic cast.
[[nodiscard]] inline const RectTransform* FindRect(const GameObject& object) {
  for (const auto& c : object.components())
    if (typeid(*c) == typeid(RectTransform)) return static_cast<const RectTransform*>(c.get());
  return nullptr;
}

}  // namespace engine::ui_walk
