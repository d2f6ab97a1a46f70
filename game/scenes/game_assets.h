#pragma once
// The designer's asset records that outlive scenes: the scenes reference them, and whoever
// runs the game (the program, a test) owns one set for the whole run.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/art/body_template.h"
#include "game/body/body_records.h"
#include "game/body/mutations_data.h"
#include "game/debugtools/core_options.h"
#include "game/frame/game_event.h"

namespace game::scenes {

struct GameAssets {
  // With `deferBodyTemplate` the body template is not built here but with the first scene
  // after the boot one (see BodyTemplate): a window shows its loading screen without it.
  explicit GameAssets(bool deferBodyTemplate = false);
  GameAssets(const GameAssets&) = delete;
  GameAssets& operator=(const GameAssets&) = delete;

  CoreOptions core;  // the debug preset
  // The gradient sky behind the laboratory and the fight; the game controller colours it.
  std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>("Sky", "Sky");
  // The game controller's channels: the laboratory's start tap, the fight's win and loss.
  GameEvent gamePlay;
  GameEvent winEvent;
  GameEvent loseEvent;
  // The part records of every animal; the gameplay scenes' controllers refer to them.
  MutationsData mutations = MutationsData::Load(MutationsData::DefaultPath());
  // The mutant body template that the boot scene's OnLaunch holds; null while deferred.
  std::unique_ptr<engine::GameObject> bodyTemplate;
  // The player's body record: the laboratory writes its four part slots, the fight's player
  // fighter reads its stars from it.
  BodyData playerBody;
  // The test opponent's body record (every fight's opponent while the debug Test flag is on);
  // the debug options rewrite its slots part by part.
  BodyData testOpponent;

  // The body template, built now if it was deferred; one built now goes to the OnLaunch holder
  // that the boot scene made without it. The builders of the scenes after the boot one call it
  // before anything of theirs asks the holder.
  engine::GameObject* BodyTemplate();
};

}  // namespace game::scenes
