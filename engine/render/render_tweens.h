#pragma once
// Tweens on rendering data, built on Tweens::To.
//
// Blend-shape tweens use the renderer as target key and its game object as guard. Material
// tweens keep the material alive while they run and use it as target key, so
// Tweens::Kill(material.get()) stops them.

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"

namespace engine {

Tween DOBlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float endWeight, float duration);
Tween DOFloat(const std::shared_ptr<Material>& material, std::string_view property, float endValue,
              float duration);
Tween DOColor(const std::shared_ptr<Material>& material, std::string_view property,
              const glm::vec4& endValue, float duration);

}  // namespace engine
