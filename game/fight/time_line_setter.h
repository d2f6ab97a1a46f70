#pragma once
// Binds a finishing timeline's "Player", "Enemy", "Hit" and "Sleep" streams like the duel does,
// without playing it. Nothing in the game calls it; it is kept for designers' tools.

#include "engine/anim/animator.h"
#include "engine/anim/playable_director.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// Binds the four fighting streams of `playable`'s timeline to the given objects (the duel's own
// binding adds its "Item" stream and plays it). Does nothing without a timeline.
void BindFightStreams(engine::PlayableDirector& playable, engine::Animator* player,
                      engine::Animator* enemy, engine::GameObject* hit, engine::GameObject* sleep);

class TimeLineSetter : public engine::Behaviour<TimeLineSetter> {
 public:
  void ChangeActor(engine::PlayableDirector* playable, engine::Animator* player,
                   engine::Animator* enemy, engine::GameObject* hit, engine::GameObject* sleep);
};

}  // namespace game
