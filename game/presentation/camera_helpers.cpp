/*
 * Small independent components that share no state; each acts on its own object, the shaders'
 * global values or, for the trigger, the object that enters it.
 */
#include "game/presentation/camera_helpers.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace game {

void ObstructionCamera::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != kObstacleTag) return;
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->shadowsOnly = true;
}

void LightDirection::Feed() const {
  const glm::vec3 f = transform().forward();
  // The light shines along its forward axis, so the negated vector points back towards it; w is 0
  // because this is a direction.
  engine::Shader::SetGlobalVector("_LightDirectionVec", glm::vec4(-f, 0.0f));
  engine::Shader::SetGlobalFloat("_LightIntensity", intensitiy);
}

void LookCamera::LateUpdate() {
  // glm takes w first, so this is the identity rotation.
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ResetAnimation::Awake() {
  animator = gameObject().GetComponent<engine::Animator>();
}

void ResetAnimation::ResetAnimations() {
  engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  // normalizedTime counts whole loops too, so 3.25 becomes phase 0.25. fmod keeps the sign, hence
  // the added 1 below: -0.25 becomes 0.75.
  const float phase = std::fmod(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
  a->Play("Walking", 0, phase < 0.0f ? phase + 1.0f : phase);
}

}  // namespace game
