/*
 * While the chosen press state holds, casts a ray from the camera through the pointer and hands
 * the hit point and brush settings to PaintManager, provided the collider's own object carries a
 * Paintable.
 */
#include "game/presentation/mouse_painter.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/presentation/paint_manager.h"
#include "game/presentation/paintable.h"

namespace game {

void MousePainter::Update() {
  const bool pressed =
      mouseSingleClick ? engine::Input::GetMouseButtonDown(0) : engine::Input::GetMouseButton(0);
  const engine::Camera* camera = cam.Get();
  if (!pressed || camera == nullptr) return;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kReach)) return;
  // The object follows the pointer over any collider hit, paintable or not, since the move comes
  // before those checks.
  transform().SetPosition(hit.point);
  engine::Collider* collider = hit.collider();
  if (collider == nullptr) return;
  auto* surface = collider->gameObject().GetComponent<Paintable>();
  PaintManager* manager = PaintManager::Instance();
  if (surface == nullptr || manager == nullptr) return;
  manager->paint(*surface, hit.point, radius, hardness, strength, paintColor);
}

}  // namespace game
