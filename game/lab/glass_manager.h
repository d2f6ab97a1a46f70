#pragma once
// GlassManager: the laboratory's potion shelf. When created it builds one vial per potion
// record in a horizontal snap carousel; at its start step it opens as many slots as the level
// allows and locks, prices or unlocks each vial; it unlocks vials bought with coins or earned
// with a rewarded video, and gives the fight button its two looks.
//
// It declares its own creation step, so it registers as the scene's shelf on first look-up.
// Its creation step reads the level index, so the scene's GameController must be created
// before it.
//
// Saved values: "UNLOCK" + the potion's number is 1 once the potion is unlocked for good
// (bought, earned, or IRONMAN and HULK at the tutorial); any other value reads as locked. An
// unlocked potion's vial is open whatever the level's slot count.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/sdk/ads.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/frame/singleton.h"
#include "game/lab/poison.h"
#include "game/lab/potion_data_setter.h"

namespace game {

struct GlassManagerFields {
  engine::SpriteRef interactableSprite;    // the fight button while it can be pressed
  engine::SpriteRef UninteractableSprite;  // the fight button while it cannot
  engine::Ref<engine::Button> button;      // the laboratory's fight button
  // One shelf slot: a holder whose first child carries the vial.
  engine::Ref<engine::GameObject> potion;
  engine::Ref<engine::GameObject> parentPotions;  // the carousel's content
  std::vector<PotionDataSetter> poisonData;       // slot i shows poisonData[i]
  std::vector<int> poisonCoins;                   // the coin price of slot i
  engine::Ref<engine::ScrollView> _scroll;
  std::vector<int> tutorial;  // slot numbers handed out by NextTutorial
};

class GlassManager : public Singleton<GlassManager>, public GlassManagerFields {
 public:
  using Fields = GlassManagerFields;

  // The fight button's pop when it gets its active look.
  static constexpr float kButtonPopScale = 1.120963f;
  static constexpr float kButtonPopFrom = 0.9f;
  static constexpr float kButtonPopSeconds = 0.5f;

  // ---- Set-up ----
  // Builds one slot per potion record under the carousel's content.
  void Potions();
  // Opens 2 slots at level index 0, one more per level, 21 from level index 19 on.
  void SetLevel();
  // Sets every vial up for `index` open slots.
  void Setup(int index);
  // The per-slot variant of the set-up; the laboratory's flow does not use it.
  void SetPoisons(const UnlockPoisonData& unlock);

  // ---- Purchases and rewarded unlocks ----
  // After a purchase: every priced vial the player can no longer afford offers the video.
  void CanBuyCheck();
  // Asks for the rewarded video that unlocks `poisonT`; `index` is its potion's number. A
  // second request replaces the first.
  void WatchRewardedVideo(int index, Poison* poisonT);
  // Stores "UNLOCK" + index = 1.
  void SetUnlockSetter(int index);
  // The shared reward event of every placement: unlocks the vial that waits, if the reward is
  // for the shelf's own video.
  void OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward);
  // The shelf's video was closed or failed: the vial no longer waits (it can be asked again).
  void OnVideoEnded(const std::string& placement);

  // ---- For the input, the hints and the lab mutant ----
  // The rectangle of slot `index`'s holder (the carousel scrolls to it); null out of range.
  [[nodiscard]] engine::RectTransform* GetPotion(int index) const;
  // The fight button's active look (touchable, popping) and its inactive look.
  void ShowButton();
  void HideButton();
  // Marks every vial as taken but the next slot of `tutorial`, and returns that vial's
  // transform; null once the list is used up.
  engine::Transform* NextTutorial();

  [[nodiscard]] const std::vector<engine::Ref<Poison>>& Glasses() const { return glasses; }
  [[nodiscard]] int OpenSlots() const { return potionIndex; }
  [[nodiscard]] int PendingRewardIndex() const { return lastPotionIndex; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUpSlot(int slot, int open, bool bossLevel);
  [[nodiscard]] bool HasPrice(int slot) const;
  // Whether "UNLOCK" + `number` says the potion is unlocked for good (only the value 1 does).
  [[nodiscard]] static bool SavedUnlocked(int number);
  void ClearPending();

  std::vector<engine::Ref<Poison>> glasses;  // the vials in slot order
  int _index = 0;                            // the level index
  int potionIndex = 0;                       // open slots
  int lastPotionIndex = -1;                  // the potion number that waits for a reward; -1 none
  engine::Ref<Poison> poisonTemp;
  std::string pendingPlacement_;  // the placement of the video the waiting vial asked for
  int tutorialIndex = 0;
};

}  // namespace game
