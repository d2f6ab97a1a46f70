#pragma once
// The map's procedural art: the path's looks, the level point and boss stand meshes, the boss
// points' materials, one scenery block (islands of grass with trees, rocks and flowers either
// side of the path), the sea under it, and the player's token: a small round figure whose
// animator plays
//
//   "Idle" (default, a bob)   "Jump" (a hop)   "Kick"   "Punch"
//
// on the triggers "ToIdle", "Jump", "Kick" and "Punch"; the one-shots go back to "Idle".

#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/spline/sprite_shape.h"

namespace game::art {

// Variant 0: a segment still ahead; variant 1: a segment already walked.
[[nodiscard]] std::shared_ptr<const engine::SpriteShapeProfile> MapPathProfile();
// The short band from a boss point to its stand.
[[nodiscard]] std::shared_ptr<const engine::SpriteShapeProfile> BossConnectorProfile();
// What a boss point wears instead of the level point's material.
[[nodiscard]] std::vector<std::shared_ptr<engine::Material>> BossPointMaterials();

// A level point's disc (its mesh renderer) on `object`.
void AddLevelPointMesh(engine::GameObject& object);
// A boss stand's pedestal on `object`.
void AddBossStandMesh(engine::GameObject& object);
// One scenery block under `root`: ground from z = -14 to 52 and decorations from z = 0 to 50,
// kept clear of the path's band |x| < 3.
void BuildMapScenery(engine::GameObject& root);
// The sea, under `root` (the scroller's background layer).
void BuildMapSea(engine::GameObject& root);

[[nodiscard]] std::shared_ptr<const engine::AnimatorController> TokenAnimatorController();
// The token's figure under `root` (about 0.5 units tall, facing +z): "Model" with the
// animator, and below it "Body", "Head", "ArmL", "ArmR", "LegL", "LegR".
void BuildMapToken(engine::GameObject& root);

}  // namespace game::art
