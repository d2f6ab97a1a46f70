// The fight scene: the level's surroundings, the two fighters on the road, the duel with its
// finishing timelines, the fight interface and the way back after the result.
//
// Flow: the frame's start step applies the level's theme and, on a level without a run, puts
// the player on the duel spot and shows the versus banner; on a level with a run the player's
// tap to start sets off the course (course_build.h), whose end brings the player onto the duel
// spot and shows the banner. The banner opens the duel a second later. The opponent's fall opens
// the tap phase; the result reaches the frame through the duel, and the frame's win and loss
// channels lead to the way back: the win screen and its transition after a win, the lose panel
// after a loss.

#include "game/scenes/fight_scene.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/signal_receiver.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "game/art/fight_environment.h"
#include "game/art/fight_rig.h"
#include "game/art/fight_timelines.h"
#include "game/art/particle_burst.h"
#include "game/body/body_data_controller.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/enemy_damage.h"
#include "game/fight/fight_controller.h"
#include "game/fight/fight_layers.h"
#include "game/fight/fighter_factory.h"
#include "game/fight/fighter_rules.h"
#include "game/fight/follower_late.h"
#include "game/fight/opponent_bodies.h"
#include "game/fight/victory_moment.h"
#include "game/frame/game_controller.h"
#include "game/frame/game_event.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/course_build.h"
#include "game/scenes/debug_build.h"
#include "game/scenes/fight_ui_build.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"
#include "game/scenes/tournament_build.h"
#include "game/scenes/win_screen_build.h"

namespace game::scenes {
namespace {

// The fighters stand this far either side of the road's centre, facing each other along x:
// close enough that a full-grown fighter's blows reach the other's hurtboxes.
constexpr float kDuelHalfGap = 1.0f;
constexpr glm::vec3 kDuelCentre{0.0f, 1.6f, 0.0f};
// The fighter that grabs a failed short-armed attack turns this far from its opponent toward
// the camera (behind the road, at negative z), so the grab shows in three-quarter view
// instead of being hidden behind the holder's own body.
constexpr float kHoldTurnDegrees = 30.0f;

glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// A short burst of `color` sparks on a fighter at `at`, fired by a blow.
engine::ParticleSystem* AddBlowBurst(engine::GameObject& parent, const std::string& name,
                                     const glm::vec3& at, const glm::vec4& color) {
  art::BurstDef def;
  def.color = color;
  def.at = at;
  def.duration = 0.4f;
  def.lifetime = {0.3f, 0.6f};
  def.speed = {1.0f, 3.0f};
  def.size = {0.05f, 0.12f};
  def.radius = 0.2f;
  return art::AddBurst(parent, name, def);
}

// A fighter on its spot, with the effects of a delayed hit and of the panther's defence, its
// health bar, number and floating damage, and the layers its blows strike.
Character* AddFighter(const std::string& name, CharacterType type, float x, float yaw,
                      const FightDesign& design, const FighterUi& ui, CanvasController* hud) {
  FighterDesign fighter;
  fighter.name = name;
  fighter.position = {x, 0.0f, 0.0f};
  fighter.rotation = Yaw(yaw);
  fighter.attackTimeDelay = design.tuning.attackTimeDelay;
  CharacterFields& f = fighter.fields;
  f.type = type;
  f.starPoint = design.enemies.starPoint;
  f._colors = design.tuning.healthColors;
  f._image = ui.healthFill;
  f._text = ui.healthNumber;
  f._textFloating = ui.damage;
  f._canvas = hud;
  f.layerAttack = engine::LayerMask(FightLayers::StrikeMask(type != CharacterType::Enemy));
  f.shortHandRotate = {0.0f, yaw + std::copysign(kHoldTurnDegrees, yaw), 0.0f};
  Character* made = CreateFighter(fighter);
  engine::GameObject& object = made->gameObject();
  made->_hit = AddBlowBurst(object, "HeadHitFx", {0.0f, 1.45f, 0.0f}, {1.0f, 0.3f, 0.2f, 1.0f});
  made->_hitBelly =
      AddBlowBurst(object, "BellyHitFx", {0.0f, 1.0f, 0.0f}, {1.0f, 0.6f, 0.2f, 1.0f});
  made->_defence = AddBlowBurst(object, "DefenceFx", {0.0f, 1.0f, 0.3f}, {0.6f, 0.5f, 0.9f, 1.0f});
  art::BurstDef headOff;
  headOff.color = {0.95f, 0.9f, 0.8f, 1.0f};
  headOff.count = 36;
  headOff.duration = 0.3f;
  headOff.lifetime = {0.5f, 1.0f};
  headOff.speed = {1.0f, 3.5f};
  headOff.size = {0.1f, 0.22f};
  headOff.radius = 0.25f;
  headOff.gravity = 0.4f;
  headOff.worldSpace = true;
  made->_headOff = art::AddBurst(object, "HeadOffFx", headOff);
  if (type == CharacterType::Enemy) made->_fight = object.GetComponent<FightController>();
  return made;
}

// The duel's camera with its shake (the animator two finishing moves drive), and the closer
// shot two moves cut to.
struct FightCameras {
  engine::CameraBrain* brain = nullptr;
  engine::Animator* shake = nullptr;
  engine::GameObject* startCamera = nullptr;
};

std::shared_ptr<const engine::AnimatorController> ShakeController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto clip = std::make_shared<engine::Clip>("Shake", 0.6f);
    clip->AddFloatCurve("", "noise.amplitudeGain", {{0.0f, 2.5f}, {0.6f, 0.0f}});
    auto c = std::make_shared<engine::AnimatorController>("CameraShake");
    c->AddState("Still", 1.0f, true);
    c->AddState("Shake", clip);
    c->SetDefaultState("Still");
    return c;
  }();
  return kController;
}

