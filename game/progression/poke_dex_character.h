#pragma once
// The collection book: a panel of the map, opened by the map's book button. It lists the
// mutants in a swipeable carousel with the selected one's model, its star rows and an
// upgrade / unlock button. Opening the book is activating its object (Show runs when enabled);
// its close control is bound to Hide.
//
// Book entry s is described by three parallel arrays: `characters[s]` (the carousel item),
// `_bodyData[s]` (the model's body record) and `_MutationsData[s]` (the entry's part records;
// the head part's animal names the entry). Saved values: "POKE_" + the animal's name holds its
// book level 0..4, "UNLOCK" + the animal's number marks it unlocked, "level" is read for the
// unlock-by-level rule.
//
// Three models serve the whole carousel: entry e is shown by slot e mod 3, and a swipe
// re-dresses the slot of the entry beyond the new selection. Where the carousel's ends meet and
// the entry count is not a multiple of 3, the slot whose entry is off screen is used instead,
// so the selection and its neighbours always stand in three different slots.
//
// Rewarded videos: the book remembers which placement it asked for and for which entry; only
// that placement's reward pays, once, and a closed or failed video forgets the request, so a
// later video of another placement never pays a book action.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/sdk/ads.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_records.h"
#include "game/presentation/coin_data.h"

namespace game {

struct PokeDexCharacterFields {
  engine::Ref<engine::ScrollView> _magnetic;                   // the carousel
  std::vector<engine::Ref<engine::RectTransform>> characters;  // the carousel items
  std::vector<engine::Ref<BodyData>> _bodyData;                // the model's record per entry
  std::vector<ActionMutantData> _MutationsData;                // the part records per entry
  std::array<engine::Ref<engine::GameObject>, 3> positions;    // the models' first parents
  glm::vec3 _position{0.0f};                                   // each model's local position
  float _scale = 1.0f;                                         // each model's uniform local scale
  engine::Ref<engine::GameObject> enemy;  // the body template; unset: the OnLaunch one

  std::vector<engine::Ref<engine::Image>> health;  // the three star rows, equal lengths
  std::vector<engine::Ref<engine::Image>> armStrength;
  std::vector<engine::Ref<engine::Image>> legStrength;
  engine::SpriteRef halfStar;
  engine::SpriteRef fullStar;

  engine::Ref<engine::Image> _purchase;  // the action button's image
  engine::SpriteRef upgradeNormal;       // coins, affordable
  engine::SpriteRef upgradeDisabled;     // coins, too few
  engine::SpriteRef upgradeRV;           // upgrade by video
  engine::SpriteRef unlock;              // unlock by video
  glm::vec4 _upgradeColor{1.0f};
  glm::vec4 _upgradeDisabledColor{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Ref<engine::Text> _level;         // "LEVEL " + number
  engine::Ref<engine::Text> _levelUpgrade;  // the price
  engine::Ref<engine::Text> _levelUnlock;   // the unlock condition
  engine::Ref<engine::GameObject> _notAvailable;
  engine::Ref<engine::GameObject> _maxLevel;

  engine::Ref<engine::ParticleSystem> _particle;  // played on an upgrade or unlock
  engine::Ref<CoinData> _coinData;                // the book's wallet
  engine::Ref<engine::Light> _light;              // dimmed while the book is open
  engine::Ref<engine::RectTransform> _rect;       // the panel, scaled in and out
  engine::Ref<engine::GameObject> _input;         // the map's input object, hidden while open

  engine::Ease ease = engine::Ease::OutBack;  // the selected carousel item's emphasis
  float duration = 0.25f;
  float toScale = 1.0f;

  engine::Ref<engine::GameObject> swipeTutorial;
  engine::Ref<engine::GameObject> upgradeTutorial;
  engine::Ref<engine::GameObject> tapTutorial;

  int initialPrice = 150;  // the coin price of entry 0 at book level 0
};

class PokeDexCharacter : public engine::Behaviour<PokeDexCharacter>, public PokeDexCharacterFields {
 public:
  using Fields = PokeDexCharacterFields;

  static constexpr int kTopLevel = 4;
  // Entries past this one are not offered for unlock in the book.
  static constexpr int kLastLevelUnlock = 20;
  static constexpr float kOpenLight = 0.75f;
  static constexpr float kClosedLight = 0.9f;
  static constexpr const char* kUpgradeVideo = "PokedexRewardedVideo";
  static constexpr const char* kUnlockVideo = "PokedexUnlockRewardedVideo";
  static constexpr const char* kRoarState = "Roar";

