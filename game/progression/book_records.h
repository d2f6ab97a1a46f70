#pragma once
// Owns the body records the collection book's entries dress their models from; they live as
// long as the book's panel. The part records they point at belong to the game's assets.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/body/body_records.h"

namespace game {

class BookRecords : public engine::Behaviour<BookRecords> {
 public:
  // A new record, kept here; the pointer stays valid while this component lives.
  BodyData* Add() {
    records_.push_back(std::make_unique<BodyData>());
    return records_.back().get();
  }

 private:
  std::vector<std::unique_ptr<BodyData>> records_;
};

}  // namespace game
