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
};

class EnemyMutantSetter : public Singleton<EnemyMutantSetter>, public EnemyMutantSetterFields {
 public:
  using Fields = EnemyMutantSetterFields;

  // Registers at the first look-up, not at creation.
  void Awake() override {}

  [[nodiscard]] BodyData* GetData() const { return _body.Get(); }
};

}  // namespace game
