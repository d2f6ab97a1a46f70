// The map scene's interface: the drag control over the whole screen, the next-level button,
// the collection book's button with its hint, and the back-to-the-token button.

#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/touch_axis.h"
#include "game/scenes/progression_build.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The label stretches over the whole element, so it gives up being a raycast target: touches must
// reach the element's own image below it, and the hint bubble must not catch any.
engine::Text* AddCaption(engine::GameObject& element, const std::string& text, int size) {
  engine::Text* label = AddText(*AddStretched(element, "Label"), text, size);
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->outlineColor = {0.12f, 0.06f, 0.25f, 1.0f};
  label->outlineWidth = 4.0f;
  label->raycastTarget = false;
  return label;
}

// AddButton has to come first, because the sprite is set on the element's Image through an
// unchecked pointer.
engine::Button* AddFaceButton(engine::GameObject& element, const std::string& sprite,
                              const FaceStyle& style) {
  engine::Button* button = AddButton(element, glm::vec4(1.0f));
  element.GetComponent<engine::Image>()->sprite = FaceSprite(sprite, style);
  return button;
}

// The radius of 38 is just under half the 80 pixel height, which makes the ends almost
// semicircular.
FaceStyle Pill(glm::vec4 color) {
  FaceStyle s;
  s.pixels = {256, 80};
  s.radius = 38.0f;
  s.color = color;
  s.rimColor = {1.0f, 1.0f, 1.0f, 1.0f};
  s.rim = 6.0f;
  s.highlight = 0.3f;
  s.shade = 0.25f;
  return s;
}

// Starts from Pill to keep its rim, highlight and shade; a radius of 64 on a 128 pixel square
// closes the corners into a circle.
FaceStyle Disc(glm::vec4 color) {
  FaceStyle s = Pill(color);
  s.pixels = {128, 128};
  s.radius = 64.0f;
  return s;
}

}  // namespace

// Only lays the elements out: the buttons have no listeners until BindMapUi runs, which needs the
// scroller and the token to exist.
MapUi BuildMapUi() {
  MapUi ui;
  engine::GameObject* canvas = AddCanvas("MapUi", 10);
  // Sized by the screen's height, so a wide window keeps the buttons clear of the path.
  canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.0f;

  // First, so it is drawn and hit under the buttons.
  ui.mapInput = AddStretched(*canvas, "MapInput");
  // Zero alpha keeps the map visible, while the image still gives the drag control a full-screen
  // area to be touched.
  AddImage(*ui.mapInput, {1.0f, 1.0f, 1.0f, 0.0f});
  auto* drag = ui.mapInput->AddComponent<engine::TouchAxis>();
  drag->axis = "Vertical";
  drag->vertical = true;
  drag->style = engine::TouchAxisStyle::Touchpad;
  drag->sensitivity = kDragSensitivity;

  ui.nextLevel = AddElement(*canvas, "NextLevel", {0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 150.0f});
  AddFaceButton(*ui.nextLevel, "MapNextLevel", Pill({0.2f, 0.8f, 0.35f, 1.0f}));
  ui.nextLevelLabel = AddCaption(*ui.nextLevel, "<b>LEVEL</b>", 54);

  ui.bookButton =
      AddElement(*canvas, "BookButton", {0.0f, 0.0f}, {140.0f, 140.0f}, {100.0f, 330.0f});
  AddFaceButton(*ui.bookButton, "MapBook", Disc({0.6f, 0.35f, 0.95f, 1.0f}));
  AddCaption(*ui.bookButton, "<b>BOOK</b>", 34);
  ui.bookButton->SetActive(false);

  // Sits just above the book button: that one reaches up to 330 + 70 = 400, the hint starts at 445
  // - 35 = 410, and both have their left edge at 30.
  ui.tapIntro = AddElement(*canvas, "TapIntro", {0.0f, 0.0f}, {190.0f, 70.0f}, {125.0f, 445.0f});
  engine::Image* bubble = AddImage(*ui.tapIntro, glm::vec4(1.0f));
  bubble->sprite = FaceSprite("MapTapIntro", Pill({1.0f, 0.55f, 0.2f, 1.0f}));
  bubble->raycastTarget = false;
  AddCaption(*ui.tapIntro, "<b>NEW! \u25BC</b>", 34);
  // Swells to 1.12 and back without end, 0.45 seconds each way.
  engine::DOScale(ui.tapIntro->transform(), 1.12f, 0.45f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  ui.tapIntro->SetActive(false);

  ui.toBotButton =
      AddElement(*canvas, "ToBotButton", {1.0f, 0.0f}, {120.0f, 120.0f}, {-95.0f, 330.0f});
  AddFaceButton(*ui.toBotButton, "MapToBot", Disc({0.2f, 0.6f, 1.0f, 1.0f}));
  AddCaption(*ui.toBotButton, "<b>\u25BC</b>", 56);
  ui.toBotButton->SetActive(false);
  return ui;
}

// `ui` must come from BuildMapUi, since its buttons are used unchecked; with a null book the book
// button simply gets no listener.
void BindMapUi(const MapUi& ui, ParallaxBackground& scroller, ProgressionPlayer& token,
               PokeDexCharacter* book) {
  ui.nextLevel->GetComponent<engine::Button>()->onClick.AddListener(&token,
                                                                    &ProgressionPlayer::NextLevel);
  ui.toBotButton->GetComponent<engine::Button>()->onClick.AddListener(&scroller,
                                                                      &ParallaxBackground::ToBot);
  if (book == nullptr) return;
  // The listener holds a Ref and resolves it at each tap, so a tap does nothing once the book
  // object is gone.
  engine::Ref<engine::GameObject> bookObject = &book->gameObject();
  ui.bookButton->GetComponent<engine::Button>()->onClick.AddListener([bookObject] {
    if (engine::GameObject* o = bookObject.Get()) o->SetActive(true);
  });
}

}  // namespace game::scenes
