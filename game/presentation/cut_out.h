#pragma once
// The full-screen cut-out transition: a cover with a hole whose size shrinks from larger than
// the screen to nothing, closing in on the centre; then the designer-bound completion event.
// The component sits on the hole (an interface mask); its first child is the cover.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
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

  // Size of the cover, whatever the screen.
  static constexpr glm::vec2 kCoverSize{1800.0f, 3200.0f};

  void Awake() override;
  // The first frame: the cover takes its size and hides.
  void Start() override;
  // Kills the hole's tweens: a pending completion is never raised.
  void OnDestroy() override;

  // Shows the cover and closes the hole, then raises onComplete. While the hole is already
  // tweening it only shows the cover.
  void DoTransit();

 private:
  [[nodiscard]] engine::GameObject* Cover() const;

  engine::Ref<engine::RectTransform> rect;
};

}  // namespace game
