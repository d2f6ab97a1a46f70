#pragma once
// The full-screen cut-out transition: a cover with a hole whose size shrinks from larger than
// the screen to nothing, closing in on the centre.
//
//   DoTransit      closes, then raises onComplete (each scene binds it to its next step)
//   DoCutout(go)   closes, hides go, opens again; no event (the tournament bracket's exit)
//
// The component sits on the hole (an interface mask); its first child is the cover, drawn
// only outside the hole (CutoutMaskUI). States of the hole: open (cover hidden), closing,
// closed (cover shown; the scene change that follows removes it) and reopening (DoCutout only).
// A request while the hole is tweening does not queue, except that a DoTransit is never lost:
// one that arrives while a DoCutout closes completes as a transit once the closing ends, and
// one that arrives while it reopens closes again from where the hole stands.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct CutOutFields {
  float transitDuration = 1.5f;      // seconds of the closing
  glm::vec2 from{4096.0f, 4096.0f};  // the hole when open
  glm::vec2 to{0.0f, 0.0f};          // the hole when closed
  engine::Ease ease = engine::Ease::OutCubic;
  engine::EventList<> onComplete;  // raised when a closing by DoTransit ends
};

class CutOut : public engine::Behaviour<CutOut>, public CutOutFields {
 public:
  using Fields = CutOutFields;
  enum class Phase { Open, Closing, Closed, Reopening };

  // The cover's least size; it grows past this when the screen's shape asks for more.
  static constexpr glm::vec2 kCoverSize{1800.0f, 3200.0f};
  // The reopening takes this share of transitDuration.
  static constexpr float kReopenShare = 0.75f;
  // The scene ToMain loads.
  static constexpr const char* kLaboratoryScene = "Main";

  // Takes its own rectangle (the hole).
  void Awake() override;
  // The first frame: the cover takes its size and hides.
  void Start() override;
  // Keeps the shown cover over the whole canvas when the screen changes.
  void LateUpdate() override;
  // Kills the hole's tweens: a pending completion is never raised.
  void OnDestroy() override;

  // Shows the cover and closes the hole, then raises onComplete.
  void DoTransit();
  // Shows the cover and closes the hole, hides `go` at full cover, then opens again.
  void DoCutout(engine::GameObject* go);
  // Loads the laboratory scene (the map binds onComplete to it).
  void ToMain();

  [[nodiscard]] Phase phase() const { return phase_; }

 private:
  [[nodiscard]] engine::GameObject* Cover() const;
  void ShowCover();
  void FitCover(engine::GameObject& cover) const;
  void Close(engine::RectTransform& hole, glm::vec2 start, bool transit);
  void OnClosed();
  void Reopen(engine::RectTransform& hole);

  engine::Ref<engine::RectTransform> rect;  // the hole
  engine::Ref<engine::GameObject> hideTarget_;
  engine::Tween holeTween_;
  Phase phase_ = Phase::Open;
  bool closingTransit_ = false;  // the running closing ends in onComplete
  bool transitPending_ = false;  // a DoTransit came during a DoCutout's closing
};

}  // namespace game