FightCameras AddCameras() {
  engine::World& w = engine::World::Current();
  engine::GameObject* mainCamera = AddMainCamera();
  FightCameras cameras;
  cameras.brain = mainCamera->AddComponent<engine::CameraBrain>();
  engine::GameObject* centre = w.CreateObject("DuelCentre");
  centre->transform().SetPosition(kDuelCentre);

  engine::GameObject* fight = w.CreateObject("FightCamera");
  // Far and high enough that both fighters, the tallest opponent too, stand whole between the
  // bars at the top and the blow buttons at the bottom of a portrait screen.
  fight->transform().SetPosition({0.0f, 3.2f, -10.5f});
  auto* shot = fight->AddComponent<engine::VirtualCamera>();
  shot->lookAt = centre;
  shot->noise.profile = std::make_shared<engine::NoiseProfile>(engine::NoiseProfile::Shake());
  shot->noise.amplitudeGain = 0.0f;
  cameras.shake = fight->AddComponent<engine::Animator>();
  cameras.shake->runtimeAnimatorController = ShakeController();

  cameras.startCamera = w.CreateObject("StartCamera");
  cameras.startCamera->transform().SetPosition({-5.0f, 3.1f, -6.2f});
  auto* close = cameras.startCamera->AddComponent<engine::VirtualCamera>();
  close->priority = 20;
  close->lookAt = centre;
  cameras.startCamera->SetActive(false);
  return cameras;
}

// A warm key light from above the camera's left shoulder and a cool, weaker fill from the
// other side, so the fighters' colours read against the sky and the sea.
void AddLights() {
  engine::World& w = engine::World::Current();
  engine::GameObject* sun = w.CreateObject("Key Light");
  sun->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
  auto* key = sun->AddComponent<engine::Light>();
  key->color = {1.0f, 0.95f, 0.85f, 1.0f};
  key->intensity = 1.15f;
  engine::GameObject* sky = w.CreateObject("Fill Light");
  sky->transform().SetEulerAngles({25.0f, -130.0f, 0.0f});
  auto* fill = sky->AddComponent<engine::Light>();
  fill->color = {0.75f, 0.85f, 1.0f, 1.0f};
  fill->intensity = 0.45f;
}

// The eleven finishing timelines, each driving the duel's signal receiver through its "Battle"
// stream; the fighters' streams are bound when a move starts.
void AddFinishers(Battle& battle) {
  engine::GameObject& root = battle.gameObject();
  for (int i = 0; i < art::kFinisherTimelineCount; ++i) {
    engine::GameObject* object = root.AddChild("Finisher" + std::to_string(i));
    auto* director = object->AddComponent<engine::PlayableDirector>();
    director->playableAsset = art::FinisherTimeline(i);
    director->SetGenericBinding(art::kBattleStream, &root);
    battle._playable.push_back(director);
  }
}

