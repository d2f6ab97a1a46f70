#pragma once
// One clip per body part for the syringe's model, played through the clip player on its own
// object with each clip's stored fade. Nothing in the laboratory's flow calls it.

#include <memory>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "game/body/body_types.h"

namespace game {

struct InjectionClipPlayerFields {
  std::shared_ptr<const engine::Clip> _head;
  std::shared_ptr<const engine::Clip> _body;
  std::shared_ptr<const engine::Clip> _hand;
  std::shared_ptr<const engine::Clip> _leg;
};

class InjectionClipPlayer : public engine::Behaviour<InjectionClipPlayer>,
                            public InjectionClipPlayerFields {
 public:
  using Fields = InjectionClipPlayerFields;

  // Takes the clip player of its own object.
  void Awake() override;
  // Plays that part's clip; nothing without a clip player.
  void PlayAnimation(BodyType type);

 private:
  engine::Ref<engine::ClipPlayer> _clipPlayer;
};

}  // namespace game
