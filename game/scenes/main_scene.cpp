// The laboratory scene "Main".

#include <string>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/art/lab_set.h"
#include "game/art/mesh_builder.h"
#include "game/frame/game_controller.h"
#include "game/frame/settings_ui.h"
#include "game/frame/tap_to_start.h"
#include "game/frame/update_manager.h"
#include "game/lab/input_manager.h"
#include "game/lab/player.h"
#include "game/scenes/debug_build.h"
#include "game/scenes/lab_syringe_build.h"
#include "game/scenes/lab_ui_build.h"
#include "game/scenes/scenes.h"
#include "game/scenes/tournament_build.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The settings button and its panel: close button, vibration toggle, music slider.
void AddSettings() {
  engine::GameObject* canvas = AddCanvas("SettingsCanvas", 20);
  engine::GameObject* button = AddElement(*canvas, "SettingsButton", {0, 1}, {96, 96}, {70, -60});
  engine::Button* open = AddButton(*button, glm::vec4(1.0f));
  // A round violet button with a white rim and a white gear.
  FaceStyle gear;
  gear.color = {0.5f, 0.3f, 0.9f, 1.0f};
  gear.rim = 10.0f;
  gear.shade = 0.2f;
  gear.mark = FaceMark::Gear;
  button->GetComponent<engine::Image>()->sprite = FaceSprite("SettingsGear", gear);

  engine::GameObject* panel = AddStretched(*canvas, "SettingsPanel");
  AddImage(*panel, {0, 0, 0, 0.6f});
  engine::GameObject* box = AddElement(*panel, "Box", {0.5f, 0.5f}, {560, 420});
  AddImage(*box, {1, 1, 1, 1});
  engine::Text* title =
      AddText(*AddElement(*box, "Title", {0.5f, 1}, {400, 80}, {0, -50}), "<b>SETTINGS</b>", 44);
  title->color = {0.22f, 0.12f, 0.38f, 1.0f};
  engine::GameObject* closeElement = AddElement(*box, "Close", {1, 1}, {72, 72}, {-46, -46});
  engine::Button* close = AddButton(*closeElement, glm::vec4(1.0f));
  FaceStyle red;
  red.color = {0.9f, 0.2f, 0.3f, 1.0f};
  red.rim = 6.0f;
  red.shade = 0.2f;
  closeElement->GetComponent<engine::Image>()->sprite = FaceSprite("SettingsClose", red);
  engine::Text* cross = AddText(*AddStretched(*closeElement, "X"), "<b>X</b>", 40);
  cross->outlineColor = {0.35f, 0.05f, 0.1f, 1.0f};
  cross->outlineWidth = 3.0f;

  // Each control carries its name, and shows its state: the switch's grey track lit green
  // while on (the lit face is the toggle's own graphic, so it carries nothing under it), the
  // music level as a fill with a knob at its end.
  const auto word = [](engine::GameObject& element, const char* text, float size) {
    engine::Text* label = AddText(element, std::string("<b>") + text + "</b>", size);
    label->color = {0.22f, 0.12f, 0.38f, 1.0f};
    return label;
  };
  engine::GameObject* vibration = AddElement(*box, "Vibration", {0.5f, 0.6f}, {420, 72});
  word(*AddElement(*vibration, "Label", {0, 0.5f}, {260, 72}, {130, 0}), "VIBRATION", 32);
  engine::GameObject* knob = AddElement(*vibration, "Toggle", {1, 0.5f}, {120, 64}, {-60, 0});
  engine::Image* knobImage = AddImage(*knob, {0.6f, 0.6f, 0.66f, 1});
  FaceStyle track;
  track.pixels = {120, 64};
  track.radius = 32.0f;
  track.color = glm::vec4(1.0f);
  track.rim = 0.0f;
  knobImage->sprite = FaceSprite("SettingsSwitch", track);
  engine::Image* lit = AddImage(*AddStretched(*knob, "On"), {0.25f, 0.8f, 0.4f, 1});
  lit->sprite = knobImage->sprite;
  lit->raycastTarget = false;
  auto* toggle = knob->AddComponent<engine::Toggle>();
  toggle->targetGraphic = knobImage;
  toggle->graphic = lit;

  engine::GameObject* musicRow = AddElement(*box, "MusicRow", {0.5f, 0.3f}, {420, 110});
  word(*AddElement(*musicRow, "Label", {0.5f, 1.0f}, {420, 44}, {0, -22}), "MUSIC", 32);
  engine::GameObject* music = AddElement(*musicRow, "Music", {0.5f, 0.0f}, {400, 36}, {0, 26});
  AddImage(*music, {0.8f, 0.8f, 0.84f, 1});
  engine::GameObject* fillArea = AddStretched(*music, "Fill");
  AddImage(*fillArea, {0.5f, 0.3f, 0.9f, 1})->raycastTarget = false;
  engine::GameObject* handle = AddElement(*music, "Handle", {1.0f, 0.5f}, {52, 52});
  FaceStyle dot;
  dot.color = glm::vec4(1.0f);
  dot.rimColor = {0.5f, 0.3f, 0.9f, 1.0f};
  dot.rim = 10.0f;
  AddImage(*handle, glm::vec4(1.0f))->sprite = FaceSprite("SettingsKnob", dot);
  auto* slider = music->AddComponent<engine::Slider>();
  slider->fillRect = fillArea->GetComponent<engine::RectTransform>();
  slider->handleRect = handle->GetComponent<engine::RectTransform>();
  slider->SetValueWithoutNotify(1.0f);

  auto* settings = canvas->AddComponent<SettingsUI>();
  settings->uiCanvas = panel;
  settings->uiCloseButton = close;
  settings->uiVibrationToggle = toggle;
  settings->uiMusicSlider = slider;
  open->onClick.AddListener(settings, &SettingsUI::Open);
}

