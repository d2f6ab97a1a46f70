#pragma once
// The game controller: the play state, the level index and the coin balance, and the flow of
// one gameplay scene from its start to the next scene. There is one in the laboratory ("Main")
// and one in the fight scene; the boot and map scenes have none, where the static properties
// read safe defaults.
//
// Build list: 0 boot, 1 "Progression" (map), 2 "Main" (laboratory), 3 the fight scene.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/body/mutations_data.h"
#include "game/debugtools/core_options.h"
#include "game/frame/game_event.h"
#include "game/frame/game_state.h"
#include "game/frame/singleton.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/cut_out.h"

namespace game {

struct GameControllerFields {
  SceneType _sceneType = SceneType::INJECTION;
  engine::Ref<CoreOptions> _core;  // the debug preset; required
  bool test = false;               // designer test mode: level `levelI`, coins not read
  int levelI = 0;
  glm::vec4 orange{1.0f, 0.55f, 0.0f, 1.0f};  // tint of a body hit's damage number
  // The part records of every animal, by MutatedParts (data/mutations.json).
  MutationsTable _MutationsData;
  engine::Ref<GameEvent> loseEvent;
  engine::Ref<GameEvent> winEvent;
  engine::Ref<GameEvent> gamePlay;
  engine::Ref<engine::GameObject> bar;  // optional; hidden in the fight scene on a boss level
  engine::Ref<CutOut> _cutOut;          // the transition started after a tournament win
};

class GameController : public Singleton<GameController>, public GameControllerFields {
 public:
  using Fields = GameControllerFields;

  // Build indices of the scenes the controller loads.
  static constexpr int kMapScene = 1;
  static constexpr int kLaboratoryScene = 2;
  static constexpr int kFightScene = 3;
  // Above this level index the game goes from the fight straight back to the laboratory.
  static constexpr int kLastMapLevel = 50;

  // ---- Global state ----
  static inline GameState state = GameState::STARTING;

  // Raised with the level index by the fight scene's start step; no listener needed.
  static inline engine::Event<int> ChangeEnvironment;
  static inline engine::Event<> StartRun;
  static inline engine::Event<> StartWithoutRun;
  static inline engine::Event<> RemoveUIAction;
  static inline engine::Event<> RemoveBackgroundAction;  // never raised
  static inline engine::Event<> ToFightScene;
  static inline engine::Event<> GoToFightScene;  // never raised; leads to Fight while enabled

  // ---- Static properties: the current scene's controller, or a default without one ----
  [[nodiscard]] static int Level();
  [[nodiscard]] static bool IsBonusLevel();
  // Boss-level test of a 0-based level index: 2, 6, 10, 14 ...
  [[nodiscard]] static bool IsBonusLevel(int level);
  [[nodiscard]] static int Coin();
  [[nodiscard]] static SceneType Scene();
  [[nodiscard]] static game::TutorialType TutorialType();
  [[nodiscard]] static bool DebugEnabled();
  [[nodiscard]] static glm::vec4 Orange();
  [[nodiscard]] static bool Test();
  [[nodiscard]] static bool Ads();
  [[nodiscard]] static bool FullMutant();
  [[nodiscard]] static bool UnlockAllPotions();
  [[nodiscard]] static bool RemoveUI();
  [[nodiscard]] static bool RemoveIcon();
  [[nodiscard]] static bool RemoveBackground();
  [[nodiscard]] static game::EnemySize EnemySize();
  [[nodiscard]] static game::BackgroundType BackgroundType();
  [[nodiscard]] static float ColorTop();
  [[nodiscard]] static std::string ColorBackgroundTop();
  [[nodiscard]] static std::string ColorBackgroundBottom();
  [[nodiscard]] static std::string ColorRGB();
  [[nodiscard]] static bool isStarting() { return state == GameState::STARTING; }
  [[nodiscard]] static bool isPlaying() { return state == GameState::PLAYING; }
  [[nodiscard]] static bool isCompleted() { return state == GameState::COMPLETE; }
  [[nodiscard]] static bool isGameOver() { return state == GameState::GAMEOVER; }
  [[nodiscard]] static bool isIntroText() { return state == GameState::INTROTEXT; }

  // ---- Lifecycle ----
  // Reads the level and the coins; hides the base step (registers at the first look-up).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Runs before every other start step.
  [[nodiscard]] int ExecutionOrder() const override { return -1000; }

  // ---- Scene-bound entry points and the flow ----
  // The tap-to-start control of both scenes; acts once per controller.
  void StartGame();
  // The laboratory's transition into the fight.
  void Fight();
  // The end of the runner course.
  void RunnerComplete();
  void Win();
  void Lose();
  void SetStatus(GameState status) { state = status; }
  // GAMEOVER unless the state is COMPLETE.
  void GameOver();
  // COMPLETE; the argument is ignored.
  void LevelCompleted(bool UI);
  // Leaves the fight after a win: the laboratory after a tournament or above level index 50,
  // else the map.
  void Refresh();
  // Leaves the fight after a loss, as Refresh; outside a tournament the state goes back to
  // STARTING.
  void RefreshLose();
  // The end-of-level interstitial decision: whether one is being shown.
  bool ShowAd();
  // Sets, stores and shows the coin balance.
  void SetCoin(int value);
  void SetTutorial(game::TutorialType tutorial) { _tutorial = tutorial; }
  // The debug panel's visibility.
  void Visible(bool visible) { _Debug = visible; }
  void OnBannerAdLoadedEvent(const std::string& adUnitId);
  void OnInitialized() {}

  // ---- Debug options: each writes this controller's mirror and the preset ----
  void SetTest(bool value);
  void SetAds(bool value);
  void SetCoinValue(int value);
  void SetUnlockAllPotion(bool value);
  void SetRemoveBackground(bool value);
  void SetRemoveUI(bool value);
  void SetRemoveIcon(bool value);
  void SetEnemySize(game::EnemySize value);
  void SetBackground(game::BackgroundType value);
  void OnFullMutant(bool value);
  // The sky and camera colours act at once, whatever Test is; a text that does not parse
  // changes nothing.
  void SetColorBG(const std::string& value);
  void SetColorBackgroundTop(const std::string& value);
  void SetColorBackgroundBottom(const std::string& value);
  void SetColorTop(float value);
  // Stores "level" = max(0, value).
  void LoadLevel(int value);
  // Reloads the active scene.
  void Restart();

  [[nodiscard]] int levelIndex() const { return levelIndex_; }
  [[nodiscard]] bool isClick() const { return isClick_; }

 private:
  void ApplyDefaultSky();
  void StartFightScene();
  void StartLaboratory();
  [[nodiscard]] int SceneAfterFight() const;

  int levelIndex_ = 0;
  int coin = 0;
  engine::Ref<CanvasController> canvasController;  // found when the controller starts
  bool isClick_ = false;
  bool _Debug = false;
  game::TutorialType _tutorial = game::TutorialType::NONE;

  // Debug mirrors, copied from the preset at creation when its `test` is set.
  bool _test = false;
  bool _UnlockAllPotions = false;
  bool _RemoveBackground = false;
  bool _RemoveUI = false;
  bool _removeIcon = false;
  std::string _colorRGB;
  std::string _colorBackgroundTop;
  std::string _colorBackgroundBottom;
  float _colorTop = 0.0f;
  bool _fullMutant = false;
  bool _ads = false;
  int _coin = 0;
  game::EnemySize _enemySize = game::EnemySize::MEDIUM;
  game::BackgroundType _backgroundType = game::BackgroundType::BACK_1;
};

}  // namespace game
