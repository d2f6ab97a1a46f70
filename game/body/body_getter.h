#pragma once
// Marks a part object of a body with the body part it is, and caches the part's renderer in
// the gameplay scenes (the syringe's sensor and the collider baker read both).

#include "engine/core/component.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/body_types.h"

namespace game {

struct BodyGetterFields {
  BodyType _bodyType = BodyType::HEAD;
};

class BodyGetter : public engine::Behaviour<BodyGetter>, public BodyGetterFields {
 public:
  using Fields = BodyGetterFields;

  [[nodiscard]] BodyType GetBodyType() const { return _bodyType; }
  // The cached renderer; null until the part was enabled in a scene with a game controller
  // (so always null on the map and in the collection book).
  [[nodiscard]] engine::SkinnedMeshRenderer* GetMeshRenderer() const {
    return _skinnedMeshRenderer.Get();
  }

  void OnEnable() override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
};

}  // namespace game
