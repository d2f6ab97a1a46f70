// The fight scene's tournament side: the rounds' opponent stats, the boss body, the round's
// label in place of the level's, and an arena floor with a ring in place of the sea.

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "game/art/fight_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/fight/fight_data.h"
#include "game/fight/opponent_bodies.h"
#include "game/scenes/tournament_build.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The boss: a full set of the strongest parts.
OpponentBodyRecord BossRecord() {
  OpponentBodyRecord boss;
  boss.parts = {std::string("THANOS"), std::string("HULK"), std::string("HULK"),
                std::string("THANOS")};
  return boss;
}

// A ring on a stadium floor around the duel, flat-shaded and bright.
std::shared_ptr<engine::Mesh> ArenaMesh() {
  art::FightMeshBuilder b;
  b.Quad(-0.3f, {-180.0f, -120.0f}, {60.0f, 120.0f}, {0.36f, 0.22f, 0.55f, 1.0f});
  b.Box({0.0f, -0.12f, 0.0f}, {4.2f, 0.14f, 4.2f}, {0.95f, 0.8f, 0.3f, 1.0f});
  b.Box({0.0f, 0.03f, 0.0f}, {3.9f, 0.02f, 3.9f}, {0.2f, 0.55f, 0.9f, 1.0f});
  const glm::vec4 post{0.95f, 0.3f, 0.35f, 1.0f};
  const glm::vec4 rope{1.0f, 1.0f, 1.0f, 1.0f};
  for (const float x : {-3.9f, 3.9f})
    for (const float z : {-3.9f, 3.9f}) b.Box({x, 0.7f, z}, {0.12f, 0.7f, 0.12f}, post);
  for (const float h : {0.6f, 1.0f}) {
    // The far and the near rope stay open in front of the camera's side: only the two sides.
    b.Box({-3.9f, h, 0.0f}, {0.03f, 0.03f, 3.9f}, rope);
    b.Box({3.9f, h, 0.0f}, {0.03f, 0.03f, 3.9f}, rope);
    b.Box({0.0f, h, 3.9f}, {3.9f, 0.03f, 0.03f}, rope);
  }
  // Stands of coloured seats behind the ring.
  const glm::vec4 seats[3] = {
      {0.95f, 0.55f, 0.2f, 1.0f}, {0.3f, 0.8f, 0.6f, 1.0f}, {0.9f, 0.45f, 0.8f, 1.0f}};
  for (int row = 0; row < 3; ++row)
    b.Box({0.0f, 0.4f + 0.8f * row, 9.0f + 1.6f * row}, {14.0f, 0.4f + 0.8f * row, 0.8f},
          seats[row]);
  return b.Build("TournamentArena");
}

}  // namespace

std::vector<EnemyData> TournamentRounds() {
  return {{150, 8, 11}, {175, 9, 13}, {205, 11, 15}, {260, 13, 18}};
}

void BuildTournamentFight(TournamentBattle& battle, LevelManagement& level, CanvasController& hud,
                          const MutationsTable& parts) {
  engine::World& w = engine::World::Current();
  battle.Level1 = TournamentRounds();
  auto* bosses = w.CreateObject("TournamentBosses")->AddComponent<OpponentBodies>();
  EnemyTables tables;
  tables.bodies = {BossRecord()};
  tables.easyBody = BossRecord();
  bosses->Build(tables, parts);
  battle.levelBoss = bosses->bodies();

  if (engine::Text* label = hud.currentLevel.Get()) {
    battle.level = &label->gameObject();
    engine::GameObject* parent = label->gameObject().parentObject();
    engine::GameObject* round = AddElement(parent != nullptr ? *parent : label->gameObject(),
                                           "TourRoundLabel", {0.5f, 1.0f}, {420, 80}, {0, -60});
    engine::Text* text = AddText(*round, "TOURNAMENT", 44);
    text->outlineColor = label->outlineColor;
    text->outlineWidth = label->outlineWidth;
    round->SetActive(false);
    battle.tournament = round;
  }

  for (const auto& hidden : level.hideBackground) {
    if (hidden.Get() != nullptr && hidden->name() == "Water") battle.normalStage = hidden;
  }
  engine::GameObject* arena = w.CreateObject("TournamentStage");
  art::AddMesh(*arena, ArenaMesh(), std::make_shared<engine::Material>("Standard"));
  arena->SetActive(false);
  battle.tournamentStage = arena;
}

}  // namespace game::scenes
