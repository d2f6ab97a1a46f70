#pragma once
// One entrant's avatar on the tournament bracket: the column it has reached and whether it is
// still in. The bracket places it in a slot; an advance moves it to the next column's slot and
// saves the column as "Cntr" + its number (its position in the bracket's list).

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

enum class ContributeStatus {
  Waiting = 0,  // before the bracket has been set up
  Win = 1,      // still in
  Lose = 2,     // out
};

struct ContributorFields {};

class Contributor : public engine::Behaviour<Contributor>, public ContributorFields {
 public:
  using Fields = ContributorFields;

  static constexpr int kLastColumn = 3;
  // The avatar's size in a slot of each column.
  [[nodiscard]] static glm::vec2 SizeAt(int column);

  // Becomes a child of `parent` at sibling position 1, on the slot's centre, at its column's size.
  void StartPhase(engine::Transform* parent);
  // One column further (nothing for an entrant that is out): into `parent` keeping its place on
  // the screen, then a glide up or down into the slot's row and sideways into the slot; the
  // column is saved.
  void NextPhase(engine::Transform* parent, glm::vec2 size);
  // Shows the lose mark of the slot that holds the entrant.
  void StayPhase();
  // Whether the avatar is still gliding into a slot.
  [[nodiscard]] bool IsMoving() const;

  int phaseIndex = 0;
  ContributeStatus status = ContributeStatus::Waiting;
};

}  // namespace game