// The lab set behind the mutant: the wall, the shelves with their glassware and the pipes.
void AddLabSet() {
  engine::World& w = engine::World::Current();
  auto material = std::make_shared<engine::Material>("Standard", "LabSet");
  engine::GameObject* set = w.CreateObject("LabSet");
  for (auto [name, mesh] :
       {std::pair{"Wall", art::LabWallMesh()}, std::pair{"Props", art::LabPropsMesh()}}) {
    engine::MeshRenderer* renderer = art::AddMesh(*set->AddChild(name), mesh, material);
    renderer->castShadows = false;
  }
}

// Where the mutant stands: in front of the camera, behind the syringe's reach.
constexpr glm::vec3 kBodySpot{0.0f, -1.1f, 5.0f};

// The lab mutant on its spot, the laboratory input and the syringe, bound among themselves;
// then the shelf, the star panel, the weapon offer, the fight button and the hints around them.
void AddLaboratory(GameAssets& assets, CutOut* transition) {
  engine::World& w = engine::World::Current();
  // A warm key light from above the camera's left shoulder.
  engine::GameObject* sun = w.CreateObject("Key Light");
  sun->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.9f, 1.0f};
  light->intensity = 1.1f;

  AddLabSet();
  const SyringeParts syringe = BuildSyringe();

  auto* input = w.CreateObject("LabInput")->AddComponent<InputManager>();
  // Its number is the tap ray's reach: well past the shelf.
  input->howerMask = engine::LayerMask(100u);
  input->offset = 0.3f;
  input->_injection = syringe.animator;
  input->_injectionController = syringe.drag;
  input->_tariur = syringe.tariur;

  engine::GameObject* spot = w.CreateObject("BodySpot");
  spot->transform().SetPosition(kBodySpot);
  auto* player = w.CreateObject("Player")->AddComponent<Player>();
  player->_injectionController = syringe.drag;
  player->_body = &assets.playerBody;
  player->headDuration = 0.35f;
  player->chestDuration = 0.35f;
  player->armsDuration = 0.4f;
  player->legsDuration = 0.4f;
  player->defaultColor = {1.0f, 1.0f, 1.0f, 1.0f};
  player->startPosition = spot;

  BuildLabUi({player, input, transition});
}

}  // namespace

void BuildMain(engine::Scene&, GameAssets& assets) {
  engine::World& w = engine::World::Current();
  engine::RenderSettings::SetSkybox(assets.sky);
  AddMainCamera();

  auto* controller = w.CreateObject("GameController")->AddComponent<GameController>();
  controller->_sceneType = SceneType::INJECTION;
  controller->_core = &assets.core;
  controller->_MutationsData = assets.mutations.table();
  controller->gamePlay = &assets.gamePlay;
  controller->winEvent = &assets.winEvent;
  controller->loseEvent = &assets.loseEvent;

  // The level starts (play state PLAYING) with the player's first touch in the laboratory.
  w.CreateObject("TapToStart")
      ->AddComponent<TapToStart>()
      ->onTap.AddListener(controller, &GameController::StartGame);

  // The syringe's two components run through the batched update.
  w.CreateObject("UpdateManager")->AddComponent<UpdateManager>();

  AddHeadsUpDisplay();
  AddSettings();
  // The fight step closes the transition; its end leads into the fight.
  CutOut* transition = AddTransition();
  transition->onComplete.AddListener(controller, &GameController::Fight);
  controller->_cutOut = transition;
  AddLaboratory(assets, transition);
  BuildTournament(*transition);
  AddDebugTools(assets);
  FitCanvasesToScreenShape();
}

}  // namespace game::scenes
