/*
 * Runs one gameplay scene from its first step to the load of the next, and keeps the level index,
 * the coin balance and the debug options. Awake fills the members from the debug preset and the
 * key-value store, OnEnable hooks up the events, and Start then sets the sky, reports to analytics
 * and updates the canvas. Win, Lose and ShowAd report how the fight ended, and Refresh or
 * RefreshLose loads the next scene. Level and coins pass between scenes through the store, while
 * the play state is static and carries over by itself.
 */
#include "game/frame/game_controller.h"

#include <algorithm>
#include <optional>

#include "engine/core/world.h"
#include "engine/debugpanel/debug_panel.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/store/store.h"
#include "engine/tween/tween_manager.h"
#include "game/frame/dvr.h"
#include "game/frame/html_color.h"
#include "game/frame/level_analytics.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/progression/tournament_battle.h"

namespace game {
namespace {

// Default sky of every gameplay scene, unless the debug preset is in test mode.
constexpr const char* kSkyBottom = "#FF00F0";
constexpr const char* kSkyTop = "#00FFBE";
constexpr float kSkyVertical = 917.8f;
// The sky shader's "_Up" vector is (0, vertical, kSkyUpZ, 0).
constexpr float kSkyUpZ = 31.18f;

// The sky shader's properties, resolved once.
engine::PropertyId TopColorId() {
  // The lookup runs at the first call, not during static initialisation, and later calls reuse the
  // id.
  static const engine::PropertyId id = engine::Shader::PropertyToID("_TopColor");
  return id;
}
engine::PropertyId BottomColorId() {
  static const engine::PropertyId id = engine::Shader::PropertyToID("_BottomColor");
  return id;
}
engine::PropertyId UpId() {
  static const engine::PropertyId id = engine::Shader::PropertyToID("_Up");
  return id;
}

}  // namespace

// ---- Static properties -------------------------------------------------------------------

int GameController::Level() {
  const GameController* c = Instance();
  // Without a controller this is 0, which IsBonusLevel() treats as an ordinary level.
  return c != nullptr ? c->levelIndex_ : 0;
}

bool GameController::IsBonusLevel() {
  return IsBonusLevel(Level());
}

bool GameController::IsBonusLevel(int level) {
  // Index 2 is the first boss level, as (2 + 1) % 3 is 0. From index 3 on the step is four: 6
  // gives 8 % 4 = 0, while 3 gives 5 % 4 = 1 and is an ordinary level.
  if (level < 3) return (level + 1) % 3 == 0;
  return (level + 2) % 4 == 0;
}

// Outside test mode this also refreshes the member. The member is the fallback too, so a missing
// key leaves the balance as it was.
int GameController::Coin() {
  GameController* c = Instance();
  if (c == nullptr) return 0;
  // Outside the test mode the saved balance is the truth: coins saved since the controller
  // was created (a reward, the run's coins) are not lost by the next purchase.
  if (!c->_test) c->coin = engine::Store().GetInt(saved::kCoin, c->coin);
  return c->coin;
}

SceneType GameController::Scene() {
  const GameController* c = Instance();
  return c != nullptr ? c->_sceneType : SceneType::INJECTION;
}

game::TutorialType GameController::TutorialType() {
  const GameController* c = Instance();
  return c != nullptr ? c->_tutorial : game::TutorialType::NONE;
}

bool GameController::DebugEnabled() {
  const GameController* c = Instance();
  return c != nullptr && c->_Debug;
}

glm::vec4 GameController::Orange() {
  const GameController* c = Instance();
  // The fallback comes from a default-constructed field set, so the default tint is defined in one
  // place.
  return c != nullptr ? c->orange : GameControllerFields{}.orange;
}

bool GameController::Test() {
  const GameController* c = Instance();
  return c != nullptr && c->_test;
}

bool GameController::Ads() {
  const GameController* c = Instance();
  return c != nullptr && c->_ads;
}

bool GameController::FullMutant() {
  const GameController* c = Instance();
  return c != nullptr && c->_fullMutant;
}

bool GameController::UnlockAllPotions() {
  const GameController* c = Instance();
  return c != nullptr && c->_UnlockAllPotions;
}

bool GameController::RemoveUI() {
  const GameController* c = Instance();
  return c != nullptr && c->_RemoveUI;
}

bool GameController::RemoveIcon() {
  const GameController* c = Instance();
  return c != nullptr && c->_removeIcon;
}

bool GameController::RemoveBackground() {
  const GameController* c = Instance();
  return c != nullptr && c->_RemoveBackground;
}

game::EnemySize GameController::EnemySize() {
  const GameController* c = Instance();
  return c != nullptr ? c->_enemySize : game::EnemySize::MEDIUM;
}

game::BackgroundType GameController::BackgroundType() {
  const GameController* c = Instance();
  return c != nullptr ? c->_backgroundType : game::BackgroundType::BACK_1;
}

// This and the colour getters below return the mirrors, not what the sky or camera shows.
float GameController::ColorTop() {
  const GameController* c = Instance();
  return c != nullptr ? c->_colorTop : 0.0f;
}

std::string GameController::ColorBackgroundTop() {
  const GameController* c = Instance();
  return c != nullptr ? c->_colorBackgroundTop : std::string();
}

std::string GameController::ColorBackgroundBottom() {
  const GameController* c = Instance();
  return c != nullptr ? c->_colorBackgroundBottom : std::string();
}

std::string GameController::ColorRGB() {
  const GameController* c = Instance();
  return c != nullptr ? c->_colorRGB : std::string();
}

// ---- Lifecycle ---------------------------------------------------------------------------

void GameController::Awake() {
  const CoreOptions* core = _core.Get();
  // A missing preset counts as test mode off, so `core` is not null inside the branch below. With
  // test mode off the mirrors keep their defaults.
  _test = core != nullptr && core->test;
  if (_test) {
    _ads = core->ads;
    _UnlockAllPotions = core->unlockAllSkins;
    _RemoveBackground = core->removeBackground;
    _RemoveUI = core->removeUI;
    _removeIcon = core->removeIconTube;
    _colorRGB = core->colorRGB;
    _enemySize = core->enemySize;
    _colorBackgroundBottom = core->colorBackgroundBottom;
    _colorBackgroundTop = core->colorBackgroundTop;
    _colorTop = core->topColor;
    _fullMutant = core->fullMutant;
    _coin = core->coin;
    _backgroundType = core->_backgroundType;
  }

  engine::KeyValueStore& store = engine::Store();
  levelIndex_ = 0;
  // `test` is the designer's flag on this component and `_test` comes from the debug preset;
  // either can be set without the other.
  if (!test) {
    if (store.HasKey(saved::kCoin)) {
      coin = saved::ReadInt(store, saved::kCoin, 0, saved::kAnyInt);
    } else {
      store.SetInt(saved::kCoin, 0);
      coin = 0;
    }
  }
  // Comes after the store read so that the preset's balance wins. The stored balance is not
  // changed here.
  if (_test) coin = _coin;
  // Storing "level" here is what makes every later launch open the map.
  if (store.HasKey(saved::kLevel)) {
    levelIndex_ = saved::ReadLevel(store);
  } else {
    store.SetInt(saved::kLevel, 0);
  }
  // Comes last so that the designer's level replaces the index just read; it is not written to the
  // store.
  if (test) levelIndex_ = levelI;
}

void GameController::OnEnable() {
  // The handlers capture `this` and name it as their owner, which is how OnDisable finds them
  // again. The event is static and outlives the controller, so a handler left in it would call
  // into a destroyed object.
  GoToFightScene.Subscribe([this] { Fight(); }, this);
  engine::World::Current().Service<engine::DebugPanel>().visibilityChanged.Subscribe(
      [this](bool shown) { Visible(shown); }, this);
  engine::Ads& sdk = engine::Ads::Get();
  sdk.bannerLoaded.Subscribe([this](const std::string& id) { OnBannerAdLoadedEvent(id); }, this);
  // Requested after subscribing, so that a banner that loads at once still reaches the handler.
  sdk.LoadBanner();
}

void GameController::OnDisable() {
  GoToFightScene.UnsubscribeAll(this);
  engine::World::Current().Service<engine::DebugPanel>().visibilityChanged.UnsubscribeAll(this);
  engine::Ads::Get().bannerLoaded.UnsubscribeAll(this);
}

void GameController::Start() {
  // Skipped in test mode because the sky setters also write to the preset and would replace the
  // colours chosen there.
  if (!_test) ApplyDefaultSky();
  canvasController = CanvasController::Instance();
  // The tween package runs with its defaults from its first use in this world.
  static_cast<void>(engine::TweenManager::Current());
  if (_sceneType == SceneType::FIGHT) {
    StartFightScene();
  } else {
    StartLaboratory();
  }
  if (CanvasController* canvas = canvasController.Get()) {
    canvas->SetCoin(coin);
    canvas->SetLevelTextUI(levelIndex_ + 1);
  }
  // Raised once the canvas has its coins and level. SetRemoveUI does not raise it, so a change
  // made there reaches the listeners at the next Start in test mode.
  if (_test && _RemoveUI && RemoveUIAction.HasListeners()) RemoveUIAction.Raise();
}

void GameController::StartFightScene() {
  ChangeEnvironment.Raise(levelIndex_);
  LevelAnalytics::SubLevelStart(levelIndex_ + 1, "Running");
  // Index 0 skips the run without reading the remote value, so it does not risk the wait for the
  // fetch. Indices 1 to 4 skip it only when the remote switch is off, and from 5 on the run is
  // kept.
  if (levelIndex_ == 0 || (Level() <= 4 && !DVR::RUNNER_PRESENT())) {
    if (StartWithoutRun.HasListeners()) StartWithoutRun.Raise();
  }
  if (IsBonusLevel(levelIndex_)) {
    if (engine::GameObject* b = bar.Get()) b->SetActive(false);
  }
}

void GameController::StartLaboratory() {
  LevelAnalytics::SubLevelStart(levelIndex_ + 1, "Injecting");
  engine::Analytics& sdk = engine::Analytics::Get();
  sdk.TrackMainMenuLoaded();
  sdk.TrackGameplayStarted();
  sdk.TrackLevelStarted(levelIndex_ + 1);
  // A level spans both scenes. Its start is reported here only, and the fight scene reports just
  // its sub-levels.
  LevelAnalytics::LevelStart(levelIndex_ + 1);
}

void GameController::ApplyDefaultSky() {
  SetColorBackgroundBottom(kSkyBottom);
  SetColorTop(kSkyVertical);
  SetColorBackgroundTop(kSkyTop);
}

// ---- Flow --------------------------------------------------------------------------------

void GameController::StartGame() {
  // A second tap would invoke the channel and raise StartRun again.
  if (isClick_) return;
  isClick_ = true;
  if (GameEvent* channel = gamePlay.Get()) channel->Invoke();
  // In the fight scene only the event goes out and `state` stays as it was; the laboratory moves
  // to PLAYING here.
  if (_sceneType == SceneType::FIGHT) {
    if (StartRun.HasListeners()) StartRun.Raise();
  } else {
    state = GameState::PLAYING;
  }
}

void GameController::Fight() {
  // Raised before the load is requested, so that listeners in the current scene can still react.
  if (ToFightScene.HasListeners()) ToFightScene.Raise();
  LevelAnalytics::SubLevelComplete(levelIndex_ + 1, "Injecting");
  engine::World::Current().LoadScene(kFightScene);
}

// Reports only; `state` does not change. The "Fighting" sub-level opened here is the one that Lose
// fails and ShowAd completes.
void GameController::RunnerComplete() {
  LevelAnalytics::SubLevelComplete(levelIndex_ + 1, "Runner");
  LevelAnalytics::SubLevelStart(levelIndex_ + 1, "Fighting");
}

void GameController::Win() {
  engine::Analytics& sdk = engine::Analytics::Get();
  if (levelIndex_ == 0) sdk.TrackTutorialStepCompleted();
  // A tournament win goes to the tournament and the cut-out transition, and the win channel is
  // invoked only outside one. Both cases report the level as complete, and neither touches
  // `state`.
  if (TournamentBattle::IsTournament()) {
    TournamentBattle::Instance()->Win();
    if (CutOut* cutOut = _cutOut.Get()) cutOut->DoTransit();
  } else if (GameEvent* channel = winEvent.Get()) {
    channel->Invoke();
  }
  sdk.TrackLevelCompleted();
  LevelAnalytics::LevelComplete(levelIndex_ + 1);
}

void GameController::Lose() {
  engine::Analytics& sdk = engine::Analytics::Get();
  if (levelIndex_ == 0) sdk.TrackTutorialStepFailed();
  // Unlike the win channel, this one is invoked in a tournament too.
  if (GameEvent* channel = loseEvent.Get()) channel->Invoke();
  LevelAnalytics::SubLevelFail(levelIndex_ + 1, "Fighting");
  sdk.TrackLevelFailed();
  LevelAnalytics::LevelFail(levelIndex_ + 1);
}

void GameController::GameOver() {
  // A game over that arrives after the level was completed must not undo the win.
  if (state != GameState::COMPLETE) state = GameState::GAMEOVER;
}

void GameController::LevelCompleted(bool) {
  state = GameState::COMPLETE;
}

int GameController::SceneAfterFight() const {
  // The `||` binds before the `?:`, so either condition selects the laboratory. Index 50 still
  // goes to the map and 51 to the laboratory.
  return TournamentBattle::IsTournament() || levelIndex_ > kLastMapLevel ? kLaboratoryScene
                                                                         : kMapScene;
}

void GameController::Refresh() {
  engine::World::Current().LoadScene(SceneAfterFight());
}

void GameController::RefreshLose() {
  const bool tournament = TournamentBattle::IsTournament();
  engine::World::Current().LoadScene(SceneAfterFight());
  // `state` is static and survives the load, so without this the next scene would begin with
  // whatever the loss left in it.
  if (!tournament) state = GameState::STARTING;
}

bool GameController::ShowAd() {
  if (Test() && !Ads()) return false;
  // Reported before the level and placement checks, so the end of the fight counts even when no ad
  // follows. Test mode with ads off has already returned and reports nothing.
  LevelAnalytics::SubLevelComplete(levelIndex_ + 1, "Fighting");
  if (Level() == 0) return false;
  engine::Ads& sdk = engine::Ads::Get();
  // The placement switch is off by default, and the ad SDK is asked for an interstitial only when
  // it is on.
  if (!DVR::EOL_IS_PLACEMENT() || !sdk.IsInterstitialAvailable()) return false;
  sdk.ShowInterstitial("Interstitial");
  return true;
}

// The member and the store must change together: Coin() reads the store outside test mode and the
// member in it.
void GameController::SetCoin(int value) {
  coin = value;
  engine::Store().SetInt(saved::kCoin, value);
  if (CanvasController* canvas = canvasController.Get()) canvas->SetCoin(value);
}

void GameController::OnBannerAdLoadedEvent(const std::string&) {
  engine::Ads::Get().ShowBanner();
  engine::Analytics::Get().TrackSuggestedRewardedAd("Banner");
}

// ---- Debug options -----------------------------------------------------------------------

void GameController::SetTest(bool value) {
  // Acts at once on Coin(), which starts or stops reading the store. The other mirrors are not
  // copied from the preset again until the next Awake.
  _test = value;
  if (CoreOptions* core = _core.Get()) core->test = value;
}

void GameController::SetAds(bool value) {
  _ads = value;
  if (CoreOptions* core = _core.Get()) core->ads = value;
}

void GameController::SetCoinValue(int value) {
  // The running balance stays as it is; the next Awake in test mode takes this value from the
  // preset.
  _coin = value;
  if (CoreOptions* core = _core.Get()) core->coin = value;
}

void GameController::SetUnlockAllPotion(bool value) {
  _UnlockAllPotions = value;
  if (CoreOptions* core = _core.Get()) core->unlockAllSkins = value;
}

void GameController::SetRemoveBackground(bool value) {
  _RemoveBackground = value;
  if (CoreOptions* core = _core.Get()) core->removeBackground = value;
}

void GameController::SetRemoveUI(bool value) {
  _RemoveUI = value;
  if (CoreOptions* core = _core.Get()) core->removeUI = value;
}

void GameController::SetRemoveIcon(bool value) {
  _removeIcon = value;
  if (CoreOptions* core = _core.Get()) core->removeIconTube = value;
}

void GameController::SetEnemySize(game::EnemySize value) {
  _enemySize = value;
  if (CoreOptions* core = _core.Get()) core->enemySize = value;
}

void GameController::SetBackground(game::BackgroundType value) {
  _backgroundType = value;
  if (CoreOptions* core = _core.Get()) core->_backgroundType = value;
}

void GameController::OnFullMutant(bool value) {
  _fullMutant = value;
  if (CoreOptions* core = _core.Get()) core->fullMutant = value;
}

void GameController::SetColorBG(const std::string& value) {
  // The text is kept before it is parsed, so the mirror and the preset take it even when the
  // camera's colour does not change.
  _colorRGB = value;
  if (CoreOptions* core = _core.Get()) core->colorRGB = value;
  const std::optional<glm::vec4> color = ParseHtmlColor(value);
  engine::Camera* camera = engine::Camera::main();
  if (!color || camera == nullptr) return;
  camera->backgroundColor = *color;
}

// The sky setters store only after the sky took the value; a missing sky material or a text
// that does not parse leaves everything as it was.
void GameController::SetColorBackgroundTop(const std::string& value) {
  const std::optional<glm::vec4> color = ParseHtmlColor(value);
  engine::Material* sky = engine::RenderSettings::skybox().get();
  if (!color || sky == nullptr) return;
  sky->SetColor(TopColorId(), *color);
  if (CoreOptions* core = _core.Get()) core->colorBackgroundTop = value;
  _colorBackgroundTop = value;
}

void GameController::SetColorBackgroundBottom(const std::string& value) {
  const std::optional<glm::vec4> color = ParseHtmlColor(value);
  engine::Material* sky = engine::RenderSettings::skybox().get();
  if (!color || sky == nullptr) return;
  sky->SetColor(BottomColorId(), *color);
  if (CoreOptions* core = _core.Get()) core->colorBackgroundBottom = value;
  _colorBackgroundBottom = value;
}

void GameController::SetColorTop(float value) {
  // Unlike the two colour setters, this keeps the value even without a sky material; only the
  // shader update needs one.
  if (CoreOptions* core = _core.Get()) core->topColor = value;
  _colorTop = value;
  if (engine::Material* sky = engine::RenderSettings::skybox().get())
    sky->SetVector(UpId(), glm::vec4(0.0f, value, kSkyUpZ, 0.0f));
}

void GameController::LoadLevel(int value) {
  // Only the store changes. levelIndex_ keeps its value until a new controller's Awake reads the
  // key, for instance after Restart. A value of -3 is stored as 0.
  engine::Store().SetInt(saved::kLevel, std::clamp(value, 0, saved::kMaxLevelIndex));
}

void GameController::Restart() {
  engine::World& world = engine::World::Current();
  // The new controller reads the level and coins again, but the static `state` is not reset here.
  world.LoadScene(world.activeScene().buildIndex());
}

}  // namespace game
