#pragma once
// The laboratory mutant: it makes the player's body from the body template when the laboratory
// starts, empties the player's body record, and carries out the laboratory's two body changes:
// Morphing puts an animal's part on a body part after the syringe's release, UndoMutation takes
// an injection back. Around each change it keeps the record in step and raises the two weapon
// events that let the weapon model leave and re-seat itself on the body.
//
// The body it makes survives the load of the fight scene; the record it writes (`_body`, one
// asset shared with the fight) is the one the fight reads.
//
// Per body part: human at the start (lastAnimators entry empty) -> animal A (a morph) ->
// animal B (a later morph on the same part: A morphs out) -> human again (an undo: the entry
// holds the human part's morph, which the next morph on that part hides).
//
// A scene singleton whose creation step replaces the base one: it registers at the first
// Instance() look-up.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_part_animate.h"
#include "game/body/body_records.h"
#include "game/body/body_types.h"
#include "game/frame/singleton.h"
#include "game/lab/injection_controller.h"
#include "game/lab/poison.h"

namespace game {

class GameController;
class GlassManager;
class InputManager;
class StatusSystem;

// One animal's objects as the inert Body component hands them over; nothing reads them.
struct BodyAnimator {
  std::vector<engine::Ref<engine::GameObject>> body;
};

struct PlayerFields {
  engine::Ref<InjectionController> _injectionController;
  engine::Ref<BodyData> _body;  // the player's record, shared with the fight
  // Seconds before a new part morphs in, by body part.
  float headDuration = 0.3f;
  float chestDuration = 0.3f;
  float armsDuration = 0.3f;
  float legsDuration = 0.3f;
  glm::vec4 defaultColor{1.0f};                   // a human part's colour after an undo
  engine::Ref<engine::GameObject> startPosition;  // where the body is made
};

class Player : public Singleton<Player>, public PlayerFields {
 public:
  using Fields = PlayerFields;

  // The waits inside Morphing between the weapon leaving and coming back, in seconds.
  static constexpr float kUndoButtonWait = 0.2f;
  static constexpr float kWeaponBackWait = 0.2f;

  // The weapon model should (re)appear on the body.
  static inline engine::Event<> WeaponShow;
  // The weapon model should leave the body.
  static inline engine::Event<> WeaponHide;

  // The controller of the body this mutant made; null without the template holder.
  [[nodiscard]] BodyDataController* GetBody() const { return _bodyDataController.Get(); }
  // Puts `mutated`'s part on `part`: the old part morphs out, after the part's wait the new one
  // morphs in, then the record is written and the syringe goes back to the shelf. Ends when the
  // body, the record and the buttons are updated; the morph's tweens run on after it. A
  // cancelled token ends it at its next wait.
  // `poison` is the vial the potion came from (it comes back when its part is replaced).
  [[nodiscard]] engine::Task<> Morphing(BodyType part, MutatedParts mutated, Poison* poison,
                                        engine::CancellationToken token);
  // Takes `getMutation`'s injection back: its part morphs out and, after legsDuration, the human
  // part morphs in and the record's slot is emptied. An animal never injected: nothing. A morph
  // of that animal still on its way to the record ends there (the weapon comes back). A
  // cancelled undo finishes at once (human part back, slot empty) before it ends.
  [[nodiscard]] engine::Task<> UndoMutation(MutatedParts getMutation,
                                            engine::CancellationToken token);
  // How many of the record's four slots hold a part (0..4).
  [[nodiscard]] int GetCountPotionUsed() const;
  // Files one animal's objects; nothing reads them.
  void AddMutated(BodyAnimator animator, MutatedParts mutatedParts);

  // Makes the body from the template at startPosition; does not register the singleton.
  void Awake() override;
  // Caches the scene's input and frame; empties the record.
  void Start() override;

  // What each body part shows now (null: never injected); for tests and the hints.
  [[nodiscard]] BodyPartAnimate* lastAnimator(BodyType part) const;
  [[nodiscard]] BodyPartAnimate* humanPart(BodyType part) const;
  // The vial whose potion is on that body part; null when none.
  [[nodiscard]] Poison* lastPoison(BodyType part) const;

  // The collection book's bonus to the arm and leg rows for an animal's saved "POKE_" level.
  [[nodiscard]] static float ArmBonus(MutatedParts animal);
  [[nodiscard]] static float LegBonus(MutatedParts animal);
  // What a part record adds to its star row: its health for the head and body, its damage with
  // the collection book's bonus for the arms and legs.
  [[nodiscard]] static float PartValue(const PartsData& part);

 private:
  [[nodiscard]] float WaitFor(BodyType part) const;
  // The frame's record of that animal's part for that body part; null without a frame.
  [[nodiscard]] BodyPartsData* RecordOf(MutatedParts mutated, BodyType part) const;
  // The star panel's row for a part record: added after an injection, taken away by its undo.
  void ShowStars(const PartsData& part, bool add) const;
  // The fight button's look: active from two mutated parts on.
  void RefreshFightButton() const;
  // The end of an undo: the human part back, the record's slot and the stars emptied.
  void FinishUndo(MutatedParts getMutation);

  engine::Ref<BodyDataController> _bodyDataController;
  std::vector<engine::Ref<BodyPartAnimate>> _bodyParts;  // the human parts, by BodyType
  std::array<engine::Ref<BodyPartAnimate>, kMutatedPartsCount> _MutationAnimators;
  std::array<BodyType, kMutatedPartsCount> _BodyTypeData{};
  std::array<engine::Ref<BodyPartAnimate>, kBodyTypeCount> lastAnimators;
  std::array<engine::Ref<Poison>, kBodyTypeCount> lastPoisons;
  // By body part: the animal whose morph has shown its part but not yet written its record.
  // An undo of that animal in between clears it, and the morph then stops where it stands, so
  // the record and the stars never get the part the undo has taken back.
  std::array<std::optional<MutatedParts>, kBodyTypeCount> pendingRecords;
  engine::Ref<InputManager> _glasses;
  engine::Ref<GlassManager> _manager;
  engine::Ref<StatusSystem> _statusSystem;
  engine::Ref<GameController> _game;
  std::map<MutatedParts, BodyAnimator> _mutations;
};

}  // namespace game
