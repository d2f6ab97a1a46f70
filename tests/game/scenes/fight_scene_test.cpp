// The fight scene as built: the level's surroundings, how the duel starts, and what a damaged
// design turns into.

#include "game/scenes/fight_scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/sdk/remote_config.h"
#include "engine/spline/path_follower.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/input_controller.h"
#include "game/fight/level_management.h"
#include "game/fight/vs_manager.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/scenes/scenes.h"

namespace {

using game::scenes::FightDesign;

// The fight scene alone at a saved level, built from `design`.
class FightSceneTest : public ::testing::Test {
 protected:
  // The remote values, the DVR, the render settings and the game state are static and outlive a
  // world, so they are reset both before and after each test. Otherwise a test's outcome would
  // depend on the one that ran before it.
  void SetUp() override { Reset(); }
  void TearDown() override {
    h.reset();
    Reset();
  }
  // A fresh run: no world, no remote values read, the state the laboratory hands over.
  void Reset() {
    // The old world goes first, while the static state it ran on is still in place. A test that
    // builds several scenes calls this before each one and sets its own flags or remote values
    // afterwards, since the lines below clear them.
    h.reset();
    assets.core.test = false;
    assets.core.removeUI = false;
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    engine::RenderSettings::Reset();
    game::GameController::state = game::GameState::PLAYING;
  }

  // The level is saved before the scene loads, so it is already there when the builder runs. The
  // design is captured by value and stays valid for as long as the scene's builder is kept, while
  // the assets are reached through the fixture. Two frames then run, so the tests see the scene
  // after its first updates.
  void Build(int level, FightDesign design = game::scenes::LoadFightDesign()) {
    h = std::make_unique<engine::testing::Harness>();
    h->save().SetInt("level", level);
    h->AddScene(game::scenes::kFightScene,
                [this, design](engine::Scene&) { game::scenes::BuildFightScene(assets, design); });
    h->Load(game::scenes::kFightScene);
    h->Frame(2);
  }
  engine::World& world() { return h->world(); }
  game::LevelManagement& level() {
    return *world().FindObjectsByType<game::LevelManagement>().front();
  }

  // Declared before the harness because members are destroyed in reverse order.
  game::scenes::GameAssets assets;  // outlives every world
  std::unique_ptr<engine::testing::Harness> h;
};

// Levels 0, 6, 10 and 14 reach the four themes in turn and 18 is back at the first. Levels 46 and
// 47 pin a boundary where theme 3 gives way to theme 0, and 60 is still on theme 0.
TEST_F(FightSceneTest, TheLevelChoosesOneThemeForSceneryWaterSkyAndRoad) {
  struct Case {
    int level;
    int theme;
  };
  for (const Case c : {Case{0, 0}, Case{6, 1}, Case{10, 2}, Case{14, 3}, Case{18, 0}, Case{46, 3},
                       Case{47, 0}, Case{60, 0}}) {
    SCOPED_TRACE(c.level);
    Reset();
    const FightDesign design = game::scenes::LoadFightDesign();
    // The same design is built and compared against, so the water and road colours expected below
    // are those the scene was given.
    Build(c.level, design);
    game::LevelManagement& l = level();
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(l.environment[static_cast<size_t>(t)]->activeSelf(), t == c.theme) << t;
    EXPECT_EQ(engine::RenderSettings::skybox(), l.skybox[static_cast<size_t>(c.theme)]);
    const auto& theme = design.themes[static_cast<size_t>(c.theme)];
    EXPECT_EQ(l._water->material()->GetColor("_WaterColor"), theme.water);
    engine::Renderer* road = l.ActiveChecker();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->material()->color(), theme.road);
  }
}

