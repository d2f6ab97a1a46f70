#pragma once
// The fight scene's win screen: the unlock-progress panel (the level's unlock picture filling,
// the coin reward, unlock by video or decline) and the reward wheel (a pointer turning over
// eight multiplier sectors, the amount following it, the video button and the plain-reward
// control). The frame's win channel activates it; its transition ends in the frame's reload,
// which the scene binds on the transition itself.
//
//   WinCanvas (canvas)
//     WinScreen (LevelUpgrader, inactive) / Dim
//       WinPanel / Title, UnlockProgress (AnimationListUI) / NewPotion, Picture / Silhouette,
//                  Fill; Percent, Reward / Coin, Amount, Plus;  GetUnlock, DeclineUnlock
//       Wheel (inactive) / Title, Dial / Sector0..7, Pointer (Multiplier) / Needle, Tip;
//                  Hub, Prize / Coin, Amount;  WheelVideo, TakeReward

#include <vector>

#include "engine/core/game_object.h"
#include "game/frame/game_event.h"
#include "game/presentation/cut_out.h"
#include "game/progression/level_upgrader.h"
#include "game/progression/multiplier.h"

namespace game::scenes {

struct WinScreenDesign {
  // The potion each picture's offer unlocks, by picture index (the shelf's slot opened by the
  // next level); picture 19 stands for the levels past the offer.
  std::vector<MutatedParts> unlocks;
  std::vector<RotationPrice> rows = Multiplier::DefaultRows();
  float speedRotate = Multiplier::kDefaultSpeed;
  float fillSeconds = 2.0f;
};

// The authored screen.
[[nodiscard]] WinScreenDesign DefaultWinScreenDesign();

struct WinScreenLinks {
  GameEvent* winEvent = nullptr;                 // activates the screen
  engine::GameObject* touchPad = nullptr;        // the fight's controls
  std::vector<engine::GameObject*> environment;  // hidden a second after the screen shows
  CutOut* transition = nullptr;
};

// Builds the screen in the current world and listens to the win channel. The wheel's design is
// checked here: a wheel that can never reach a row is reported and replaced by the authored one.
LevelUpgrader* BuildWinScreen(const WinScreenLinks& links,
                              WinScreenDesign design = DefaultWinScreenDesign());

}  // namespace game::scenes
