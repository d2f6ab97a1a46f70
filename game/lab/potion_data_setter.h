#pragma once
// The designer record of one potion on the laboratory shelf: the animal or hero it holds, the
// picture on its vial's label and the three layers of its liquid. Records load from
// data/potions.json (shelf_data.h) and are held by value: a vial copies what it shows.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"
#include "game/body/body_types.h"

namespace game {

struct PotionDataSetter {
  std::shared_ptr<engine::Texture> icon;  // the label's picture
  MutatedParts mutated = MutatedParts::BUNNY;
  glm::vec4 colorTop{1.0f};     // the liquid's top layer
  glm::vec4 colorMiddle{1.0f};  // its middle layer
  // Its base layer; also the vial's particles and the syringe's liquid once it is taken.
  glm::vec4 colorBase{1.0f};
};

// A per-slot unlock list for GlassManager::SetPoisons; the laboratory's flow never uses it.
struct UnlockPoisonData {
  std::vector<bool> poisons;  // by slot
};

}  // namespace game
