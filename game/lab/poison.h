#pragma once
// Poison: one potion vial on the laboratory shelf. It shows its potion (label picture, three
// liquid colours), holds its state (locked by level, priced, offered for a rewarded video,
// unlocked; taken or given back; infinite on boss levels), animates its liquid and its unlock,
// and carries the three buttons the laboratory input hits: price ("Buy"), rewarded video
// ("RVwatch") and undo ("Undo").
//
// The laboratory input decides from the state whether a tap may take the vial; the operations
// here only change state and looks. The shelf (GlassManager) sets the first state.
//
// States (isLocked / purchased): locked by level true/false with the lock shown and the vial
// selected; priced true/false with the price button; video offer true/false with the video
// button; unlocked false/true.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/body/body_types.h"
#include "game/lab/potion_data_setter.h"

namespace game {

class GlassManager;

struct PoisonFields {
  engine::Ref<engine::GameObject> _locked;  // the lock, shown while locked
  // The liquid: "_LiquidAmount", "_TopColor", "_MidColor", "_BaseColor", "_FillAmount".
  engine::Ref<engine::MeshRenderer> _poison;
  engine::Ref<engine::ParticleSystem> _particle;         // idle effect of a full vial
  engine::Ref<engine::ParticleSystem> _particleSplash;   // when the syringe takes it
  engine::Ref<engine::MeshRenderer> _Normal;             // the label; main texture = the icon
  engine::Ref<engine::GameObject> _undoButton;           // collider tagged "Undo", a grandchild
  engine::Ref<engine::GameObject> _NotPurchased;         // the cover while not bought
  engine::Ref<engine::GameObject> getButton;             // "RVwatch", a child of the vial
  engine::Ref<engine::GameObject> getPurchase;           // "Buy", a child of the vial
  float outValue = 1.0f;                                 // "_LiquidAmount" of a full vial
  float inValue = 0.0f;                                  // "_LiquidAmount" of an emptied vial
  float duration = 0.5f;                                 // seconds of one liquid tween
  engine::Ref<engine::Text> _moneyText;                  // the price
  std::vector<engine::Ref<engine::MeshRenderer>> chain;  // the first two fade on unlock
  engine::Ref<engine::Animator> lockAnimation;           // plays "Unlock"
  std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;  // tinted with the base
  engine::Ref<engine::GameObject> isInfiniteEffects;  // while infinite, unlocked and bought
  engine::Ref<engine::ParticleSystem> _Unlock;        // at the end of the unlock animation
};

class Poison : public engine::Behaviour<Poison>, public PoisonFields {
 public:
  using Fields = PoisonFields;

  // Scale of an offer button once it has popped in.
  static constexpr float kOfferButtonScale = 0.142f;

  // ---- Set-up by the shelf ----
  // Takes the potion: its number, the label's picture and the three colours.
  void SetPoison(const PotionDataSetter& potion);
  // Tints the particle systems with the base colour and fills the liquid's colours.
  void SetColor();
  // Infinite vials can be taken again and again (boss levels).
  void SetIsInfinite(bool infinite);
  // Locked by level: colours first when `color`; the cover and the lock shown.
  void Locked(bool color);
  // Priced: the price button shown; when not bought, its text and `cost` = money.
  void Purchased(bool isPurhcased, int money);
  // Switches a priced vial to the video offer when the player cannot afford it; never back.
  void MoneySpriteChange(bool canBuy);
  // Unlocks at once, or with the lock animation, the chains' fade and the unlock effect.
  void Unlocked(bool animation);

  // ---- The player's hands (through the laboratory input) ----
  // The syringe takes the vial: it drains (and refills on boss levels).
  void Select();
  // The vial is given back: it refills, then counts as not taken and hides its undo button.
  void Deselect();
  // Shows the undo button, except in the tutorial.
  void UndoButton();
  // Asks the shelf for the rewarded video that unlocks this vial.
  void WatchRV();
  // Buys the vial when the coins cover its price; a vial already bought is never charged again.
  void Sold();
  // Hides the label.
  void Hide();

  // ---- Accessors ----
  [[nodiscard]] MutatedParts GetMutation() const { return _mutated; }
  [[nodiscard]] glm::vec4 GetColor() const { return _color; }
  [[nodiscard]] bool IsLocked() const { return isLocked; }
  // Taken (its liquid is in the syringe), or not to be taken now (the lock shows).
  [[nodiscard]] bool IsSelected() const { return isSelected; }
  void SetSelect(bool selected) { isSelected = selected; }
  [[nodiscard]] bool IsInfinite() const { return isInfinite_; }
  [[nodiscard]] bool IsPurchased() const { return purchased; }
  [[nodiscard]] int Cost() const { return cost; }

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowLock(bool shown);
  void RefreshInfiniteEffects();
  void FadeChains();
  void FinishUnlock();
  void TweenLiquid(float to, std::function<void()> onComplete);
  [[nodiscard]] std::shared_ptr<engine::Material> LiquidMaterial() const;

  MutatedParts _mutated = MutatedParts::BUNNY;
  glm::vec4 _color{1.0f};
  glm::vec4 _colorMid{1.0f};
  glm::vec4 _colorTop{1.0f};
  engine::Ref<GlassManager> _input;  // the shelf, found at the start step
  bool isSelected = false;
  bool isLocked = false;
  bool purchased = false;
  bool isInfinite_ = false;
  int cost = 0;
  glm::vec4 chainColor_{1.0f};  // the first chain's colour when the unlock began
  float fade_ = 1.0f;           // the chains' alpha during the unlock
};

}  // namespace game
