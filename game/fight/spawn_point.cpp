/*
 * Lists itself with the manager on enabling, after a search for itself, since a second entry would
 * put two segments on one point.
 */
#include "game/fight/spawn_point.h"

#include <algorithm>

#include "game/fight/spawn_manager.h"

namespace game {

void SpawnPoint::OnEnable() {
  SpawnManager* manager = SpawnManager::Instance();
  if (manager == nullptr) return;
  auto& points = manager->points;
  const bool listed =
      std::any_of(points.begin(), points.end(),
                  [this](const engine::Ref<SpawnPoint>& p) { return p.Get() == this; });
  if (!listed) points.push_back(this);
}

}  // namespace game
