/*
 * Recycles a fixed set of coin icons through a queue: TakeIdle removes one from the front, Fly
 * tweens it to the target, and the tween's end switches it off and puts it at the back. TakeCamera
 * and Fill have to run before the first flight, since they supply the camera, the display and the
 * icons. World and screen flights differ in how the start is placed and in whether an arrival
 * raises the counter.
 */
#include "game/presentation/coin_pool.h"

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/a.h"
#include "game/presentation/canvas_controller.h"

namespace game {

void CoinPool::TakeCamera() {
  _camera = engine::Camera::main();
}

void CoinPool::Fill(const CoinPoolFields& fields) {
  CanvasController* canvas = CanvasController::Instance();
  _canvas = canvas;
  if (canvas == nullptr) return;
  _canvasTransform = canvas->gameObject().GetComponent<engine::RectTransform>();
  const engine::GameObject* prefab = fields._prefab.Get();
  if (prefab == nullptr) return;
  engine::World& world = engine::World::Current();
  for (int i = 0; i < fields.maxItems; ++i) {
    engine::GameObject* icon = world.Instantiate(
        *prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &canvas->transform());
    // Icons wait switched off, so idle ones are not drawn on the display; TakeIdle switches them
    // on.
    icon->SetActive(false);
    itemsQueue.emplace_back(icon);
  }
}

engine::GameObject* CoinPool::TakeIdle() {
  while (!itemsQueue.empty()) {
    engine::GameObject* icon = itemsQueue.front().Get();
    itemsQueue.pop_front();
    if (icon == nullptr) continue;  // destroyed by someone else: the pool is one smaller
    icon->SetActive(true);
    return icon;
  }
  return nullptr;
}

void CoinPool::FlyFromWorld(const CoinPoolFields& fields, const glm::vec3& point, int amount) {
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* icon = TakeIdle();
    // With 12 icons idle, a request for 15 starts 12 flights and drops the other 3; nothing is
    // queued for later.
    if (icon == nullptr) return;
    const engine::RectTransform* canvas = _canvasTransform.Get();
    const engine::Camera* camera = _camera.Get();
    auto* rect = icon->GetComponent<engine::RectTransform>();
    if (canvas != nullptr && camera != nullptr && rect != nullptr)
      A::WorldToCanvasPoint(*rect, point, *canvas, *camera);
    Fly(fields, *icon, true);
  }
}

void CoinPool::FlyFromScreen(const CoinPoolFields& fields, glm::vec2 point, int amount) {
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* icon = TakeIdle();
    if (icon == nullptr) return;
    // Each coin starts a new random step away from the previous coin's start.
    point.x += static_cast<float>(engine::Random::Range(-kScatter, kScatter));
    point.y += static_cast<float>(engine::Random::Range(-kScatter, kScatter));
    icon->transform().SetPosition(glm::vec3(point, 0.0f));
    Fly(fields, *icon, false);
  }
}

void CoinPool::Fly(const CoinPoolFields& fields, engine::GameObject& icon, bool addsCoin) {
  const engine::RectTransform* target = fields._target.Get();
  // Without a target the icon tweens to where it already stands, so the flight still ends and the
  // icon returns to the queue.
  const glm::vec3 destination =
      target != nullptr ? target->position() : icon.transform().position();
  // Each icon draws its own duration, so coins launched together arrive spread out and may rejoin
  // the queue in another order.
  const float duration = engine::Random::Range(fields.minRandomDuration, fields.maxRandomDuration);
  engine::DOMove(icon.transform(), destination, duration)
      .SetEase(engine::Ease::InOutBack)
      .OnComplete([this, owner = owner_, coin = engine::Ref<engine::GameObject>(&icon), addsCoin] {
        // This check must come first: the pool lives inside its owner, so `this` is only usable
        // while the owner exists.
        if (!owner) return;
        // An icon destroyed in flight is not queued again, but its coin is still counted below.
        if (engine::GameObject* arrived = coin.Get()) {
          arrived->SetActive(false);
          itemsQueue.emplace_back(arrived);
        }
        if (!addsCoin) return;
        if (CanvasController* canvas = _canvas.Get()) canvas->IncreaseCoin();
      });
}

}  // namespace game