TEST_F(FightSceneTest, TheDuelStartsAtOnceOnlyWhereTheLevelHasNoRun) {
  struct Case {
    int level;
    bool runnerPresent;
    bool startsAtOnce;
  };
  // The pairs mark out who decides. Level 0 starts at once even with the runner on and level 5 has
  // a run even with it off, while level 3 follows the remote value: off starts the duel, on brings
  // the run.
  for (const Case c : {Case{0, true, true}, Case{3, false, true}, Case{3, true, false},
                       Case{4, false, true}, Case{5, false, false}, Case{12, true, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " runner " << c.runnerPresent);
    Reset();
    nlohmann::json values;
    values["B_RUNNER_PRESENT"] = c.runnerPresent;
    // Has to come after Reset, which drops remote values, and before Build, so that the values are
    // there when the scene is made.
    engine::RemoteConfig::StartFetchOf(values, 0.0);
    Build(c.level);
    // Exactly one of the two is on screen: the banner where the duel opens directly, the start
    // prompt where a run comes first.
    EXPECT_EQ(engine::FindUiObject(world(), "Versus/FightBanner") != nullptr, c.startsAtOnce);
    EXPECT_EQ(engine::FindUiObject(world(), "TapToStart") != nullptr, !c.startsAtOnce);
  }
}

TEST_F(FightSceneTest, TheTapToStartSetsOffTheRunWhoseEndShowsTheBannerAndOpensTheDuel) {
  Build(12);
  // Set after Build and before the tap, because Reset left the state at PLAYING and the test needs
  // a game that is still waiting to start.
  game::GameController::state = game::GameState::STARTING;
  ASSERT_TRUE(engine::TapUiObject(world(), "TapToStart").has_value());
  h->Frame(2);
  EXPECT_EQ(engine::FindUiObject(world(), "TapToStart"), nullptr);
  EXPECT_EQ(engine::FindUiObject(world(), "Versus/FightBanner"), nullptr) << "the run comes first";
  const engine::PathFollower* runner = game::InputController::Instance()->_path.Get();
  ASSERT_NE(runner, nullptr);
  EXPECT_TRUE(runner->following());
  // The limit is 1200 frames, 20 s at 60 frames a second, which leaves room above the 15 s allowed
  // for the longest shipped track.
  ASSERT_TRUE(h->FramesUntil([&] { return !runner->following(); }, 60 * 20));
  h->Frame();
  EXPECT_NE(engine::FindUiObject(world(), "Versus/FightBanner"), nullptr);
  // The banner has been up for about 0.9 s here and for about 1.1 s after the next step, so the
  // duel has to open between the two.
  h->Seconds(0.9f);
  EXPECT_FALSE(game::GameController::isPlaying());
  h->Seconds(0.2f);
  EXPECT_TRUE(game::GameController::isPlaying());
  EXPECT_EQ(engine::FindUiObject(world(), "Versus/FightBanner"), nullptr);
}

TEST_F(FightSceneTest, ATableThatFallsShortIsReplacedByTheBuiltInOne) {
  struct Case {
    const char* table;
    std::function<void(FightDesign&)> damage;
    std::function<bool(const FightDesign&)> mended;
  };
  const Case cases[] = {
      {"themes", [](FightDesign& d) { d.themes.resize(3); },
       [](const FightDesign& d) { return d.themes.size() == 4; }},
      {"starPoint", [](FightDesign& d) { d.enemies.starPoint.resize(5); },
       [](const FightDesign& d) { return d.enemies.starPoint.size() == 9; }},
      {"_bodyData", [](FightDesign& d) { d.enemies.bodies.clear(); },
       [](const FightDesign& d) { return !d.enemies.bodies.empty(); }},
      {"EnemyData", [](FightDesign& d) { d.enemies.enemyData.clear(); },
       [](const FightDesign& d) { return !d.enemies.enemyData.empty(); }},
      {"_colors", [](FightDesign& d) { d.tuning.healthColors.resize(1); },
       [](const FightDesign& d) { return d.tuning.healthColors.size() == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    FightDesign design = game::scenes::LoadFightDesign();
    c.damage(design);
    // Validation repairs the design it is given and reports false for that call. The second call
    // below returns true only if the replacement itself meets the rules.
    EXPECT_FALSE(game::scenes::ValidateFightDesign(design));
    EXPECT_TRUE(c.mended(design));
    EXPECT_TRUE(game::scenes::ValidateFightDesign(design)) << "mended for good";
  }
}

TEST_F(FightSceneTest, TheShippedDesignIsWholeAndLeftAsAuthored) {
  FightDesign design = game::scenes::LoadFightDesign();
  // The counts are taken first because validation changes its argument in place; read afterwards,
  // they would match whatever it had done.
  const size_t rows = design.enemies.enemyData.size();
  const size_t bodies = design.enemies.bodies.size();
  EXPECT_TRUE(game::scenes::ValidateFightDesign(design));
  EXPECT_EQ(design.enemies.enemyData.size(), rows);
  EXPECT_EQ(design.enemies.bodies.size(), bodies);
  EXPECT_GE(bodies, 52u) << "an authored opponent for every level of the map";
}

// Level 14 uses theme 3, an index that a list cut to two themes does not have. The build can only
// pass here if the tables are mended before the scene reads them.
TEST_F(FightSceneTest, ASceneBuiltFromADamagedDesignStillHasEveryThemeAndEveryFinisher) {
  FightDesign design = game::scenes::LoadFightDesign();
  design.themes.resize(2);
  design.enemies.starPoint.clear();
  Build(14, design);
  EXPECT_TRUE(level().CheckDesign());
  EXPECT_TRUE(level().environment[3]->activeSelf());
  game::Battle* battle = game::Battle::Instance();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->CheckDesign());
}

TEST_F(FightSceneTest, TheDebugRemoveUiHidesTheFightsDisplayAndTheDuelStillOpens) {
  struct Case {
    bool test;
    bool removeUI;
    bool hidden;
  };
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "test " << c.test << " removeUI " << c.removeUI);
    Reset();
    // Both flags are set after Reset, which turns them off, and before Build. Only the two
    // together hide the display: removeUI without test, or test without removeUI, leaves it all in
    // place.
    assets.core.test = c.test;
    assets.core.removeUI = c.removeUI;
    Build(0);  // a level without a run: the banner shows at once
    for (const char* name : {"HUD", "Coins", "PlayerHealth", "EnemyHealth", "Fever"})
      EXPECT_EQ(engine::FindUiObject(world(), name) == nullptr, c.hidden) << name;
    // What the player plays with and the duel runs through stays.
    EXPECT_NE(engine::FindUiObject(world(), "Controls/Punch"), nullptr);
    ASSERT_NE(engine::FindUiObject(world(), "Versus/FightBanner"), nullptr);
    // The banner is still up just before this and lasts about 1 s, so 1.1 s is enough for the duel
    // to open.
    h->Seconds(1.1f);
    EXPECT_EQ(engine::FindUiObject(world(), "Versus/FightBanner"), nullptr) << "the duel opened";
    EXPECT_TRUE(game::GameController::isPlaying());
  }
}

