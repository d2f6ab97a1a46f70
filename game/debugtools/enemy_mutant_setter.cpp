/*
 * Keeps a body record and four per-part animal fields in step. Waking copies the animals of the
 * record's filled slots into the fields, a later change writes slot and field together, and the
 * static readers share one helper that answers BUNNY while no instance exists.
 */
#include "game/debugtools/enemy_mutant_setter.h"

namespace game {

void EnemyMutantSetter::Awake() {
  const BodyData* record = _body.Get();
  if (record == nullptr) return;
  for (int i = 0; i < kBodyTypeCount; ++i) {
    const auto part = static_cast<BodyType>(i);
    if (const BodyPartsData* slot = record->Slot(part).Get()) *Field(part) = slot->bodyType.animal;
  }
}

void EnemyMutantSetter::SetMutantPart(const BodyPartsData* _mutated, BodyType body) {
  BodyData* record = _body.Get();
  if (!IsBodyType(body) || record == nullptr || _mutated == nullptr) return;
  // The slot refers to the caller's part record itself, and the cast drops only the const of the
  // parameter.
  record->Slot(body) = const_cast<BodyPartsData*>(_mutated);
  *Field(body) = _mutated->bodyType.animal;
}

MutatedParts EnemyMutantSetter::Shown(BodyType part) const {
  if (!IsBodyType(part)) return MutatedParts::BUNNY;
  return *const_cast<EnemyMutantSetter*>(this)->Field(part);
}

MutatedParts* EnemyMutantSetter::Field(BodyType part) {
  switch (part) {
    case BodyType::HEAD:
      return &_headMutant;
    case BodyType::BODY:
      return &_bodyMutant;
    case BodyType::ARMS:
      return &_armsMutant;
    case BodyType::LEGS:
      break;
  }
  // LEGS leaves the switch to land here, and so would a value outside the enumeration, so callers
  // check the part first.
  return &_legsMutant;
}

namespace {
MutatedParts ShownBy(BodyType part) {
  const EnemyMutantSetter* setter = EnemyMutantSetter::Instance();
  return setter != nullptr ? setter->Shown(part) : MutatedParts::BUNNY;
}
}  // namespace

MutatedParts EnemyMutantSetter::_HeadMutatedParts() {
  return ShownBy(BodyType::HEAD);
}
MutatedParts EnemyMutantSetter::_BodyMutatedParts() {
  return ShownBy(BodyType::BODY);
}
MutatedParts EnemyMutantSetter::_ArmsMutatedParts() {
  return ShownBy(BodyType::ARMS);
}
MutatedParts EnemyMutantSetter::_LegsMutatedParts() {
  return ShownBy(BodyType::LEGS);
}

}  // namespace game
