/*
 * Routes scene objects into a timeline by comparing each output's stream name with four fixed
 * names; the pointer-taking method only adds a null check before handing over to the free
 * function.
 */
#include "game/fight/time_line_setter.h"

#include <string>

namespace game {

void BindFightStreams(engine::PlayableDirector& playable, engine::Animator* player,
                      engine::Animator* enemy, engine::GameObject* hit, engine::GameObject* sleep) {
  if (playable.playableAsset == nullptr) return;
  for (const engine::TimelineOutput& output : playable.playableAsset->outputs()) {
    const std::string& stream = output.streamName;
    // Names must match exactly, case included. An output with another name keeps its binding, and
    // two outputs sharing a name both get the same object.
    if (stream == "Player") {
      playable.SetGenericBinding(stream, player);
    } else if (stream == "Enemy") {
      playable.SetGenericBinding(stream, enemy);
    } else if (stream == "Hit") {
      playable.SetGenericBinding(stream, hit);
    } else if (stream == "Sleep") {
      playable.SetGenericBinding(stream, sleep);
    }
  }
}

void TimeLineSetter::ChangeActor(engine::PlayableDirector* playable, engine::Animator* player,
                                 engine::Animator* enemy, engine::GameObject* hit,
                                 engine::GameObject* sleep) {
  if (playable != nullptr) BindFightStreams(*playable, player, enemy, hit, sleep);
}

}  // namespace game
