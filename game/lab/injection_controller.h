#pragma once
// The syringe drag: while the laboratory's input is in INJECTION the filled syringe follows the
// finger, one tenth of the scaled finger movement per frame, inside the move limits (movement
// past a limit is lost, so the syringe leaves the limit as soon as the finger turns back). After
// a morph it sends the tip sensor up and back to its start pose and returns the input to the
// shelf. A refused release can glide the syringe back to its rest (`returnSeconds`); the next
// press takes it from wherever it is. It runs every frame through the batched update.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "game/body/body_types.h"
#include "game/frame/batch_update.h"
#include "game/lab/injection_detector.h"
#include "game/lab/poison.h"
#include "game/lab/tariur.h"

namespace game {

class InputManager;
class Player;

struct InjectionControllerFields {
  engine::Ref<engine::GameObject> injection;  // the syringe object the finger moves
  glm::vec2 moveLimitsX{-2.0f, 2.0f};         // allowed world x: minimum, maximum
  glm::vec2 moveLimitsY{-2.0f, 2.0f};         // allowed world y: minimum, maximum
  float _sensitivity = 40.0f;                 // scale of the finger position (screen fractions)
  engine::Ref<InjectionDetector> _detector;   // the tip sensor; moves with `injection`
  engine::Ref<Tariur> _tariur;                // the syringe body
  // Seconds in which a release off the parts glides the syringe back to where it rested when
  // the scene started, so the player sees it refused; 0: it stays where it was let go.
  float returnSeconds = 0.0f;
};

class InjectionController : public engine::Behaviour<InjectionController>,
                            public InjectionControllerFields,
                            public IBatchUpdate {
 public:
  using Fields = InjectionControllerFields;

  // World y the sensor flies up to after a morph, and the seconds of that flight (and of the
  // wait before its reset).
  static constexpr float kFlyUpY = 1.8f;
  static constexpr float kFlyUpSeconds = 0.5f;

  // Takes the mutant and the input; registers with the batched update for every frame.
  void Start() override;
  // Cancels a running injection and stops the sensor's flight.
  void OnDestroy() override;

  // Drag and release of one frame (INJECTION only, and not while the debug panel is shown).
  void BatchUpdate() override;
  // One step of the drag.
  void Move();
  // The potion in the syringe and the vial it came from (the start of a potion sequence).
  void SetMutation(MutatedParts mutated, Poison* poison) {
    _mutated = mutated;
    _poison = poison;
  }
  [[nodiscard]] MutatedParts GetMutation() const { return _mutated; }
  // The body part that receives the injection (the tip sensor's accepted release).
  void SetBodyPart(BodyType type) { _part = type; }
  [[nodiscard]] BodyType bodyPart() const { return _part; }
  // The injection: the syringe empties, then the mutant's part morphs. Started without being
  // awaited; a new one cancels the one before.
  engine::Task<> Morphing();
  // After the morph: the sensor flies up and is reset 0.5 s later; the shelf opens at once.
  void ReUse();
  // The sensor's return to its start pose (the end of an undo).
  void DetectorReUse();
  // Passes an undo on to the mutant and completes with it.
  [[nodiscard]] engine::Task<> UndoMutation(MutatedParts getMutation,
                                            engine::CancellationToken token);

  [[nodiscard]] bool dragged() const { return isDragged; }
  [[nodiscard]] Poison* poison() const { return _poison.Get(); }

 private:
  // The pointer in screen fractions times the sensitivity.
  [[nodiscard]] glm::vec2 ScaledPointer() const;
  // A press takes the syringe where it is: any glide back to its rest stops.
  void Grab();
  // A refused release: the syringe glides back to its rest.
  void ReturnToRest();

  engine::Ref<InputManager> _glasses;
  engine::Ref<Player> _player;
  MutatedParts _mutated = MutatedParts::BUNNY;
  engine::Ref<Poison> _poison;
  BodyType _part = BodyType::HEAD;
  bool isDragged = false;
  float _x = 0.0f;
  float _y = 0.0f;
  glm::vec3 _touch{0.0f};
  glm::vec3 _targetPos{0.0f};
  glm::vec2 _mouseReference{0.0f};
  glm::vec3 restPosition_{0.0f};  // where `injection` stood when the scene started
  engine::CancellationTokenSource morphingToken;
};

}  // namespace game
