#pragma once
// The map's camera scroller. It sits on the background layer, moves the main camera along the
// path (world z) by the player's drag on the virtual axis "Vertical", keeps it between its rest
// 6 units before the token's point and 10 units before the last point, glides it back to the
// token on request (the back-to-the-token button, the next-level step), drags its own object
// after the camera by the parallax share, and asks the map for the second scenery block once
// the camera has scrolled past `reach`.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

namespace Progression {
class Path;
}

struct ParallaxBackgroundFields {
  engine::Ref<engine::GameObject> toBotbutton;     // shown while the view is ahead of the token
  float speed = 5.0f;                              // scroll speed factor
  glm::vec2 parallaxEffectMultiplier{0.0f, 0.6f};  // share of the camera's x and z movement
  float reach = 22.0f;  // camera z past which the second scenery block is added
};

class ParallaxBackground : public engine::Behaviour<ParallaxBackground>,
                           public ParallaxBackgroundFields {
 public:
  using Fields = ParallaxBackgroundFields;

  static inline engine::Ref<ParallaxBackground> Instance;

  static constexpr float kRestBehind = 6.0f;  // the camera's rest before the token's point
  static constexpr float kArrived = 5.99f;    // the glide ends this far before it
  static constexpr float kTopBehind = 10.0f;  // the farthest scroll before the last point
  static constexpr float kDragFactor = -0.04f;
  static constexpr float kGlideFactor = -15.0f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The back-to-the-token button: the camera glides back.
  void ToBot() { toBot = true; }

  bool toBot = false;

 private:
  void Parallax();
  [[nodiscard]] float Scroll(float z, float dt);

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> cameraTransform;  // the camera's object
  glm::vec3 lastCameraPosition{0.0f};
  engine::Ref<Progression::Path> _path;
};

}  // namespace game
