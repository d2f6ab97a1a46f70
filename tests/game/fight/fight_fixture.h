#pragma once
// A laboratory that keeps a body and a fight scene that takes it: the frame's controller, the
// duel with its eleven finishing timelines and fever bar, the tap phase's object, the display's
// pop image, and the two fighters with their bars and tables. Results are counted on the
// frame's win and lose channels.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/playable_director.h"
#include "engine/core/world.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/remote_config.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/body_template.h"
#include "game/art/fight_rig.h"
#include "game/art/fight_timelines.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_records.h"
#include "game/debugtools/core_options.h"
#include "game/debugtools/enemy_mutant_setter.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/character_animate.h"
#include "game/fight/enemy_damage.h"
#include "game/fight/fight_layers.h"
#include "game/fight/fighter_factory.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/game_event.h"
#include "game/frame/game_state.h"
#include "game/presentation/canvas_controller.h"
#include "game/progression/tournament_battle.h"

namespace fight_test {

using engine::GameObject;
using game::Battle;
using game::BodyData;
using game::BodyType;
using game::Character;
using game::CharacterAnimate;
using game::CharacterType;
using game::GameState;
using game::MutatedParts;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr glm::vec4 kHealthy{0.2f, 0.8f, 0.3f, 1.0f};
inline constexpr glm::vec4 kWounded{1.0f, 0.3f, 0.2f, 1.0f};

inline const GameObject& Template() {
  static const std::unique_ptr<GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}

// One body part of a record: the animal, its damage stars and health stars.
struct Slot {
  BodyType type;
  MutatedParts animal;
  float damage = 0.0f;
  float health = 0.0f;
};

class FightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(kFrame);
    engine::Time::SetTimeScale(1.0f);
    nominalFixedStep = engine::Time::fixedDeltaTime();
    game::GameController::state = GameState::STARTING;
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    for (int i = 0; i < 9; ++i)
      starPoint.push_back({12.0f + 2.5f * static_cast<float>(i), 17.0f + 3.5f * static_cast<float>(i)});
    enemyRows = {{120, 6, 9}, {150, 7, 10}, {180, 8, 12}, {210, 9, 13}};
    opponentBodies = {Record({{BodyType::ARMS, MutatedParts::BUNNY}}),
                      Record({{BodyType::HEAD, MutatedParts::BEAR}}),
                      Record({{BodyType::LEGS, MutatedParts::ZEBRA}})};
    easyBody = Record({{BodyType::BODY, MutatedParts::KONG}});
    playerBody = Record({});
    world().AddScene("Main", [this](engine::Scene&) { BuildLaboratory(); });
    world().AddScene("Fight", [this](engine::Scene&) { BuildFight(); });
    world().AddScene("Blank", [](engine::Scene&) {});
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(nominalFixedStep);
    game::GameController::state = GameState::STARTING;
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
  }

  engine::World& world() { return h.world(); }

  // A designer record holding the given parts (the records outlive the scenes).
  BodyData* Record(std::initializer_list<Slot> slots) {
    records.push_back(std::make_unique<BodyData>());
    Fill(*records.back(), slots);
    return records.back().get();
  }
  // Writes the player's record as the laboratory would.
  void Inject(std::initializer_list<Slot> slots) { Fill(*playerBody, slots); }
  void Fill(BodyData& body, std::initializer_list<Slot> slots) {
    for (const Slot& s : slots) {
      game::PartsData data;
      data.type = s.type;
      data.animal = s.animal;
      data.damage = s.damage;
      data.health = s.health;
      parts.push_back(std::make_unique<game::BodyPartsData>(data));
      body.Slot(s.type) = parts.back().get();
    }
  }

  // The laboratory scene: its controller and the body made from the template, which keeps
  // itself across the load, with the fight's rig on it.
  void Laboratory(game::WeaponType weapon = game::WeaponType::NONE) {
    labWeapon = weapon;
    h.Load("Main");
    h.Frame();
  }
  void BuildLaboratory() {
    auto* c = world().CreateObject("GameController")->AddComponent<game::GameController>();
    c->_sceneType = game::SceneType::INJECTION;
    GameObject* body = world().Instantiate(Template(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    auto* controller = body->GetComponent<game::BodyDataController>();
    game::art::AddFightRig(*controller);
    if (labWeapon != game::WeaponType::NONE) controller->SetWeaponType(labWeapon);
    labBody = controller;
  }

  // The fight scene, its fighters created in the given order, at level index `level`. Runs
  // the first frame, in which the duel sets both fighters up.
  void Fight(int level = 5, bool enemyFirst = true) {
    h.save().SetInt("level", level);
    fightEnemyFirst = enemyFirst;
    // As the frame does on its way to the fight: the body's laboratory colliders go off.
    if (game::GameController::ToFightScene.HasListeners())
      game::GameController::ToFightScene.Raise();
    h.Load("Fight");
    h.Frame();
  }
  void Duel(int level = 5, bool enemyFirst = true) {
    Laboratory();
    Fight(level, enemyFirst);
    battle->BattleStart();
  }

  game::FighterDesign Design(CharacterType type) {
    game::FighterDesign d;
    d.name = type == CharacterType::Player ? "Player" : "Enemy";
    game::CharacterFields& f = d.fields;
    f.type = type;
    f.starPoint = starPoint;
    f._body = playerBody;
    for (BodyData* b : opponentBodies) f._bodyData.emplace_back(b);
    f._enemyEasy = easyBody;
    f._enemyDamageSetter = table;
    f._tournamentBattle = tournamentBattle;
    f._battle = battle;
    f._colors = {kHealthy, kWounded};
    f._canvas = canvas;
    const bool playerSide = type == CharacterType::Player;
    f.layerAttack.value = game::FightLayers::StrikeMask(playerSide);
    GameObject* bar = world().CreateObject(d.name + "Bar");
    f._image = bar->AddComponent<engine::Image>();
    f._text = world().CreateObject(d.name + "Health")->AddComponent<engine::Text>();
    d.position = playerSide ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, enemyDistance);
    d.rotation = playerSide ? glm::quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    d.attackTimeDelay = attackTimeDelay;
    return d;
  }

  void BuildFight() {
    const bool enemyFirst = fightEnemyFirst;
    auto* c = world().CreateObject("GameController")->AddComponent<game::GameController>();
    c->_sceneType = game::SceneType::FIGHT;
    if (fightCore) c->_core = fightCore.get();
    c->winEvent = &winChannel;
    c->loseEvent = &loseChannel;
    Listen(winChannel, &wins);
    Listen(loseChannel, &losses);

    GameObject* hud = world().CreateObject("Canvas");
    canvas = hud->AddComponent<game::CanvasController>();
    popImage = world().CreateObject("Pop")->AddComponent<engine::Image>();
    canvas->_textImage = popImage;
    canvas->_dodge = std::make_shared<engine::Sprite>();
    canvas->_fatality = std::make_shared<engine::Sprite>();

    table = world().CreateObject("EnemyDamage")->AddComponent<game::EnemyDamage>();
    table->EnemyData = enemyRows;
    tournamentBattle = nullptr;
    if (testOpponent != nullptr) {
      auto* setter =
          world().CreateObject("EnemyMutantSetter")->AddComponent<game::EnemyMutantSetter>();
      setter->_body = testOpponent;
    }
    if (tournament) {
      GameObject* side = world().CreateObject("TournamentBattle");
      side->SetActive(false);
      tournamentBattle = side->AddComponent<game::TournamentBattle>();
      static_cast<game::TournamentBattleFields&>(*tournamentBattle) = *tournament;
      side->SetActive(true);
    }

    GameObject* duel = world().CreateObject("Battle");
    battle = duel->AddComponent<Battle>();
    battle->progress = world().CreateObject("Fever")->AddComponent<engine::Image>();
    battle->progressAdd = progressAdd;
    tapPhase = world().CreateObject("TapTap");
    tapPhase->SetActive(false);
    battle->_TapTap = tapPhase;
    battle->_button = world().CreateObject("Buttons");
    startCamera = world().CreateObject("StartCamera");
    startCamera->SetActive(false);
    battle->_StartCamera = startCamera;
    battle->_onStart.AddListener([this] { ++finishingPhases; });
    for (int i = 0; i < game::art::kFinisherTimelineCount; ++i) {
      auto* director = world().CreateObject("Timeline" + std::to_string(i))
                           ->AddComponent<engine::PlayableDirector>();
      director->playableAsset = game::art::FinisherTimeline(i);
      battle->_playable.emplace_back(director);
    }

    const auto make = [this](CharacterType type) { return game::CreateFighter(Design(type)); };
    if (enemyFirst) {
      enemy = make(CharacterType::Enemy);
      player = make(CharacterType::Player);
    } else {
      player = make(CharacterType::Player);
      enemy = make(CharacterType::Enemy);
    }
    battle->_player = player;
    battle->_enemy = enemy;
  }

  void Listen(game::GameEvent& channel, int* counter) {
    auto* l = world().CreateObject("Listener")->AddComponent<game::GameEventListener>();
    l->_gameEvent = &channel;
    l->_onRaised.AddListener([counter] { ++*counter; });
  }

  // Frames of scaled time (the fixed frame times the time scale).
  void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / (kFrame * engine::Time::timeScale()) + 0.5f);
    h.Frame(frames);
  }
  static CharacterAnimate& Animate(Character* c) { return *c->GetAnimate(); }
  static int DesignCount(const std::string& prefix) {
    int n = 0;
    for (const std::string& id : engine::Analytics::Get().designIds())
      if (id.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  engine::testing::Harness h;
  float nominalFixedStep = 0.02f;
  game::WeaponType labWeapon = game::WeaponType::NONE;
  bool fightEnemyFirst = true;
  float progressAdd = 0.2f;
  float enemyDistance = 1.6f;  // along +z, facing the player
  float attackTimeDelay = 1000.0f;  // the opponent stands still unless a test says otherwise
  std::vector<game::StarPoint> starPoint;
  std::vector<game::EnemyData> enemyRows;
  std::vector<std::unique_ptr<game::BodyPartsData>> parts;
  std::vector<std::unique_ptr<BodyData>> records;
  std::vector<BodyData*> opponentBodies;
  BodyData* easyBody = nullptr;
  BodyData* playerBody = nullptr;
  // The fight scene's tournament side, when a test gives one: its designer fields.
  std::optional<game::TournamentBattleFields> tournament;
  // The fight's debug record (its `test` flag turns the test mode on) and the test opponent.
  std::unique_ptr<game::CoreOptions> fightCore;
  BodyData* testOpponent = nullptr;
  game::GameEvent winChannel, loseChannel;
  int wins = 0;
  int losses = 0;
  int finishingPhases = 0;

  engine::Ref<game::BodyDataController> labBody;
  Battle* battle = nullptr;
  Character* player = nullptr;
  Character* enemy = nullptr;
  game::EnemyDamage* table = nullptr;
  game::TournamentBattle* tournamentBattle = nullptr;
  game::CanvasController* canvas = nullptr;
  engine::Image* popImage = nullptr;
  GameObject* tapPhase = nullptr;
  GameObject* startCamera = nullptr;
};

}  // namespace fight_test
