// The debug options as a tester uses them: through the panel's registry, in the game's own
// scenes, with the preset record carrying values from one scene to the next.

#include "game/debugtools/debug_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debugpanel/debug_panel.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/testing/harness.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/debugtools/enemy_mutant_setter.h"
#include "game/fight/character.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/scenes/scenes.h"

namespace game {
namespace {

using engine::DebugValue;

// Fixture that runs the options in the real scenes. `Open` brings up a scene, `Set` and `Press` go
// through the panel by option name, and the tests then compare the controller's static mirrors,
// the preset in `assets.core` and what the panel shows. `assets` is declared before `h`, so it is
// destroyed after the harness whose scenes were registered with it.
class DebugOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is static and outlives a test, so each one starts again from STARTING.
    GameController::state = GameState::STARTING;
    scenes::RegisterScenes(h.world(), assets);
  }
  // The render settings are static too; without the reset a sky recoloured by one test would reach
  // the next.
  void TearDown() override { engine::RenderSettings::Reset(); }

  // Loads the scene and runs two frames, so the checks that follow see a scene that is already
  // running.
  void Open(const char* scene) {
    h.Load(scene);
    h.Frame(2);
  }
  engine::DebugPanel& panel() { return h.world().Service<engine::DebugPanel>(); }
  // Sets an option as the tester does in the panel.
  bool Set(const std::string& name, const DebugValue& value) {
    // An unknown name is recorded as a failure and gives false, so a caller using ASSERT_TRUE
    // stops there while one that ignores the result goes on.
    const engine::DebugOptionInfo* option = panel().Find(name);
    if (option == nullptr) {
      ADD_FAILURE() << "no option " << name;
      return false;
    }
    return panel().Set(option->id, value);
  }
  void Press(const std::string& name) {
    const engine::DebugOptionInfo* option = panel().Find(name);
    // The assertion returns from `Press` alone; the calling test carries on after it.
    ASSERT_NE(option, nullptr) << name;
    panel().Press(option->id);
  }
  // Dereferences the lookup directly, so the name must be that of a registered option.
  DebugValue Shown(const std::string& name) { return panel().Find(name)->shown; }
  glm::vec4 Sky(const char* property) {
    // Reads the skybox at the moment of the call, so a change made through the panel is seen
    // without running a frame. It also serves for the `_Up` vector, whose y then sits in the
    // second component.
    return engine::RenderSettings::skybox()->GetColor(property);
  }

  scenes::GameAssets assets;
  engine::testing::Harness h;
};

TEST_F(DebugOptionsTest, EveryGameplaySceneShowsTheCategoriesAndOptionsInPanelOrder) {
  const std::vector<std::string> categories = {
      "Test", "Enemy status", "Enemy", "Tools", "Setup", "Level", "Background - Fight"};
  // Option lists are compared for four of the seven categories; for the others just the category's
  // name and place are checked.
  const std::vector<std::pair<std::string, std::vector<std::string>>> options = {
      {"Enemy", {"EnemyHeadPart", "EnemyBodyPart", "EnemyArmsPart", "EnemyLegsPart"}},
      {"Setup", {"Coin", "DeleteAllPrefs"}},
      {"Level", {"LevelLevelID", "LoadLevel", "RestartLevel"}},
      {"Background - Fight",
       {"ColorBackgroundTop", "ColorBackgroundBottom", "Vertical", "BackgroundType"}},
  };
  // The map has no controller, yet it must show the same categories and options as the two scenes
  // that have one.
  for (const char* scene : {scenes::kMapScene, scenes::kLaboratoryScene, scenes::kFightScene}) {
    SCOPED_TRACE(scene);
    Open(scene);
    EXPECT_EQ(panel().Categories(), categories);
    for (const auto& [category, names] : options) {
      std::vector<std::string> shown;
      for (const engine::DebugOptionInfo* o : panel().OptionsIn(category)) shown.push_back(o->name);
      EXPECT_EQ(shown, names) << category;
    }
    const engine::DebugOptionInfo* arms = panel().Find("EnemyArmsPart");
    // Twenty-four choices make 23 the last valid index, and 24 the first number `SetEnemyPart` has
    // to refuse further down.
    ASSERT_EQ(arms->choices.size(), 24u);
    EXPECT_EQ(arms->choices[3], "SHARK");
    EXPECT_EQ(arms->choices[23], "HUMANTORCH");
    EXPECT_EQ(panel().Find("Vertical")->range.step, 10.0);
    EXPECT_EQ(panel().Find("EnemySize")->choices,
              (std::vector<std::string>{"MEDIUM", "SMALL", "BIG"}));
  }
}

