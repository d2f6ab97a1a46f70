#pragma once
// Remembers the main colour a part's own material had when the part was created, so a tint
// (the syringe's hover) can be taken back. Its presence is what lets the syringe tint a part.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game {

class MaterialChanger : public engine::Behaviour<MaterialChanger> {
 public:
  // Writes the stored colour back as the main colour of the part's own material.
  void ResetColor();

  void Awake() override;

  glm::vec4 color{1.0f};  // run time: the main colour at creation
};

}  // namespace game