TEST_F(FightSceneTest, EachBlowButtonIsARoundBadgeInItsColourWithABoldOutlinedWord) {
  Build(0);
  struct Case {
    const char* name;
    const char* word;
    int strongest;  // the colour channel the badge is painted in
  };
  for (const Case c :
       {Case{"Punch", "PUNCH", 0}, Case{"Dodge", "DODGE", 1}, Case{"Kick", "KICK", 2}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* button = engine::FindUiObject(world(), std::string("Controls/") + c.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<engine::RectTransform>()->sizeDelta(), glm::vec2(190.0f));
    auto* image = button->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget) << "the whole square takes the touch";
    // The tint is multiplied into the picture, so white leaves the painted colours as they are.
    EXPECT_EQ(image->color, glm::vec4(1.0f)) << "the picture carries the colour";
    ASSERT_NE(image->sprite, nullptr);
    const auto texture = world().Service<engine::SpriteTextures>().Find(image->sprite->textureName);
    ASSERT_NE(texture, nullptr);
    EXPECT_GE(texture->width(), 190) << "painted at the size it is shown";
    // The texture is square, so a fully transparent corner pixel shows that the badge does not
    // fill it.
    EXPECT_EQ(texture->GetPixel(0, 0).w, 0.0f) << "round";
    const glm::vec4 centre = texture->GetPixel(texture->width() / 2, texture->height() / 2);
    // The painted channel must beat both others at the centre; for Dodge, green has to exceed red
    // and blue. The word is a separate text object, so it does not affect this pixel.
    for (int k = 0; k < 3; ++k) {
      if (k != c.strongest) {
        EXPECT_GT(centre[c.strongest], centre[k]) << "channel " << k;
      }
    }
    auto* label = engine::FindUiObject(world(), std::string("Controls/") + c.name + "/Label")
                      ->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, std::string("<b>") + c.word + "</b>");
    EXPECT_GT(label->outlineWidth, 0.0f);
    // The three channels together stay under 0.6, which makes the outline dark: a grey of 0.1
    // gives 0.3 and passes, a grey of 0.2 is already too light.
    EXPECT_LT(label->outlineColor.x + label->outlineColor.y + label->outlineColor.z, 0.6f);
  }
}

