/*
 * Maps a body part to one of four clips and plays it on the clip player found at creation.
 */
#include "game/lab/injection_clip_player.h"

#include "engine/core/game_object.h"

namespace game {

void InjectionClipPlayer::Awake() {
  _clipPlayer = gameObject().GetComponent<engine::ClipPlayer>();
}

void InjectionClipPlayer::PlayAnimation(BodyType type) {
  engine::ClipPlayer* player = _clipPlayer.Get();
  if (player == nullptr) return;
  // A value outside these four parts matches no case and leaves the current playback alone.
  switch (type) {
    case BodyType::HEAD:
      player->Play(_head);
      break;
    case BodyType::BODY:
      player->Play(_body);
      break;
    case BodyType::ARMS:
      player->Play(_hand);
      break;
    case BodyType::LEGS:
      player->Play(_leg);
      break;
  }
}

}  // namespace game