void BindSignals(Battle& battle, Character& player, Character& enemy) {
  auto* receiver = battle.gameObject().AddComponent<engine::SignalReceiver>();
  engine::EventBindings& s = receiver->signals;
  s.Bind(art::kSlowMotionSignal, &battle, &Battle::SlowMotion);
  s.Bind(art::kStopSlowMotionSignal, &battle, &Battle::StopSlowMotion);
  s.Bind(art::kSharkHeadSignal, &battle, &Battle::SharkHeadScale);
  s.Bind(art::kHideHeadSignal, &battle, &Battle::HideHead);
  s.Bind("PLAYERSHORT", &battle, &Battle::PLAYERSHORT);
  s.Bind("ENEMYSHORT", &battle, &Battle::ENEMYSHORT);
  // The throw releases the carried loser: the fighter the winner is not.
  s.Bind(art::kForceSignal,
         [duel = engine::Ref<Battle>(&battle), p = engine::Ref<Character>(&player),
          e = engine::Ref<Character>(&enemy)](float force) {
           const Battle* b = duel.Get();
           if (b == nullptr) return;
           Character* loser = b->winner() == CharacterType::Enemy ? p.Get() : e.Get();
           if (loser == nullptr) return;
           if (FollowerLate* hips = loser->GetHipsFollower()) hips->Force(force);
         });
}

// The won duel's payoff before the win screen: a close shot of the player's fighter, the word,
// and confetti of three colours raining over the fighter.
void AddVictoryMoment(Battle& battle, Character& player, const FightUi& ui,
                      engine::CameraBrain& brain) {
  engine::World& w = engine::World::Current();
  engine::GameObject* closeUp = w.CreateObject("VictoryCamera");
  auto* shot = closeUp->AddComponent<engine::VirtualCamera>();
  shot->priority = 30;  // over the duel's shot and the finishing moves' close shot
  shot->follow = &player.gameObject();
  shot->followOffset = {1.2f, 3.0f, -8.0f};
  shot->lookAt = &player.gameObject();
  shot->lookAtOffset = {0.3f, 2.9f, 0.0f};
  closeUp->SetActive(false);  // until the moment

  auto* moment = w.CreateObject("VictoryMoment")->AddComponent<VictoryMoment>();
  moment->_battle = &battle;
  moment->word = ui.victoryWord;
  moment->shot = closeUp;
  moment->brain = &brain;
  moment->winner = &player.gameObject();
  const glm::vec4 colours[] = {
      {1.0f, 0.35f, 0.6f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.85f, 1.0f, 1.0f}};
  // Each colour from its own spot above the fighter and at its own pace, so no colour's
  // pieces fly exactly over another's.
  for (int i = 0; i < 3; ++i) {
    const float step = static_cast<float>(i - 1);
    art::BurstDef confetti;
    confetti.color = colours[i];
    confetti.count = 40;
    confetti.at = {0.45f * step, 2.2f + 0.15f * step, 0.0f};
    confetti.duration = 1.2f;
    confetti.lifetime = {1.0f + 0.1f * step, 1.6f};
    confetti.speed = {2.0f + 0.4f * step, 4.5f - 0.3f * step};
    confetti.size = {0.08f, 0.16f};
    confetti.radius = 0.6f;
    confetti.gravity = 0.35f;
    confetti.worldSpace = true;
    moment->confetti.push_back(
        art::AddBurst(player.gameObject(), "Confetti" + std::to_string(i), confetti));
  }
}

template <class F>
void OnClick(engine::Button* button, engine::Ref<Character> fighter, F call) {
  button->onClick.AddListener([fighter, call] {
    if (Character* c = fighter.Get()) call(*c);
  });
}

void BindButtons(const FightUi& ui, Character& player) {
  const engine::Ref<Character> p(&player);
  OnClick(ui.punch, p, [](Character& c) { c.Hit(); });
  OnClick(ui.kick, p, [](Character& c) { c.Kick(); });
  OnClick(ui.dodge, p, [](Character& c) { c.Dodge(); });
}

// The versus banner that opens the duel, shown once: after the run, or at once without one.
std::function<void()> OpenDuel(const FightUi& ui) {
  return [versus = engine::Ref<engine::GameObject>(&ui.versus->gameObject())] {
    engine::GameObject* banner = versus.Get();
    if (banner == nullptr || banner->activeSelf()) return;
    banner->SetActive(true);
  };
}

