/*
 * Sets up just enough of a world for the collection book to run without the map, handing it a
 * hint, a light and an entries path made or received here.
 */
#include "game/scenes/book_preview.h"

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "game/frame/on_launch.h"
#include "game/scenes/book_build.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {

void BuildBookPreview(engine::Scene&, GameAssets& assets, bool open,
                      const std::string& entriesPath) {
  engine::World& w = engine::World::Current();
  AddMainCamera();
  engine::GameObject* sun = w.CreateObject("Light");
  sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = PokeDexCharacter::kClosedLight;
  // An OnLaunch that already exists is kept, so its body template stays in force and no second
  // holder appears.
  if (OnLaunch::Instance() == nullptr) {
    auto* holder = w.CreateObject("OnLaunch")->AddComponent<OnLaunch>();
    holder->bodyTemplate = assets.BodyTemplate();
  }
  engine::GameObject* input = w.CreateObject("MapInput");
  engine::GameObject* hintCanvas = AddCanvas("MapHints", 10);
  engine::GameObject* tapHint = AddElement(*hintCanvas, "TapTutorial", {0.5f, 0.1f}, {200, 80});
  AddImage(*tapHint, {1.0f, 1.0f, 1.0f, 0.8f});
  // The wallet link stays null, so the book shows one of its own.
  BookLinks links;
  links.tapTutorial = tapHint;
  links.light = light;
  links.entriesPath = entriesPath;
  PokeDexCharacter* book = AddCollectionBook(assets, input, links);
  if (open) book->gameObject().SetActive(true);
}

}  // namespace game::scenes
