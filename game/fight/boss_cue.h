#pragma once
// What tells the player a fight is a boss fight: on a boss level (GameController::IsBonusLevel)
// its start step shows the boss badges in place of what they stand for and gives the listed
// pictures the boss colour; on any other level it leaves them as built (badges hidden).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace game {

struct BossCueFields {
  std::vector<engine::Ref<engine::GameObject>> badges;  // shown on a boss level only
  std::vector<engine::Ref<engine::GameObject>> plain;   // what the badges stand in for
  std::vector<engine::Ref<engine::Graphic>> tinted;     // take `bossColor` on a boss level
  glm::vec4 bossColor{0.55f, 0.1f, 0.6f, 1.0f};
};

class BossCue : public engine::Behaviour<BossCue>, public BossCueFields {
 public:
  using Fields = BossCueFields;

  void Start() override;
  [[nodiscard]] bool applied() const { return applied_; }

 private:
  bool applied_ = false;
};

}  // namespace game
