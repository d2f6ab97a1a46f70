#pragma once
// The low-poly meshes of a body's parts and of the three weapons, built from the looks.
//
// Part meshes are laid out around their part's pivot (the head's centre, the chest, the
// shoulder line, the hips) in body units (metres) and then scaled by `1 / kPartScale`, because
// the part objects sit at local scale kPartScale, the scale the collider bake gives them. A
// head with features (ears, crests) has two shapes, "Features" then "Shrink"; every other part
// has "Shrink" alone.

#include <memory>

#include "engine/render/mesh.h"
#include "game/art/body_looks.h"
#include "game/body/body_types.h"

namespace game::art {

inline constexpr float kPartScale = 0.34f;

// Where each part's pivot sits under the body's model object, in body units.
[[nodiscard]] glm::vec3 PartPivot(BodyType type);

// `features` off builds the part without retracting features (the human parts).
[[nodiscard]] std::shared_ptr<engine::Mesh> PartMesh(const BodyLook& look, BodyType type,
                                                     bool features, const char* name);

[[nodiscard]] std::shared_ptr<engine::Mesh> HammerMesh();
[[nodiscard]] std::shared_ptr<engine::Mesh> SpearMesh();
[[nodiscard]] std::shared_ptr<engine::Mesh> ShieldMesh();

}  // namespace game::art
