/*
 * Turns each table row into an owned body record by looking up a part for each animal named. Build
 * must run before bodies() and easy() have records to give. Running it again destroys the earlier
 * records, so pointers handed out before must be fetched afresh.
 */
#include "game/fight/opponent_bodies.h"

#include <iostream>

namespace game {

std::unique_ptr<BodyData> OpponentBodies::MakeRecord(const OpponentBodyRecord& row,
                                                     const MutationsTable& parts) {
  auto record = std::make_unique<BodyData>();
  record->health = row.health;
  for (const BodyType type : kBodyTypes) {
    const auto& name = row.parts[static_cast<size_t>(Index(type))];
    // A part without a name leaves its slot as BodyData made it.
    if (!name) continue;
    const std::optional<MutatedParts> animal = MutatedPartsFromName(*name);
    if (!animal) {
      std::cerr << "enemies.json: no animal is named \"" << *name << "\"; that "
                << ToString(type) << " stays human\n";
      continue;
    }
    // The table is indexed by animal first, then by body part.
    record->Slot(type) = parts[static_cast<size_t>(Index(*animal))]._Parts[static_cast<size_t>(Index(type))];
  }
  return record;
}

void OpponentBodies::Build(const EnemyTables& tables, const MutationsTable& parts) {
  bodies_.clear();
  for (const OpponentBodyRecord& row : tables.bodies) bodies_.push_back(MakeRecord(row, parts));
  easy_ = MakeRecord(tables.easyBody, parts);
}

std::vector<engine::Ref<BodyData>> OpponentBodies::bodies() const {
  std::vector<engine::Ref<BodyData>> out;
  for (const auto& b : bodies_) out.emplace_back(b.get());
  return out;
}

}  // namespace game