// The start: the tap prompt goes; a level without a run puts the player on the duel spot and
// opens the duel, a level with a run leaves the rest to the course.
void BindStart(LevelManagement& level, const FightUi& ui, Character& player,
               const std::function<void()>& openDuel) {
  const auto hidePrompt = [prompt = engine::Ref<engine::GameObject>(ui.tapToStart)] {
    if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
  };
  level._Tutorial.AddListener([hidePrompt, openDuel, fighter = engine::Ref<Character>(&player)] {
    hidePrompt();
    if (Character* c = fighter.Get()) c->Tutorial();
    openDuel();
  });
  level._start.AddListener(hidePrompt);
}

// The debug "remove UI" request hides what the fight shows of its state: the display (coins,
// level, pick-up bar, pops, damage numbers), both health bars and the fever gauge. The rest of
// the fight's canvas stays: the blow buttons and the start tap are how the player plays, and the
// versus banner and the tap phase are objects the duel opens and finishes through.
void BindRemoveUI(LevelManagement& level, const FightUi& ui, CanvasController& hud) {
  level.hideUI = {&hud.gameObject(), ui.player.healthFill->gameObject().parentObject(),
                  ui.enemy.healthFill->gameObject().parentObject(),
                  ui.fever->gameObject().parentObject()};
}

// The frame's result channels: after a win the win screen, whose transition leads back; after a
// loss the lose panel.
void BindResult(GameAssets& assets, GameController& controller, const FightUi& ui,
                CutOut& transition) {
  engine::World& w = engine::World::Current();
  WinScreenLinks win;
  win.winEvent = &assets.winEvent;
  win.touchPad = ui.controls;
  win.environment = {ui.player.healthFill->gameObject().parentObject(),
                     ui.enemy.healthFill->gameObject().parentObject(),
                     ui.fever->gameObject().parentObject()};
  if (engine::GameObject* bar = controller.bar.Get()) win.environment.push_back(bar);
  win.transition = &transition;
  BuildWinScreen(win);

  auto* lose = w.CreateObject("LoseListener")->AddComponent<GameEventListener>();
  lose->_gameEvent = &assets.loseEvent;
  lose->_onRaised.AddListener([panel = engine::Ref<engine::GameObject>(ui.losePanel)] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
    // The duel is over: a blow of the winner's finishing move that ends untouched must not pop
    // "DODGE!" over the lose panel.
    if (CanvasController* hud = CanvasController::Instance())
      if (engine::Image* pop = hud->_textImage.Get()) pop->gameObject().SetActive(false);
  });
  ui.loseContinue->onClick.AddListener(&controller, &GameController::RefreshLose);
}

template <class T>
bool Keep(T& table, size_t need, const char* owner, const char* name, T fallback) {
  if (CheckTableSize(owner, name, table.size(), need)) return true;
  std::cerr << "fight scene: using the built-in " << owner << "." << name << "\n";
  table = std::move(fallback);
  return false;
}

}  // namespace

FightDesign LoadFightDesign() {
  FightDesign design;
  design.enemies = LoadEnemyTables(FightDataPath("enemies.json"));
  design.tuning = LoadFightTuning(FightDataPath("fight.json"));
  design.themes = LoadEnvironmentThemes(FightDataPath("environments.json"));
  design.course = LoadCourse();
  return design;
}

bool ValidateFightDesign(FightDesign& design) {
  const EnemyTables defaults = DefaultEnemyTables();
  bool ok = Keep(design.themes, LevelManagement::kThemeCount, "LevelManagement", "themes",
                 DefaultEnvironmentThemes());
  ok = Keep(design.enemies.starPoint, kStarPointRows, "Character", "starPoint",
            defaults.starPoint) &&
       ok;
  ok = Keep(design.enemies.bodies, 1, "Character", "_bodyData", defaults.bodies) && ok;
  ok = Keep(design.enemies.enemyData, 1, "EnemyDamage", "EnemyData", defaults.enemyData) && ok;
  ok = Keep(design.tuning.healthColors, 2, "Character", "_colors",
            DefaultFightTuning().healthColors) &&
       ok;
  return ok;
}

