#pragma once
// The laboratory's owner of the input mode (InputType), and of the interactable state of the
// fight button and the weapon button.
//
// Taps (SLIDE only, and not while a potion sequence runs): a press casts a ray from the camera
// through the finger and remembers what it hit, by tag: "RVwatch" and "Buy" (children of a
// vial), "Undo" (a grandchild of a vial) or a vial's own collider. The release acts on it; a
// press whose vial slides along x by `offset` or more (the shelf scrolls) is dropped.
//
// Modes: the scene starts in SLIDE; a filled syringe turns it to INJECTION; an accepted release
// on a body part turns it to NONE (written by the tip sensor) until the morph has ended; the
// tournament bracket and the hints' freeze switch it from outside.
//
// A scene singleton whose own creation step replaces the base one: it registers at the first
// Instance() look-up.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/singleton.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_type.h"
#include "game/lab/poison.h"
#include "game/lab/tariur.h"

namespace game {

struct InputManagerFields {
  // Its integer value, taken as a float, is the reach of the tap's ray; it filters nothing.
  engine::LayerMask howerMask{1000u};
  float offset = 0.5f;                        // drop threshold of a held tap, world units along x
  engine::Ref<engine::Animator> _injection;   // the syringe's "Injection" and "Aim" states
  engine::Ref<InjectionController> _injectionController;
  engine::Ref<Tariur> _tariur;
  engine::Ref<engine::ScrollView> _scroller;  // the shelf's carousel; its elements are the slots
  engine::Ref<engine::Button> _button;        // the fight button
  engine::Ref<engine::Button> _weapon;        // the weapon button
  engine::Ref<engine::GameObject> swipe;      // the hints' swipe hint
};

class InputManager : public Singleton<InputManager>, public InputManagerFields {
 public:
  using Fields = InputManagerFields;

  // Raised by nothing the laboratory runs; kept for liquid shaders that may listen.
  static inline engine::Event<float> Wobble;

  // The mode of the scene's instance; NONE without one. Read every frame by the syringe.
  [[nodiscard]] static InputType Type();
  // SLIDE first clears isSelected, switches the shelf's touch handling on and makes the weapon
  // button interactable; then the mode is stored.
  void SetType(InputType type);
  [[nodiscard]] InputType type() const { return _type; }

  // The fight button's interactable flag.
  void BtnEnabled();
  void BtnDisabled();

  // What the player hears and feels as the plunger moves: the "Inject" sound and the light
  // constant vibration (filling the syringe and injecting a part alike).
  static void PlayInjectFeedback();

  // Taking a potion: the syringe dips, fills from the vial and comes back up ready to drag.
  // Started without being awaited; a new one cancels the one before at its next wait.
  engine::Task<> Select(engine::CancellationToken token);
  // The undo button's tap: starts UndoAction for a vial that is taken and not locked.
  void Undo();
  // Taking an injection back: the vial refills and the mutant's part turns human again.
  engine::Task<> UndoAction(engine::CancellationToken token);

  // Takes the main camera; replaces the base creation step.
  void Awake() override;
  void Start() override;
  // The taps of one frame.
  void Update() override;
  // Ends a running potion sequence and undo with the input (a laboratory left mid-fill).
  void OnDestroy() override;

  // The vial of the current tap or sequence; null when none.
  [[nodiscard]] Poison* selected() const { return _selected.Get(); }

  // A potion sequence has started; taps are ignored until the mode is next set to SLIDE.
  bool isSelected = false;

 private:
  // The weapon button, only while its object is active in the hierarchy.
  void WeaponEnabled();
  void WeaponDisabled();
  void SetWeaponInteractable(bool on);
  void OnPress();
  void OnRelease();
  // A held tap whose vial has slid along x by `offset` or more is dropped.
  void DropMovedTap();
  void StartSelect();
  void ScrollTo(const Poison& vial, bool keepTouch) const;

  // An uncalled slosh source for potion shaders: raises Wobble with a remapped sine.
  void WobblePotionShader();

  InputType _type = InputType::NONE;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<Poison> _selected;
  float _startPositionX = 0.0f;
  engine::CancellationTokenSource token;
  engine::CancellationTokenSource undoToken;
  bool rvWatch = false;
  bool buy = false;
  bool undo = false;
  bool potionSelect = false;
  bool isClicked = false;

  float amplitude = 1.0f;
  float omega = 1.0f;
  float low = 0.0f;
  float max = 1.0f;
  float low1 = 0.0f;
  float max1 = 1.0f;
  float index = 0.0f;
};

}  // namespace game