// One row ties an option's name to the static getter and the preset field it must write. The field
// is a pointer to member, so `assets.core.*c.preset` reads that field of the live preset.
struct FlagCase {
  const char* option;
  bool (*mirror)();
  bool CoreOptionsValues::*preset;
};

TEST_F(DebugOptionsTest, EachFlagWritesTheControllersMirrorAndThePresetAndSaysSo) {
  const FlagCase cases[] = {
      {"TestTest", &GameController::Test, &CoreOptionsValues::test},
      {"FullMutant", &GameController::FullMutant, &CoreOptionsValues::fullMutant},
      {"ToolsUnlockAllPotion", &GameController::UnlockAllPotions,
       &CoreOptionsValues::unlockAllSkins},
      {"ToolsRemoveBackground", &GameController::RemoveBackground,
       &CoreOptionsValues::removeBackground},
      {"ToolsRemoveUI", &GameController::RemoveUI, &CoreOptionsValues::removeUI},
      {"ToolsRemoveIcons", &GameController::RemoveIcon, &CoreOptionsValues::removeIconTube},
  };
  Open(scenes::kLaboratoryScene);
  std::vector<std::string> heard;
  // Subscribed once after the scene is open; the list is cleared for each row, so it holds just
  // that row's notifications.
  panel().propertyChanged.Subscribe([&](const std::string& name) { heard.push_back(name); });
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.option);
    heard.clear();
    ASSERT_TRUE(Set(c.option, true));
    EXPECT_TRUE(c.mirror());
    EXPECT_TRUE(assets.core.*c.preset);
    EXPECT_EQ(Shown(c.option), DebugValue(true));
    // Comparing the whole list proves one notification with the option's own name, neither a
    // repeat nor one for another option.
    EXPECT_EQ(heard, std::vector<std::string>{c.option});
    // Switching back off catches a setter that can only turn its flag on, and leaves the flag down
    // before the next row.
    ASSERT_TRUE(Set(c.option, false));
    EXPECT_FALSE(c.mirror());
    EXPECT_FALSE(assets.core.*c.preset);
  }
  // Ads starts on in the preset; turning it off is what the shelf and the interstitial read.
  ASSERT_TRUE(Set("Ads", false));
  EXPECT_FALSE(GameController::Ads());
  EXPECT_FALSE(assets.core.ads);
}

TEST_F(DebugOptionsTest, TheEnumerationsWriteMirrorAndPresetAndIgnoreNumbersPastTheirEnd) {
  Open(scenes::kLaboratoryScene);
  // The numbers are positions in the choice list: 2 in MEDIUM, SMALL, BIG is BIG.
  ASSERT_TRUE(Set("EnemySize", 2));
  ASSERT_TRUE(Set("BackgroundType", 1));
  EXPECT_EQ(GameController::EnemySize(), EnemySize::BIG);
  EXPECT_EQ(assets.core.enemySize, EnemySize::BIG);
  EXPECT_EQ(GameController::BackgroundType(), BackgroundType::BACK_2);
  EXPECT_EQ(assets.core._backgroundType, BackgroundType::BACK_2);

  // The setters are called on the component itself, so it is their own range check that is tested
  // and not one the panel might make first.
  DebugOptions* options = h.world().FindFirstObjectByType<DebugOptions>();
  ASSERT_NE(options, nullptr);
  for (int bad : {-1, 3, 99}) {
    options->SetEnemySize(bad);
    options->SetBackgroundType(bad);
    // 3 is past the end of the sizes but a valid animal, SHARK, so the arms get 24 instead, the
    // first number past their list.
    options->SetEnemyPart(BodyType::ARMS, bad == 3 ? 24 : bad);
  }
  EXPECT_EQ(GameController::EnemySize(), EnemySize::BIG);
  EXPECT_EQ(GameController::BackgroundType(), BackgroundType::BACK_2);
  // The test never sets the arms to a valid animal, so KONG is what the record held before, and
  // none of the three bad numbers replaced it.
  EXPECT_EQ(assets.testOpponent.arms->bodyType.animal, MutatedParts::KONG);
}

