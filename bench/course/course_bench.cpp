// The runner course's cost.
//
//   build/release/bench/bench_course
//
// BM_CourseRunFrame: one headless frame of a run, measured while it is on: the finger's axis,
// the steering step moving two riders, the riders placing the fighter and the run camera on the
// track, the triggers of the fighter's sensor against a full set of spawned segments (pick-ups,
// coins, barriers, bricks, camera boxes), the size tweens and the rest of the fight scene's
// frame around it. The finger sweeps left and right so the fighter crosses the lane.
//
// BM_WholeLevelByAutoplay: a whole level as --autoplay plays it (the map's next-level button,
// the laboratory's injections, the course steered onto good pick-ups, the duel, back to the
// map), in frames per second of wall time.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/path_follower.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/art/course_art.h"
#include "game/body/body_records.h"
#include "game/debugtools/auto_player.h"
#include "game/fight/course_data.h"
#include "game/fight/input_controller.h"
#include "game/fight/spawn_manager.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"

namespace {

// A level that always runs the course, past the tutorial and not a boss level.
constexpr int kLevel = 5;
// Frames measured: well inside the shortest track's run, so the run is on in every one.
constexpr int kMeasuredFrames = 480;

struct RunningCourse {
  RunningCourse() : h({{"level", kLevel}}) {
    game::GameController::state = game::GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
    game::scenes::RegisterScenes(h.world(), assets);
    ready = Reach();
  }

  bool Reach() {
    h.Load(0);
    if (!h.FramesUntil([&] { return h.world().activeScene().buildIndex() != 0; }, 600))
      return false;
    h.Load(game::scenes::kLaboratoryScene);
    h.Seconds(1.0f);
    game::GameController* controller = game::GameController::Instance();
    game::StatusSystem* status = game::StatusSystem::Instance();
    if (controller == nullptr || status == nullptr) return false;
    controller->StartGame();
    h.Frame();
    status->GoToFight();
    if (!h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kFightScene; }, 300))
      return false;
    h.Frame();
    game::GameController::Instance()->StartGame();  // the tap to start
    h.Frame();
    steering = game::InputController::Instance();
    return steering != nullptr && steering->Steering() &&
           !game::SpawnManager::Instance()->instantiated().empty();
  }

  game::scenes::GameAssets assets;
  engine::testing::Harness h;
  game::InputController* steering = nullptr;
  bool ready = false;
};

void BM_CourseRunFrame(benchmark::State& state) {
  RunningCourse course;
  if (!course.ready) {
    state.SkipWithError("the run did not start");
    return;
  }
  engine::Input& input = course.h.world().Service<engine::Input>();
  int frame = 0;
  int steered = 0;
  for (auto _ : state) {
    // The finger's sweep: two seconds a side, the way the touch pad feeds the axis.
    input.SetAxis("Horizontal", std::sin(static_cast<float>(frame) * 0.05f));
    course.h.Frame();
    ++frame;
    if (course.steering->Steering()) ++steered;
  }
  if (steered != frame) state.SkipWithError("the run ended inside the measured frames");
  state.counters["steered_frames"] = static_cast<double>(steered);
}
BENCHMARK(BM_CourseRunFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

// The course's own machinery alone, in a scene of its own: one track with its spawn points
// filled from the medium segments, the two riders, the steering, and a runner's sensor (a
// trigger sphere on the course layer) meeting the segments' pieces. The fight's fighters,
// animation and interface are left out, so this is what the course adds to a frame.
class Sensor : public engine::Behaviour<Sensor>, public engine::PhysicsListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    ++met;
    if (other.gameObject().CompareTag("Item")) other.gameObject().SetActive(false);
  }
  int met = 0;
};

