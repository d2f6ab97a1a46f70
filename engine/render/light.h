#pragma once
// A light as data: the backend reads every enabled light on an active object.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

enum class LightType : uint8_t { Directional, Point };

struct LightFields {
  LightType type = LightType::Directional;  // directional lights shine along the object's +Z
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights: distance at which the light has faded out
  bool shadows = false;
};

class Light : public Behaviour<Light>, public LightFields {
 public:
  using Fields = LightFields;
};

}  // namespace engine
