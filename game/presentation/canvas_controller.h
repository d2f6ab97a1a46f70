#pragma once
// The heads-up display of the laboratory and the fight scene: the coin counter and the level
// number. It declares no creation step, so it registers when created.

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/frame/singleton.h"

namespace game {

struct CanvasControllerFields {
  engine::Ref<engine::Text> currentLevel;  // the level number
  engine::Ref<engine::Text> coin;          // the coin counter; always a decimal integer
};

class CanvasController : public Singleton<CanvasController>, public CanvasControllerFields {
 public:
  using Fields = CanvasControllerFields;

  // Counter label := coinTo; nothing without a label.
  void SetCoin(int coinTo);
  // Level label := level; nothing without a label.
  void SetLevelTextUI(int level);
};

}  // namespace game