struct CourseAlone {
  CourseAlone() {
    h.AddScene("Course", [this](engine::Scene&) { Build(); });
    h.Load("Course");
    h.Frame();
    runner->Follow();
    camera->Follow();
  }
  void Build() {
    engine::World& w = engine::World::Current();
    // As in the fight scene: the frame's controller answers the steering's debug question.
    w.CreateObject("GameController")->AddComponent<game::GameController>();
    const game::CourseDesign design = game::DefaultCourseDesign();
    const game::art::CourseTemplates templates = game::art::BuildSegmentTemplates();
    engine::GameObject* runnerObject = w.CreateObject("Runner");
    runnerObject->SetTag("Player");
    runnerObject->SetLayer(game::art::RunnerLayer());
    auto* sphere = runnerObject->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.6f;
    sensor = runnerObject->AddComponent<Sensor>();
    runner = runnerObject->AddComponent<engine::PathFollower>();
    engine::GameObject* cameraObject = w.CreateObject("CameraRider");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetLayer(game::art::RunnerLayer());
    cameraObject->AddComponent<engine::SphereCollider>()->isTrigger = true;
    camera = cameraObject->AddComponent<engine::PathFollower>();
    for (engine::PathFollower* r : {runner, camera}) {
      r->speed = design.runSpeed;
      r->offsetScale = design.laneScale;
    }
    auto* spawn = w.CreateObject("SpawnManager")->AddComponent<game::SpawnManager>();
    spawn->followers = {runner, camera};
    spawn->mediumList = templates.medium;
    spawn->sizes = design.sizes;
    // The same track in every slot, so the draw always takes a full one.
    for (size_t i = 0; i < game::kTrackCount; ++i)
      spawn->paths.push_back(game::art::BuildTrack(design.tracks[0], 22.0f));
    auto* steer = w.CreateObject("InputController")->AddComponent<game::InputController>();
    steer->_path = runner;
    steer->_pathFollower = camera;
    steer->limit = design.steering.limit;
    steer->cameraLimit = design.steering.cameraLimit;
    steer->offsetY = design.steering.offsetY;
    steer->lerpSpeed = design.steering.lerpSpeed;
    steering = steer;
  }
  engine::testing::Harness h;
  Sensor* sensor = nullptr;
  engine::PathFollower* runner = nullptr;
  engine::PathFollower* camera = nullptr;
  game::InputController* steering = nullptr;
};

void BM_CourseMachineryFrame(benchmark::State& state) {
  CourseAlone course;
  engine::Input& input = course.h.world().Service<engine::Input>();
  int frame = 0;
  int steered = 0;
  for (auto _ : state) {
    input.SetAxis("Horizontal", std::sin(static_cast<float>(frame) * 0.05f));
    course.h.Frame();
    ++frame;
    if (course.steering->Steering()) ++steered;
  }
  if (steered != frame) state.SkipWithError("the run ended inside the measured frames");
  state.counters["pieces_met"] = course.sensor->met;
}
BENCHMARK(BM_CourseMachineryFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_WholeLevelByAutoplay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    game::scenes::GameAssets assets;
    engine::testing::Harness h({{"level", kLevel}});
    game::GameController::state = game::GameState::STARTING;
    game::scenes::RegisterScenes(h.world(), assets);
    h.Load(0);
    game::AutoPlayer* player = game::AutoPlayer::AddTo(h.world());
    state.ResumeTiming();
    // Until the level's fight is over and the map is back.
    int frames = 0;
    bool fought = false;
    while (frames < 60 * 240) {
      h.Frame();
      ++frames;
      fought = fought || h.activeSceneName() == game::scenes::kFightScene;
      if (fought && h.activeSceneName() == game::scenes::kMapScene) break;
    }
    state.PauseTiming();
    const game::AutoPlayer::Tally tally = player->tally();
    state.counters["frames"] = frames;
    state.counters["frames_per_second"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["won"] = tally.wins;
    if (!fought || h.activeSceneName() != game::scenes::kMapScene)
      state.SkipWithError("the level was not played through");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeLevelByAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
