/*
 * Places a copied interface element over a world object by way of the main camera; OnEnable delays
 * the work and Create does it at once for a direct caller.
 */
#include "game/presentation/canvas_world_position.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/frame/a.h"
#include "game/frame/wait_extension.h"
#include "game/presentation/canvas_controller.h"

namespace game {

void CanvasWorldPosition::OnEnable() {
  WaitExtension::Wait(this, kDelaySeconds, [self = engine::Ref<CanvasWorldPosition>(this)] {
    if (self) self->Create();
  });
}

engine::GameObject* CanvasWorldPosition::Create() {
  const engine::GameObject* prefab = _prefab.Get();
  CanvasController* hud = CanvasController::Instance();
  if (prefab == nullptr || hud == nullptr) return nullptr;
  // Parented to the display first, because the position set below is worked out against that
  // display's rectangle.
  engine::GameObject* copy = engine::Instantiate(*prefab, &hud->transform());
  auto* rect = copy->GetComponent<engine::RectTransform>();
  const auto* canvas = hud->gameObject().GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  // The element is placed once and not updated afterwards. If a rectangle or the camera is
  // missing, the copy is still returned, just not moved.
  if (rect != nullptr && canvas != nullptr && camera != nullptr)
    A::WorldToCanvasPoint(*rect, transform().position(), *canvas, *camera);
  return copy;
}

}  // namespace game
