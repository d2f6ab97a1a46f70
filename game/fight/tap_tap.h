#pragma once
// The tap phase after the opponent's fall: for 2.5 s of scaled time a prompt pulses, and one
// press anywhere arms the player's finishing move. On the first frame after the window the
// phase raises exactly one outcome (OnEndEvent after a tap, OnNoTap without) and deactivates
// its own object. The phase opens once per fight scene, when its object first starts.
//
// Further presses after the arming one each add 10 % to the progress bar on the phase's own
// object; nothing reads it, it only answers the player's taps.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/task/routine.h"
#include "engine/ui/progress_bar.h"
#include "game/frame/singleton.h"

namespace game {

struct TapTapFields {
  // The prompt: its first child's image pulses its opacity, its second child its scale.
  engine::Ref<engine::GameObject> tap2Button;
  // The first frame of the window shows the first list and hides the second.
  std::vector<engine::Ref<engine::GameObject>> enableObjects;
  std::vector<engine::Ref<engine::GameObject>> disableObjects;
  engine::EventList<> OnEndEvent;  // the window closed after a tap
  engine::EventList<> OnNoTap;     // the window closed without one
};

class TapTap : public Singleton<TapTap>, public TapTapFields {
 public:
  using Fields = TapTapFields;

  enum class tapStat { stable = 0, waiting = 1, ready = 2, ended = 3 };
  static constexpr float kWindowSeconds = 2.5f;

  // Found by look-up, never registered at creation.
  void Awake() override {}
  // Clears the flags, takes the progress bar and opens the window.
  void Start() override;
  void Update() override;

  // Opens the window: hides the prompt, starts its pulse and the 2.5 s sequence.
  void StartPhase();

  [[nodiscard]] tapStat stat() const { return stat_; }
  [[nodiscard]] bool activated() const { return activated_; }

 private:
  engine::Routine Window();
  void StopPulse();
  [[nodiscard]] engine::GameObject* PromptChild(size_t index) const;

  tapStat stat_ = tapStat::stable;
  engine::Ref<engine::ProgressBar> proBar;
  bool activated_ = false;
  bool ended_ = false;
  bool dis_ = false;
};

}  // namespace game
