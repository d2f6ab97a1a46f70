#pragma once
// The laboratory's set behind the mutant: a back wall with a darker panelled base and a floor
// strip, two pairs of shelves with flasks and a rack of test tubes, and pipes up the sides.
// Muted, low-poly and flat-shaded, so it reads as a lab without drawing the eye from the body;
// it leaves the middle behind the body bare and carries no colliders (the syringe and the taps
// never meet it). Built in world units for a camera at the origin looking along +z.

#include <memory>

#include "engine/render/mesh.h"

namespace game::art {

// The wall, its base and the floor strip, in one mesh.
[[nodiscard]] std::shared_ptr<engine::Mesh> LabWallMesh();
// The shelves with their flasks and tubes, and the pipes.
[[nodiscard]] std::shared_ptr<engine::Mesh> LabPropsMesh();

}  // namespace game::art
