#pragma once
// Small helpers designers put on cameras, lights and animated models.
//
//   ObstructionCamera  on a camera's trigger volume: an "Obstacle" that comes between the
//                      camera and the action stops being drawn (its shadow stays), for good
//   LightDirection     on a light: feeds the game's shaders the direction towards the light
//                      ("_LightDirectionVec") and its strength ("_LightIntensity"), every frame
//   LookCamera         keeps its object's local rotation at the identity after every update, so
//                      it turns only with its parent
//   ResetAnimation     re-aligns "Walking" on layer 0 with the phase of layer 1's loop

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics/physics_listener.h"

namespace game {

class ObstructionCamera : public engine::Behaviour<ObstructionCamera>,
                          public engine::PhysicsListener {
 public:
  static constexpr const char* kObstacleTag = "Obstacle";
  void OnTriggerEnter(engine::Collider& other) override;
};

struct LightDirectionFields {
  float intensitiy = 1.0f;  // the light's strength, as the shaders read it
};

class LightDirection : public engine::Behaviour<LightDirection>, public LightDirectionFields {
 public:
  using Fields = LightDirectionFields;
  void Start() override { Feed(); }
  void Update() override { Feed(); }
  // Sets the two global shader values from the transform as it is now.
  void Feed() const;
};

struct LookCameraFields {
  glm::vec3 offsetRotate{0.0f};  // read by nothing
};

class LookCamera : public engine::Behaviour<LookCamera>, public LookCameraFields {
 public:
  using Fields = LookCameraFields;
  void LateUpdate() override;
};

class ResetAnimation : public engine::Behaviour<ResetAnimation> {
 public:
  void Awake() override;
  // Bound in the scene (an animation event): plays "Walking" on layer 0 from layer 1's phase.
  void ResetAnimations();

  engine::Ref<engine::Animator> animator;  // the animator on its own object
};

// Components designers placed that carry no behaviour.
class FollowPlayer : public engine::Behaviour<FollowPlayer> {};
class RotationTwoObject : public engine::Behaviour<RotationTwoObject> {};

}  // namespace game