void BuildFightScene(GameAssets& assets, FightDesign design) {
  ValidateFightDesign(design);
  engine::World& w = engine::World::Current();
  FightLayers::Define();
  engine::RenderSettings::SetSkybox(assets.sky);
  const FightCameras cameras = AddCameras();
  AddLights();

  auto* controller = w.CreateObject("GameController")->AddComponent<GameController>();
  controller->_sceneType = SceneType::FIGHT;
  controller->orange = design.tuning.orange;
  controller->_core = &assets.core;
  controller->_MutationsData = assets.mutations.table();
  controller->gamePlay = &assets.gamePlay;
  controller->winEvent = &assets.winEvent;
  controller->loseEvent = &assets.loseEvent;
  auto* tournament = w.CreateObject("TournamentBattle")->AddComponent<TournamentBattle>();

  // The body the laboratory kept gets its fight pieces before the fighters take or copy it.
  if (BodyDataController* kept = Character::FindKeptBody())
    art::AddFightRig(*kept, {design.tuning.hitRadius});

  LevelManagement* level = art::BuildFightEnvironment(design.themes);
  level->CheckDesign();

  CanvasController* hud = AddHeadsUpDisplay();
  const FightUi ui = BuildFightUi(*hud);
  BuildTournamentFight(*tournament, *level, *hud, assets.mutations.table());

  engine::GameObject* spot = w.CreateObject("DuelSpot");
  spot->transform().SetPositionAndRotation({-kDuelHalfGap, 0.0f, 0.0f}, Yaw(90.0f));
  Character* player = AddFighter("PlayerFighter", CharacterType::Player, -kDuelHalfGap, 90.0f,
                                 design, ui.player, hud);
  player->_body = &assets.playerBody;
  player->tutorialPosition = spot;

  Character* enemy =
      AddFighter("EnemyFighter", CharacterType::Enemy, kDuelHalfGap, -90.0f, design, ui.enemy, hud);
  auto* stats = w.CreateObject("EnemyDamage")->AddComponent<EnemyDamage>();
  stats->EnemyData = design.enemies.enemyData;
  enemy->_enemyDamageSetter = stats;
  auto* opponents = w.CreateObject("OpponentBodies")->AddComponent<OpponentBodies>();
  opponents->Build(design.enemies, assets.mutations.table());
  enemy->_bodyData = opponents->bodies();
  enemy->_enemyEasy = opponents->easy();
  enemy->_tournamentBattle = tournament;
  player->CheckDesign();
  enemy->CheckDesign();

  auto* battle = w.CreateObject("Battle")->AddComponent<Battle>();
  battle->_player = player;
  battle->_enemy = enemy;
  battle->timeScale = design.tuning.timeScale;
  battle->progressAdd = design.tuning.progressAdd;
  battle->progress = ui.fever;
  battle->_button = ui.controls;
  battle->shake = cameras.shake;
  battle->_StartCamera = cameras.startCamera;
  battle->_TapTap = &ui.tapTap->gameObject();
  player->_battle = battle;
  enemy->_battle = battle;
  AddFinishers(*battle);
  BindSignals(*battle, *player, *enemy);
  AddVictoryMoment(*battle, *player, ui, *cameras.brain);
  battle->CheckDesign();

  ui.versus->_battle = battle;
  ui.tapTap->OnEndEvent.AddListener(battle, &Battle::BattleBegin);
  ui.tapTap->OnNoTap.AddListener(battle, &Battle::WithoutFatality);
  BindButtons(ui, *player);
  BindStart(*level, ui, *player, OpenDuel(ui));
  BindRemoveUI(*level, ui, *hud);
  ui.startButton->onClick.AddListener(controller, &GameController::StartGame);

  controller->bar = AddPickUpBar(*hud);
  // The run: the duel's buttons and bars make way for the steering finger until it ends.
  const std::vector<engine::GameObject*> duelInterface = {
      ui.controls, ui.player.healthFill->gameObject().parentObject(),
      ui.enemy.healthFill->gameObject().parentObject(), ui.fever->gameObject().parentObject()};
  BuildCourse(std::move(design.course),
              {*level, *controller, *player, *hud, *spot, OpenDuel(ui), duelInterface,
               enemy->_fight.Get(), controller->bar.Get()});
  AddCoinRewards(*hud);
  AddCoinRotator();
  // After a win (the win screen's, or a tournament win's own) the transition leads back.
  CutOut* transition = AddTransition();
  transition->onComplete.AddListener(controller, &GameController::Refresh);
  controller->_cutOut = transition;
  BindResult(assets, *controller, ui, *transition);
  AddDebugTools(assets);
}

void BuildFight(engine::Scene&, GameAssets& assets) {
  BuildFightScene(assets, LoadFightDesign());
}

}  // namespace game::scenes
