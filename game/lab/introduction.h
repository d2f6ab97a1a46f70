#pragma once
// Introduction: the laboratory's onboarding hints. The other laboratory components advance it
// with Next() at fixed moments; it never reads a touch itself.
//
//   level index 0  the guided walkthrough: two fixed injections (potionOrder / bodyOrder), the
//                  body part to inject glows, only the expected potion and part are accepted
//   level index 1  the arm and leg star rows and the weapon are hidden
//   level index 2  after the first injection a hint points at the shelf again
//   level index 4  the first injection brings out the weapon button with its hint
//
// Steps at level index 0 (orderIndex, then it goes up by one):
//   0 first tutorial potion tapped   tap-the-body hint, the first part glows
//   1 first injection starts         glow stops, swipe hint; the second potion is expected
//   2 the next tap anywhere          carousel to slot 1, tap-the-potion hint
//   3 second tutorial potion tapped  tap-the-body hint, the second part glows
//   4+ second injection starts       glow stops, the way to the fight is shown
//
// Before the fight scene loads it gives the four human parts back their base colour.
// A scene singleton whose creation step does nothing: it registers at the first look-up.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/scroll_view.h"
#include "game/body/body_types.h"
#include "game/frame/singleton.h"
#include "game/lab/glass_manager.h"
#include "game/lab/input_manager.h"

namespace game {

struct IntroductionFields {
  engine::Ref<engine::ScrollView> _scroll;  // the shelf's carousel
  engine::Ref<GlassManager> _glass;
  engine::Ref<engine::GameObject> clickPotion;       // tap the potion
  engine::Ref<engine::GameObject> clickBody;         // inject the body part
  engine::Ref<engine::GameObject> swipe;             // after the first tutorial injection
  engine::Ref<engine::GameObject> clickPotionAgain;  // level index 2: take a potion again
  engine::Ref<engine::GameObject> clickWeapon;       // press the weapon button
  engine::Ref<engine::GameObject> goFight;           // the walkthrough's last hint
  engine::Ref<engine::GameObject> go;                // hidden during the walkthrough
  engine::Ref<engine::GameObject> weapon;            // the weapon button's object
  engine::Ref<engine::GameObject> stats;             // the star panel's object
  std::vector<engine::Ref<engine::GameObject>> statsArm, statsLEg;  // the arm and leg rows
  engine::Ref<engine::GameObject> _ad, _free;  // the weapon's video mark and its free mark
  std::array<BodyType, 2> bodyOrder{BodyType::BODY, BodyType::ARMS};
  std::array<MutatedParts, 2> potionOrder{MutatedParts::IRONMAN, MutatedParts::HULK};
  glm::vec4 _color{0.45f, 1.0f, 0.55f, 1.0f};  // the glow colour
  float duration = 0.5f;                       // seconds of one half of the glow
  glm::vec4 defaultColor{1.0f};                // the human parts' base colour
  int index = 0;                               // the slot MoveToScroll scrolls to
};

class Introduction : public Singleton<Introduction>, public IntroductionFields {
 public:
  using Fields = IntroductionFields;

  // The lab mutant's human parts in BodyType order; an empty list changes nothing.
  void SetBodyData(const std::vector<engine::GameObject*>& bodydata);
  // The potion and the body part the walkthrough expects now.
  [[nodiscard]] MutatedParts GetMutation() const;
  [[nodiscard]] BodyType GetBodyType() const;
  // Advances the hints of the level (nothing at levels without any).
  void Next();
  // A looping back-and-forth of the part's colour towards the glow colour.
  void Glow(engine::SkinnedMeshRenderer* renderer);
  // Freezes the laboratory: input NONE, the carousel's touch off.
  void DisableController();
  // Scrolls the carousel to slot `index`.
  void MoveToScroll();
  // Gives the four human parts their base colour back (before the fight).
  void ResetColor();

  [[nodiscard]] int OrderIndex() const { return orderIndex; }
  [[nodiscard]] int PotionIndex() const { return potionIndex; }

  // Does nothing: the hints register at the first look-up.
  void Awake() override {}
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void NextTutorial();
  void StopGlow(engine::SkinnedMeshRenderer* renderer);
  void ScrollToSlot(int slot);
  [[nodiscard]] engine::SkinnedMeshRenderer* PartOf(BodyType part) const;

  engine::Ref<engine::SkinnedMeshRenderer> head, body, arm, leg;
  engine::Ref<InputManager> _inputManager;
  int orderIndex = 0;
  int potionIndex = 0;
};

}  // namespace game
