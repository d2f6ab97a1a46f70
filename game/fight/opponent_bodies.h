#pragma once
// The opponents' body records of one fight scene, made from the designer's rows over the
// frame's part records (an animal's part on a body part), and owned here for the scene's life.
// The opponent's fighter refers to them.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/body/body_records.h"
#include "game/body/mutations_data.h"
#include "game/fight/fight_data.h"

namespace game {

class OpponentBodies : public engine::Behaviour<OpponentBodies> {
 public:
  // Makes one record per row and the easier body. An animal name that is not one of the 24
  // is reported on stderr and leaves that body part human.
  void Build(const EnemyTables& tables, const MutationsTable& parts);

  [[nodiscard]] std::vector<engine::Ref<BodyData>> bodies() const;
  [[nodiscard]] BodyData* easy() const { return easy_.get(); }

  // One record from one row (tests and tools).
  [[nodiscard]] static std::unique_ptr<BodyData> MakeRecord(const OpponentBodyRecord& row,
                                                            const MutationsTable& parts);

 private:
  std::vector<std::unique_ptr<BodyData>> bodies_;
  std::unique_ptr<BodyData> easy_;
};

}  // namespace game
