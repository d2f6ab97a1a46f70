/*
 * Sizes a root screen-space canvas from the screen and maps its local space to pixels. Size, scale
 * and matrix queries all run EnsureLayout first, which compares the cached screen size and scale
 * with the current ones and rewrites the RectTransform only on a difference. Enabling registers
 * the canvas with the EventSystem, whose casts ask for the matrix.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  // Keeps climbing after a match, so the last canvas found, the topmost, wins; disabled ones count
  // too.
  for (const GameObject* o = &object; o != nullptr; o = o->parentObject())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject().parentObject(); o != nullptr; o = o->parentObject())
    if (o->GetComponent<Canvas>() != nullptr) return false;
  return true;
}

bool Canvas::drivenByScreen() const {
  return renderMode != RenderMode::WorldSpace && isRootCanvas();
}

float Canvas::scaleFactor() {
  EnsureLayout();
  return drivenByScreen() ? scaleFactor_ : 1.0f;
}

glm::vec2 Canvas::size() {
  EnsureLayout();
  return RectTransform::Ensure(gameObject()).rect().size;
}

// The pivot is the centre, so local (0, 0) lands mid-screen. On a 1080x1920 screen at scale 1.5,
// local (360, 640) maps to (1080, 1920).
glm::mat4 Canvas::CanvasToScreenMatrix() {
  EnsureLayout();
  const glm::vec2 screen(Screen::width(), Screen::height());
  const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f));
  return glm::scale(m, glm::vec3(scaleFactor_));
}

void Canvas::EnsureLayout() {
  // While laying_ is set, a nested call returns here instead of starting the layout again.
  if (laying_ || !drivenByScreen()) return;
  const glm::vec2 screen(Screen::width(), Screen::height());
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  const float scale = scaler != nullptr ? scaler->ScaleFactorFor(screen) : 1.0f;
  if (laidOut_ && screen == screen_ && scale == scaleFactor_) return;
  laying_ = true;
  screen_ = screen;
  scaleFactor_ = scale;
  RectTransform& rt = RectTransform::Ensure(gameObject());
  rt.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  rt.SetPivot(glm::vec2(0.5f));
  rt.SetSizeDelta(screen / scale);
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    Transform& t = transform();
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetPosition(glm::vec3(screen * 0.5f, 0.0f));
    const Transform* parent = t.parent();
    glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] == 0.0f) parentScale[i] = 1.0f;  // nothing can undo a zero scale
    // Dividing cancels the parent's scale: scale 1.5 under a parent scaled by 2 gives 0.75
    // locally.
    t.SetLocalScale(glm::vec3(scale) / parentScale);
  }
  laying_ = false;
  laidOut_ = true;
}

void Canvas::Awake() {
  RectTransform::Ensure(gameObject()).canvas_ = this;
  EnsureLayout();
}

void Canvas::OnEnable() {
  World::Current().Service<EventSystem>().Register(*this);
}

void Canvas::OnDisable() {
  if (auto* events = World::Current().TryService<EventSystem>()) events->Unregister(*this);
}

}  // namespace engine
