/*
 * Builds a scene's debug objects in the current world: a setter pointed at the shared test
 * opponent, and an options component linked to a hidden frame-rate label on its own canvas.
 */
#include "game/scenes/debug_build.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/debugtools/debug_options.h"
#include "game/debugtools/enemy_mutant_setter.h"
#include "game/debugtools/fpsmeter.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// Over every other canvas but the transition's, in the top-left corner.
constexpr int kDebugCanvasOrder = 90;

engine::GameObject* AddFrameRateLabel() {
  engine::GameObject* canvas = AddCanvas("DebugCanvas", kDebugCanvasOrder);
  engine::GameObject* label =
      AddElement(*canvas, "FpsLabel", {0.0f, 1.0f}, {260.0f, 50.0f}, {140.0f, -40.0f});
  engine::Text* text = AddText(*label, "FPS: 0", 30);
  text->color = glm::vec4(1.0f, 1.0f, 0.6f, 1.0f);
  auto* meter = label->AddComponent<Fpsmeter>();
  meter->_fpsText = text;
  // Only the label is switched off, its canvas stays active; text and meter share this object, so
  // one SetActive(true) brings both back.
  label->SetActive(false);
  return label;
}

}  // namespace

DebugOptions* AddDebugTools(GameAssets& assets) {
  engine::World& w = engine::World::Current();
  auto* setter = w.CreateObject("EnemyMutantSetter")->AddComponent<EnemyMutantSetter>();
  // Takes the address of the asset itself, so `assets` has to outlive the scene's setter.
  setter->_body = &assets.testOpponent;
  auto* options = w.CreateObject("DebugOptions")->AddComponent<DebugOptions>();
  // The label starts hidden, so this link is how the options reach it.
  options->fpsLabel = AddFrameRateLabel();
  return options;
}

}  // namespace game::scenes