  // The arm and leg rows' bonus stars at a book level (0 for a value outside 0..4).
  [[nodiscard]] static float ArmBonus(int bookLevel);
  [[nodiscard]] static float LegBonus(int bookLevel);
  // The coin price of entry `entry` at `bookLevel`; none for the video level 2 and the top.
  [[nodiscard]] static std::optional<int> CoinPrice(int initialPrice, int entry, int bookLevel);
  // The unlock-by-level text: "解锁 关卡   " followed by the entry.
  [[nodiscard]] static std::string LevelUnlockText(int entry);

  // Reads "level"; makes IRONMAN and HULK unlocked for good.
  void Awake() override;
  // Shows the panel, registers the carousel's swipes and the reward listener (once however
  // often the book opens), refreshes the selected entry and runs the tutorial step.
  void OnEnable() override;
  void OnDisable() override;

  // Hides the map's input, makes the models, dims the light and scales the panel in.
  void Show();
  // Scales the panel out, then hides the book and gives the map its input back.
  void Hide();
  // The selected entry's rows and button, and the carousel items' emphasis.
  void ShowData();
  // Re-dress the slot of the entry beyond the new selection.
  void ForwardChange();
  void BackChange();
  // The action button: a video request, or a coin upgrade when affordable.
  void Upgrade();
  // The star rows and the action button for entry `index`.
  void Predict(int index);
  void HidePredict();
  // Draws a star row: whole stars for the integer part, then a half star; at least a half star.
  void SetStar(const std::vector<engine::Ref<engine::Image>>& images, float value) const;
  void OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward);

  // Run-time state, for the scene's other pieces and for tests.
  [[nodiscard]] int entryCount() const { return static_cast<int>(_MutationsData.size()); }
  [[nodiscard]] int selectedIndex() const;
  // The entry's animal (its head part's), or none for a missing record.
  [[nodiscard]] std::optional<MutatedParts> AnimalOf(int entry) const;
  [[nodiscard]] bool IsUnlocked(int entry) const;
  [[nodiscard]] int BookLevel(int entry) const;
  [[nodiscard]] BodyDataController* slot(int i) const;
  // The entry model slot i shows, -1 before the models exist.
  [[nodiscard]] int slotEntry(int i) const;
  [[nodiscard]] bool isInstantiated() const { return isInstantiated_; }
  [[nodiscard]] int price() const { return coin; }
  [[nodiscard]] bool upgradeByVideo() const { return Rvwatch; }
  [[nodiscard]] bool unlockByVideo() const { return unlockWatch; }
  // The video the book waits for, empty when none.
  [[nodiscard]] const std::string& pendingVideo() const { return pendingVideo_; }

 private:
  void MakeModels();
  void Dress(int slot, int entry);
  void Place(int slot, int entry);
  void Change(int step);
  void Check(int bookLevel);
  void CheckUnlocked(int bookLevel);
  void CheckLocked(int entry);
  void ShowPrice(int price);
  void SetButton(const engine::SpriteRef& sprite);
  void RaiseBookLevel(int entry);
  void Celebrate(int entry);
  void UnlockEntry(int entry);
  void AfterUpgradeTap();
  void ForgetVideo(const std::string& placement);
  [[nodiscard]] bool OnIntroductionLevel() const;
  [[nodiscard]] int WrapEntry(int value) const;
  [[nodiscard]] int SlotFor(int entry) const;

  std::array<engine::Ref<BodyDataController>, 3> _enemyData;
  std::array<int, 3> slotEntry_{-1, -1, -1};
  bool isInstantiated_ = false;
  int levelIndex = 0;
  int coin = 0;
  bool Rvwatch = false;
  bool unlockWatch = false;
  bool isSwipeShowed = false;
  bool clearing = false;
  engine::Ref<engine::RectTransform> last;
  int index = 0;
  std::string pendingVideo_;   // the placement asked for, until its reward, close or failure
  int pendingEntry_ = -1;      // the entry that video is for
  int64_t upgradeFrame_ = -1;  // the frame of the last Upgrade
};

}  // namespace game
