// Animation cost per frame: the duel's two fighters, each with a clip player blending two
// 20-bone clips in a cross-fade, and a finishing timeline over both.
//   bench_anim --benchmark_counters_tabular=true
// Times are per frame (one pass of the animation stage, or one whole world step).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/timeline.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBones = 20;

// A fighter's skeleton: a spine of five bones, two arms and two legs of three, a head of
// three (20 bones); the paths of every bone.
std::vector<std::string> BuildSkeleton(engine::GameObject& root) {
  std::vector<std::string> paths;
  auto chain = [&](engine::GameObject* from, const std::string& base, const char* name, int n) {
    std::string path = base;
    for (int i = 0; i < n; ++i) {
      const std::string bone = std::string(name) + std::to_string(i);
      from = from->AddChild(bone);
      path += (path.empty() ? "" : "/") + bone;
      paths.push_back(path);
    }
    return from;
  };
  engine::GameObject* chest = chain(&root, "", "Spine", 5);
  const std::string chestPath = paths.back();
  chain(chest, chestPath, "ArmL", 3);
  chain(chest, chestPath, "ArmR", 3);
  chain(chest, chestPath, "Head", 3);
  engine::GameObject* hips = &root.transform().GetChild(0).gameObject();
  chain(hips, paths.front(), "LegL", 3);
  chain(hips, paths.front(), "LegR", 3);
  paths.resize(kBones);
  return paths;
}

// Every bone rotated and moved along five keys (a blow or an idle sway).
std::shared_ptr<engine::Clip> BoneClip(const std::vector<std::string>& paths, float length,
                                       bool loop, float amount) {
  auto clip = std::make_shared<engine::Clip>("clip", length, loop);
  for (size_t b = 0; b < paths.size(); ++b) {
    std::vector<std::pair<float, glm::vec3>> euler;
    std::vector<std::pair<float, glm::vec3>> moves;
    for (int k = 0; k < 5; ++k) {
      const float t = length * static_cast<float>(k) / 4.0f;
      const float a = amount * static_cast<float>((k + static_cast<int>(b)) % 5);
      euler.emplace_back(t, glm::vec3(a, 2.0f * a, -a));
      moves.emplace_back(t, glm::vec3(0.0f, 0.1f + 0.01f * a, 0.0f));
    }
    clip->AddEulerCurve(paths[b], euler).AddPositionCurve(paths[b], moves);
  }
  clip->AddEvent(0.4f, "ActiveRightHand", true).AddEvent(0.7f, "ActiveRightHand", false);
  return clip;
}

struct Fighter {
  engine::ClipPlayer* player = nullptr;
  std::shared_ptr<engine::Clip> idle;
  std::shared_ptr<engine::Clip> punch;
};

Fighter MakeFighter(engine::World& world, const char* name) {
  engine::GameObject* root = world.CreateObject(name);
  const std::vector<std::string> paths = BuildSkeleton(*root);
  Fighter f;
  f.player = root->AddComponent<engine::ClipPlayer>();
  f.idle = BoneClip(paths, 1.0f, true, 3.0f);
  f.punch = BoneClip(paths, 0.6f, false, 12.0f);
  return f;
}

// Keeps every fighter cross-fading between its idle and a blow: a switch every 14 frames over
// a 0.25 s (15-frame) fade, so two states are always blended.
void Exchange(std::vector<Fighter>& fighters, int64_t frame) {
  if (frame % 14 != 0) return;
  for (Fighter& f : fighters)
    f.player->Play((frame / 14) % 2 ? f.punch : f.idle, 0.25f, engine::FadeMode::FixedSpeed);
}

// The worst case the blow gates still allow: a blow from the start every 12 frames (0.2 s)
// over a 0.25 s fade, each replay leaving a fading copy of the previous blow.
void Flurry(std::vector<Fighter>& fighters, int64_t frame) {
  if (frame % 12 != 0) return;
  for (Fighter& f : fighters) f.player->Play(f.punch, 0.25f, engine::FadeMode::FromStart);
}

void BM_TwoFightersCrossFadeAnimationStage(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  std::vector<Fighter> fighters = {MakeFighter(world, "player"), MakeFighter(world, "enemy")};
  world.Step();
  int64_t frame = 0;
  for (auto _ : state) {
    Exchange(fighters, frame++);
    for (Fighter& f : fighters) f.player->Advance(kFrame);
    benchmark::ClobberMemory();
  }
  state.counters["states"] = static_cast<double>(fighters[0].player->playingCount());
}
BENCHMARK(BM_TwoFightersCrossFadeAnimationStage)->Unit(benchmark::kMicrosecond);

// The same through whole frames (every stage of the loop, the clip players the only work).
void BM_TwoFightersCrossFadeWorldStep(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  std::vector<Fighter> fighters = {MakeFighter(world, "player"), MakeFighter(world, "enemy")};
  world.Step();
  int64_t frame = 0;
  for (auto _ : state) {
    Exchange(fighters, frame++);
    world.Step();
  }
}
BENCHMARK(BM_TwoFightersCrossFadeWorldStep)->Unit(benchmark::kMicrosecond);

void BM_TwoFightersBlowFlurry(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  std::vector<Fighter> fighters = {MakeFighter(world, "player"), MakeFighter(world, "enemy")};
  world.Step();
  int64_t frame = 0;
  size_t most = 0;
  for (auto _ : state) {
    Flurry(fighters, frame++);
    world.Step();
    most = std::max(most, fighters[0].player->playingCount());
  }
  state.counters["states"] = static_cast<double>(most);
}
BENCHMARK(BM_TwoFightersBlowFlurry)->Unit(benchmark::kMicrosecond);

// A finishing move: both fighters' clip players still blending under a timeline that drives
// both skeletons, switches two particle objects and fires signals; looping so it never ends.
void BM_FinishingTimelineOverTwoFighters(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  std::vector<Fighter> fighters = {MakeFighter(world, "player"), MakeFighter(world, "enemy")};
  auto timeline = std::make_shared<engine::Timeline>("finisher", 4.0f);
  timeline->AddAnimationTrack("Player").AddClip(0.0f, fighters[0].punch, 4.0f, 0.15f);
  timeline->AddAnimationTrack("Enemy").AddClip(0.5f, fighters[1].punch, 3.0f, 0.2f);
  timeline->AddActivationTrack("Hit").AddRange(1.0f, 0.5f);
  timeline->AddActivationTrack("Sleep").AddRange(2.0f, 2.0f);
  auto& signals = timeline->AddSignalTrack();
  for (int i = 0; i < 8; ++i) signals.AddSignal(0.5f * static_cast<float>(i), "Tick");
  engine::GameObject* move = world.CreateObject("move");
  auto* director = move->AddComponent<engine::PlayableDirector>();
  director->playableAsset = timeline;
  director->extrapolationMode = engine::DirectorWrapMode::Loop;
  director->SetGenericBinding("Player", fighters[0].player);
  director->SetGenericBinding("Enemy", fighters[1].player);
  director->SetGenericBinding("Hit", world.CreateObject("hit"));
  director->SetGenericBinding("Sleep", world.CreateObject("sleep"));
  director->Play();
  world.Step();
  int64_t frame = 0;
  for (auto _ : state) {
    Exchange(fighters, frame++);
    world.Step();
  }
}
BENCHMARK(BM_FinishingTimelineOverTwoFighters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
