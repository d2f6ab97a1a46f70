#pragma once
// The pool of coin icons that CoinsManager and PopupPoolSystem fly to the heads-up display's
// coin icon. The icons are made once, at the pool's first frame, and cycle between the idle
// queue and a flight; a flight makes only its tween, never an object.

#include <deque>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace game {

class CanvasController;

struct CoinPoolFields {
  int maxItems = 12;                           // pool size
  engine::Ref<engine::GameObject> _prefab;     // one coin icon (an interface element)
  engine::Ref<engine::RectTransform> _target;  // where the coins fly to
  float minRandomDuration = 0.6f;              // seconds of one flight, at least
  float maxRandomDuration = 1.0f;              // and at most
};

class CoinPool {
 public:
  // Half the width of the square around a screen point that coins start from, in pixels.
  static constexpr int kScatter = 150;

  // `owner` is the component holding the pool; arrivals after its end are dropped.
  explicit CoinPool(engine::Component& owner) : owner_(&owner) {}

  // When the owner is created: the main camera.
  void TakeCamera();
  // At the owner's first frame: finds the heads-up display and makes the icons under it.
  void Fill(const CoinPoolFields& fields);
  // Flies up to `amount` idle coins from a world point; each arrival adds one runner coin.
  void FlyFromWorld(const CoinPoolFields& fields, const glm::vec3& point, int amount);
  // Flies up to `amount` idle coins from near a screen point; arrivals change nothing.
  void FlyFromScreen(const CoinPoolFields& fields, glm::vec2 point, int amount);

  [[nodiscard]] size_t idleCount() const { return itemsQueue.size(); }

 private:
  // The next idle icon, activated; null when none is idle.
  [[nodiscard]] engine::GameObject* TakeIdle();
  void Fly(const CoinPoolFields& fields, engine::GameObject& icon, bool addsCoin);

  engine::Ref<engine::Component> owner_;
  std::deque<engine::Ref<engine::GameObject>> itemsQueue;  // the idle icons
  engine::Ref<engine::RectTransform> _canvasTransform;     // the display; the icons' parent
  engine::Ref<engine::Camera> _camera;
  engine::Ref<CanvasController> _canvas;
};

}  // namespace game