TEST_F(FightSceneTest, TheBackgroundRequestLeavesTheFightersOnTheRoadOverAnEmptyScene) {
  Build(10);
  game::LevelManagement& l = level();
  ASSERT_TRUE(l.environment[2]->activeSelf());
  // No frame runs between the request and the checks, so the scenery and the water have to be
  // switched off within the call itself.
  game::GameController::RemoveBackgroundAction.Raise();
  for (const auto& scenery : l.environment) EXPECT_FALSE(scenery->activeSelf());
  EXPECT_FALSE(l._water->gameObject().activeSelf());
  ASSERT_NE(l.ActiveChecker(), nullptr) << "the road stays";
  game::Battle* battle = game::Battle::Instance();
  ASSERT_NE(battle, nullptr);
  // Checked through the whole hierarchy, so a fighter placed under a hidden piece of scenery would
  // fail even if its own flag were still on.
  EXPECT_TRUE(battle->_player->gameObject().activeInHierarchy());
  EXPECT_TRUE(battle->_enemy->gameObject().activeInHierarchy());
}

TEST_F(FightSceneTest, TheBannerHoldsEachFightersOwnHealthBar) {
  Build(12);
  const auto managers = world().FindObjectsByType<game::VSManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  const game::VSManager& versus = *managers.front();
  game::Battle* battle = game::Battle::Instance();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(versus._playerHealth.Get(), nullptr);
  ASSERT_NE(versus._enemyHealth.Get(), nullptr);
  // Each fighter's bar must hang under its own side's holder, so two bars built the wrong way
  // round would be caught.
  EXPECT_TRUE(battle->_player->_image->transform().IsChildOf(versus._playerHealth->transform()));
  EXPECT_TRUE(battle->_enemy->_image->transform().IsChildOf(versus._enemyHealth->transform()));
}

// Horizontal direction from `from` to `to`.
glm::vec3 Toward(const glm::vec3& from, const glm::vec3& to) {
  // Height is dropped, so a camera above the fighters counts only by its bearing. The two points
  // must differ horizontally, since a zero vector has no direction to normalize.
  glm::vec3 d = to - from;
  d.y = 0.0f;
  return glm::normalize(d);
}

TEST_F(FightSceneTest, TheShortHandHolderTurnsTowardTheCameraStillFacingItsOpponent) {
  Build(12);  // a level with a run: nothing moves the fighters before the start tap
  game::Battle* battle = game::Battle::Instance();
  ASSERT_NE(battle, nullptr);
  // The player waits at the start of the track; the duel holds it on its spot, where the run
  // ends.
  game::Character& player = *battle->_player.Get();
  const engine::Transform& spot = player.tutorialPosition->transform();
  // Switched off before the player is moved, so that the follower cannot set it back on the track.
  player.gameObject().GetComponent<engine::PathFollower>()->SetEnabled(false);
  player.transform().SetPositionAndRotation(spot.position(), spot.rotation());
  // With the run's camera out of the way the duel's camera takes over, and the player is then
  // judged from the view the duel has.
  for (engine::VirtualCamera* shot : world().FindObjectsByType<engine::VirtualCamera>())
    if (shot->gameObject().name() == "RunShot") shot->gameObject().SetActive(false);
  h->Seconds(2.5f);  // the brain blends back to the duel's camera
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  game::Character* fighters[] = {battle->_player.Get(), battle->_enemy.Get()};
  // The same checks serve both fighters, with 1 - i picking the opponent: 1 for the player at 0,
  // and 0 for the enemy at 1.
  for (int i = 0; i < 2; ++i) {
    game::Character& holder = *fighters[i];
    const game::Character& other = *fighters[1 - i];
    SCOPED_TRACE(holder.gameObject().name());
    holder.HoldWithHand();
    // The hold turns the fighter over time, so its direction is read only after the turn has had
    // about a second.
    h->Seconds(1.1f);
    const glm::vec3 at = holder.transform().position();
    const glm::vec3 forward = holder.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // A dot product above 0.8 keeps the opponent within about 37 degrees of straight ahead, and
    // above 0.5 brings the camera within 60. Facing the opponent squarely leaves the camera at
    // about 82 degrees, so the holder has to turn by roughly 22 to 37 degrees to satisfy both.
    EXPECT_GT(glm::dot(forward, Toward(at, other.transform().position())), 0.8f);
    // Straight at the opponent would give about 0.13 here; a turn away from the camera, less.
    EXPECT_GT(glm::dot(forward, Toward(at, camera->transform().position())), 0.5f);
  }
}

}  // namespace