TEST_F(DebugOptionsTest, CoinsSetWithTestOnShowInTheNextSceneOnly) {
  // Saved before the scene opens, because the controller takes its balance when the scene starts.
  h.save().SetInt(saved::kCoin, 40);
  Open(scenes::kLaboratoryScene);
  ASSERT_TRUE(Set("TestTest", true));
  ASSERT_TRUE(Set("Coin", 500));
  EXPECT_EQ(GameController::Coin(), 40) << "the balance of this scene stays";
  // The amount waits in the preset: the running controller keeps 40, and the controller of the
  // next scene starts from 500 because Test is on.
  EXPECT_EQ(assets.core.coin, 500);

  Open(scenes::kFightScene);
  EXPECT_TRUE(GameController::Test());
  EXPECT_EQ(GameController::Coin(), 500);
  EXPECT_EQ(engine::ReadUiText(h.world(), "CoinLabel"), "500");
  EXPECT_EQ(Shown("Coin"), DebugValue(500));
}

// The stored level is one below the chosen one and never below zero: 10 stores 9, 1 stores 0, and
// 0 stores 0 rather than -1.
TEST_F(DebugOptionsTest, LoadLevelStoresTheLevelBeforeTheChosenOneAndLeavesTheScene) {
  const struct {
    int chosen;
    int stored;
  } cases[] = {{0, 0}, {1, 0}, {10, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Each round ends on the map, where there is no controller to act on the options, so the
    // laboratory is opened again first.
    Open(scenes::kLaboratoryScene);
    // Shown first, so that finding it hidden afterwards proves that `LoadLevel` closed it.
    panel().Show();
    ASSERT_TRUE(Set("LevelLevelID", c.chosen));
    Press("LoadLevel");
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(GameController::DebugEnabled());
    EXPECT_EQ(h.save().GetInt(saved::kLevel, -1), c.stored);
    // The press only asks for the map; the scene has changed once the frames have run.
    h.Frame(2);
    EXPECT_EQ(h.activeSceneName(), scenes::kMapScene);
  }
}

TEST_F(DebugOptionsTest, VerticalStepsByTenAndTheSkyFollowsAtOnce) {
  Open(scenes::kFightScene);
  // The start value is read and not assumed, so the test holds for whatever height the preset
  // carries.
  const float start = GameController::ColorTop();
  const engine::DebugOptionInfo* vertical = panel().Find("Vertical");
  // Each step moves by the option's range step of 10, so two steps up give start + 20 and the
  // later step down leaves start + 10.
  panel().StepOption(vertical->id, +1);
  panel().StepOption(vertical->id, +1);
  EXPECT_FLOAT_EQ(GameController::ColorTop(), start + 20.0f);
  EXPECT_FLOAT_EQ(assets.core.topColor, start + 20.0f);
  // Just the y component follows the option; x stays 0 and z stays 31.18. No frame runs between
  // the step and this check.
  EXPECT_EQ(engine::RenderSettings::skybox()->GetVector("_Up"),
            glm::vec4(0.0f, start + 20.0f, 31.18f, 0.0f));
  panel().StepOption(vertical->id, -1);
  EXPECT_FLOAT_EQ(Sky("_Up").y, start + 10.0f);
}

TEST_F(DebugOptionsTest, ColourTextsRecolourAtOnceAndOneThatDoesNotParseKeepsTheColour) {
  Open(scenes::kLaboratoryScene);
  ASSERT_TRUE(Set("ColorBackgroundTop", std::string("#FF0000")));
  ASSERT_TRUE(Set("ColorBackgroundBottom", std::string("#0000FF")));
  ASSERT_TRUE(Set("ToolsColorBackgroundRGB", std::string("#00FF00")));
  EXPECT_EQ(Sky("_TopColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(Sky("_BottomColor"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(engine::Camera::main()->backgroundColor, glm::vec4(0, 1, 0, 1));

  for (const char* option :
       {"ColorBackgroundTop", "ColorBackgroundBottom", "ToolsColorBackgroundRGB"}) {
    // The panel accepts the text and reports success even though it names no colour; the refusal
    // shows only in the sky, the camera and the preset staying as they were.
    EXPECT_TRUE(Set(option, std::string("not a colour"))) << option;
  }
  EXPECT_EQ(Sky("_TopColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(Sky("_BottomColor"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(engine::Camera::main()->backgroundColor, glm::vec4(0, 1, 0, 1));
  // The preset keeps the last text that parsed, so the next scene is not handed an unreadable one.
  EXPECT_EQ(assets.core.colorBackgroundTop, "#FF0000");
  // The panel goes on working.
  ASSERT_TRUE(Set("ColorBackgroundTop", std::string("#FFFFFF")));
  EXPECT_EQ(Sky("_TopColor"), glm::vec4(1, 1, 1, 1));
}

TEST_F(DebugOptionsTest, OnTheMapWithoutAControllerTheOptionsChangeNothing) {
  Open(scenes::kMapScene);
  ASSERT_EQ(GameController::Instance(), nullptr);
  // A copy, not a reference, so the comparison at the end is with the values from before the
  // options were touched.
  const CoreOptionsValues before = assets.core;
  for (const engine::DebugOptionInfo* o : panel().OptionsIn("Tools")) {
    // Only the on/off options can take `true`; other kinds in the category are passed over.
    if (o->kind == engine::DebugOptionKind::Bool) Set(o->name, true);
  }
  // The results are ignored from here on, since what counts is that scene and preset stay the
  // same, whatever the panel answers.
  Set("TestTest", true);
  Set("Coin", 900);
  Set("EnemyHeadPart", 5);
  Set("ColorBackgroundTop", std::string("#123456"));
  Set("LevelLevelID", 4);
  Press("LoadLevel");
  // Either button would leave the scene if a controller were there; the frames after it give such
  // a change time to show.
  Press("RestartLevel");
  h.Frame(2);
  EXPECT_EQ(h.activeSceneName(), scenes::kMapScene);
  EXPECT_EQ(assets.core.test, before.test);
  EXPECT_EQ(assets.core.coin, before.coin);
  EXPECT_EQ(assets.core.unlockAllSkins, before.unlockAllSkins);
  EXPECT_EQ(assets.core.colorBackgroundTop, before.colorBackgroundTop);
}

TEST_F(DebugOptionsTest, DeleteAllPrefsThenRestartGivesAControllerThatSavesCoinAndLevelAsZero) {
  // Values other than zero, so the zeros at the end can't be left over from the start.
  h.save().SetInt(saved::kCoin, 250);
  h.save().SetInt(saved::kLevel, 3);
  Open(scenes::kLaboratoryScene);
  panel().Show();
  Press("DeleteAllPrefs");
  // Deleting removes the key itself. The zero is written later, by the controller that the restart
  // creates.
  EXPECT_FALSE(h.save().HasKey(saved::kCoin));
  Press("RestartLevel");
  EXPECT_FALSE(panel().visible());
  h.Frame(2);
  EXPECT_EQ(h.activeSceneName(), scenes::kLaboratoryScene);
  // The default of -1 tells a stored zero from a missing key.
  EXPECT_EQ(h.save().GetInt(saved::kCoin, -1), 0);
  EXPECT_EQ(h.save().GetInt(saved::kLevel, -1), 0);
  EXPECT_EQ(GameController::Level(), 0);
}

TEST_F(DebugOptionsTest, TheFrameRateLabelShowsWhileTestIsOn) {
  Open(scenes::kLaboratoryScene);
  EXPECT_FALSE(engine::ReadUiText(h.world(), "FpsLabel").has_value());
  ASSERT_TRUE(Set("TestTest", true));
  // Longer than the label's refresh period of one second, so at least one refresh falls in it; at
  // the harness's 60 frames a second the text is 60.
  h.Seconds(1.5f);
  EXPECT_EQ(engine::ReadUiText(h.world(), "FpsLabel"), "FPS: 60");
  ASSERT_TRUE(Set("TestTest", false));
  h.Frame(1);
  // No text at all is expected, not an empty one, and a single frame after the switch is enough.
  EXPECT_FALSE(engine::ReadUiText(h.world(), "FpsLabel").has_value());
}

// ---- The test opponent -------------------------------------------------------------------

const Character* Opponent(engine::World& world) {
  // Gives the first fighter marked as the enemy, or null in a scene without one, so callers check
  // before use.
  for (const Character* c : world.FindObjectsByType<Character>())
    if (c->type == CharacterType::Enemy) return c;
  return nullptr;
}

TEST_F(DebugOptionsTest, SharkArmsChosenInTheLaboratoryAreWornByTheNextFightsOpponent) {
  // From the launch, so the laboratory has the body the fight dresses its fighters from.
  h.Load(scenes::kBootScene);
  // At most 300 frames, five seconds at 60 a second, so a launch that never reaches the laboratory
  // fails the next check instead of hanging.
  for (int i = 0; i < 300 && h.activeSceneName() != scenes::kLaboratoryScene; ++i) h.Frame();
  ASSERT_EQ(h.activeSceneName(), scenes::kLaboratoryScene);
  h.Frame(2);
  ASSERT_TRUE(Set("TestTest", true));
  ASSERT_TRUE(Set("EnemyArmsPart", static_cast<int>(MutatedParts::SHARK)));
  // The choice must reach both the setter's static value and the opponent's record; the fight that
  // follows shows that it survives the change of scene.
  EXPECT_EQ(EnemyMutantSetter::_ArmsMutatedParts(), MutatedParts::SHARK);
  EXPECT_EQ(assets.testOpponent.arms->bodyType.animal, MutatedParts::SHARK);
  EXPECT_EQ(assets.testOpponent.arms->bodyType.type, BodyType::ARMS);

  Open(scenes::kFightScene);
  h.Frame(5);
  EXPECT_EQ(Shown("EnemyArmsPart"), DebugValue(static_cast<int>(MutatedParts::SHARK)));
  const Character* opponent = Opponent(h.world());
  ASSERT_NE(opponent, nullptr);
  const BodyDataController* body = opponent->bodyDataController();
  ASSERT_NE(body, nullptr);
  // The body keeps its parts by animal, then by body part, so the shark's arms are found in two
  // steps.
  const auto shark = body->mutatedData().find(MutatedParts::SHARK);
  ASSERT_NE(shark, body->mutatedData().end());
  const engine::GameObject* arms = shark->second._parts[Index(BodyType::ARMS)].Get();
  ASSERT_NE(arms, nullptr);
  // True only if the part and all its parents are active, so a part switched on under a hidden
  // parent would not pass.
  EXPECT_TRUE(arms->activeInHierarchy());
  const engine::GameObject* head = shark->second._parts[Index(BodyType::HEAD)].Get();
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->activeInHierarchy()) << "the record's authored head";
}

TEST(EnemyMutantSetterTest, ReadsTheAnimalSlotsAndLeavesAHumanSlotsDesignerValue) {
  // A single setter without the game's scenes, over a record on the stack whose slots the test
  // fills itself. An empty slot stands for a human part.
  engine::testing::Harness h;
  BodyPartsData shark(PartsData{BodyType::HEAD, MutatedParts::SHARK, 0.0f, 1.0f});
  BodyPartsData bear(PartsData{BodyType::LEGS, MutatedParts::BEAR, 1.0f, 0.0f});
  BodyData record;
  record.legs = &bear;
  h.world().AddScene("S", [&](engine::Scene&) {
    auto* s = h.world().CreateObject("Setter")->AddComponent<EnemyMutantSetter>();
    // The designer values differ from the record's on purpose. The empty head slot leaves THOR
    // standing, while the legs slot holds BEAR and replaces JOKER.
    s->_body = &record;
    s->_headMutant = MutatedParts::THOR;
    s->_legsMutant = MutatedParts::JOKER;
  });
  h.Load("S");
  EXPECT_EQ(EnemyMutantSetter::_HeadMutatedParts(), MutatedParts::THOR);
  EXPECT_EQ(EnemyMutantSetter::_LegsMutatedParts(), MutatedParts::BEAR);
  EXPECT_EQ(record.head.Get(), nullptr);

  EnemyMutantSetter* setter = EnemyMutantSetter::Instance();
  // 7 is no body part, so the empty head slot must stay empty.
  setter->SetMutantPart(&shark, static_cast<BodyType>(7));
  EXPECT_EQ(record.head.Get(), nullptr);
  // A null part is ignored and does not clear the slot.
  setter->SetMutantPart(nullptr, BodyType::LEGS);
  EXPECT_EQ(record.legs.Get(), &bear);
  setter->SetMutantPart(&shark, BodyType::HEAD);
  EXPECT_EQ(record.head.Get(), &shark);
  EXPECT_EQ(EnemyMutantSetter::_HeadMutatedParts(), MutatedParts::SHARK);
}

}  // namespace
}  // namespace game
