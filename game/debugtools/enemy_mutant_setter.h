#pragma once
// The test opponent: with the debug Test flag on, the opponent of every fight wears this body
// record in place of the level's or the tournament's opponent. The record is an asset, so what
// one scene puts in it the next scene's fight still sees.

#include "engine/core/object.h"
#include "game/body/body_records.h"
#include "game/frame/singleton.h"

namespace game {

struct EnemyMutantSetterFields {
  engine::Ref<BodyData> _body;  // the test opponent's body record
  // The kind the debug options show for each part. A slot that holds a record overrides its
  // field when the setter is created; a human slot leaves the designer's value.
  MutatedParts _headMutant = MutatedParts::BUNNY;
  MutatedParts _bodyMutant = MutatedParts::BUNNY;
  MutatedParts _armsMutant = MutatedParts::BUNNY;
  MutatedParts _legsMutant = MutatedParts::BUNNY;
};

class EnemyMutantSetter : public Singleton<EnemyMutantSetter>, public EnemyMutantSetterFields {
 public:
  using Fields = EnemyMutantSetterFields;

  // Reads the record's animal slots into the fields. Registers at the first look-up, not
  // here.
  void Awake() override;

  // Puts `_mutated` into the slot of `body` and shows its animal; any other BodyType value, or
  // no record, changes nothing.
  void SetMutantPart(const BodyPartsData* _mutated, BodyType body);

  [[nodiscard]] BodyData* GetData() const { return _body.Get(); }
  // The kind shown for `part` (BUNNY for a value that is no body part).
  [[nodiscard]] MutatedParts Shown(BodyType part) const;

  // The current instance's fields; BUNNY without one.
  [[nodiscard]] static MutatedParts _HeadMutatedParts();
  [[nodiscard]] static MutatedParts _BodyMutatedParts();
  [[nodiscard]] static MutatedParts _ArmsMutatedParts();
  [[nodiscard]] static MutatedParts _LegsMutatedParts();

 private:
  [[nodiscard]] MutatedParts* Field(BodyType part);
};

}  // namespace game
