/*
 * Each function wraps a getter and a setter for one value in lambdas, passes them to Tweens::To
 * and sets the tween's target key.
 */
#include "engine/render/render_tweens.h"

#include "engine/core/game_object.h"

namespace engine {

Tween DOBlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float endWeight,
                         float duration) {
  // The lambdas hold a bare pointer and do not keep the renderer alive, hence the game object
  // passed as guard.
  SkinnedMeshRenderer* r = &renderer;
  return Tweens::To([r, index] { return r->GetBlendShapeWeight(index); },
                    [r, index](float w) { r->SetBlendShapeWeight(index, w); }, endWeight, duration)
      .SetTarget(r, &r->gameObject());
}

Tween DOFloat(const std::shared_ptr<Material>& material, std::string_view property, float endValue,
              float duration) {
  // Resolved once, so the lambdas need no name lookup and `property` need not outlive this call.
  const PropertyId id = Shader::PropertyToID(property);
  return Tweens::To([material, id] { return material->GetFloat(id); },
                    [material, id](float v) { material->SetFloat(id, v); }, endValue, duration)
      .SetTarget(material.get());
}

Tween DOColor(const std::shared_ptr<Material>& material, std::string_view property,
              const glm::vec4& endValue, float duration) {
  const PropertyId id = Shader::PropertyToID(property);
  return Tweens::To([material, id] { return material->GetColor(id); },
                    [material, id](const glm::vec4& c) { material->SetColor(id, c); }, endValue,
                    duration)
      .SetTarget(material.get());
}

}  // namespace engine
