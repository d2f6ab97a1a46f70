#pragma once
// The designer records of a mutant body: which animal part sits on which body part and what it
// is worth in stars, a whole body's record, and the small per-animal groupings the frame's
// table and the body controller keep.

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/body/body_types.h"

namespace game {

// One mutant part's stats. Stars run in half steps (0.5, 1, 1.5 ...); head and body parts count
// through `health`, arm and leg parts through `damage`, and the other field is not read.
struct PartsData {
  BodyType type = BodyType::HEAD;  // the body part this record is for
  MutatedParts animal = MutatedParts::BUNNY;
  float damage = 0.0f;  // stars of arm or leg damage
  float health = 0.0f;  // stars of health
};

// A designer asset: one animal's part on one body part. Authored once, never written at run
// time; body records and the frame's table share it. An engine object so they hold handles.
class BodyPartsData : public engine::Object {
 public:
  BodyPartsData() = default;
  explicit BodyPartsData(const PartsData& data) : bodyType(data) {}

  PartsData bodyType;
};

// A designer asset: a whole body. An empty slot is the human part.
class BodyData : public engine::Object {
 public:
  // The slot named by the body part (HEAD -> head ...).
  [[nodiscard]] engine::Ref<BodyPartsData>& Slot(BodyType type);
  [[nodiscard]] const engine::Ref<BodyPartsData>& Slot(BodyType type) const;

  int health = 0;  // the fighter's health when above 0
  engine::Ref<BodyPartsData> head;
  engine::Ref<BodyPartsData> body;
  engine::Ref<BodyPartsData> arms;
  engine::Ref<BodyPartsData> legs;
};

// The four authored part records of one animal, by BodyType. `_Parts[t]` has type t and the
// entry's animal.
struct ActionMutantData {
  std::array<engine::Ref<BodyPartsData>, kBodyTypeCount> _Parts;
};

// The four part objects of one animal under one body, by BodyType.
struct MutantData {
  std::array<engine::Ref<engine::GameObject>, kBodyTypeCount> _parts;

  // No part object is set.
  [[nodiscard]] bool empty() const;
};

inline engine::Ref<BodyPartsData>& BodyData::Slot(BodyType type) {
  switch (type) {
    case BodyType::HEAD:
      return head;
    case BodyType::BODY:
      return body;
    case BodyType::ARMS:
      return arms;
    case BodyType::LEGS:
      break;
  }
  return legs;
}

inline const engine::Ref<BodyPartsData>& BodyData::Slot(BodyType type) const {
  return const_cast<BodyData*>(this)->Slot(type);
}

inline bool MutantData::empty() const {
  for (const auto& part : _parts)
    if (part.Get() != nullptr) return false;
  return true;
}

}  // namespace game
