/*
 * Drives a world frame by frame from a known start: the constructor sets the frame time, seed and
 * store, then the pointer helpers queue a script on the world's Input and step the world until the
 * script is used up or the frame limit is reached.
 */
#include "engine/testing/harness.h"

namespace engine::testing {

Harness::Harness(SavedValues saved, uint64_t seed) {
  Time::SetCaptureDeltaTime(Time::kDefaultCaptureDeltaTime);
  Random::InitState(seed);
  SetStore(std::make_unique<MemoryStore>(saved));
  world_.Service<Input>();  // exists from the first frame, so scripts latch in order
}

Harness::~Harness() = default;

void Harness::Load(const std::string& name) {
  Load(world_.BuildIndexOf(name));
}

void Harness::Load(int buildIndex) {
  world_.LoadSceneNow(buildIndex);
}

bool Harness::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before each frame and once after the last: maxFrames 3 allows four
  // tests and three frames, and 0 gives one test and no frame.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world_.Step();
  }
  return condition();
}

void Harness::Tap(glm::vec2 screen, int holdFrames) {
  world_.Service<Input>().ScriptTap(screen, holdFrames);
  PlayScript();
}

void Harness::Hold(glm::vec2 screen, int frames) {
  world_.Service<Input>().ScriptHold(screen, frames);
  PlayScript();
}

void Harness::Drag(const std::vector<glm::vec2>& path, int frames, bool release) {
  world_.Service<Input>().ScriptDrag(path, frames, release);
  PlayScript();
}

void Harness::Release(glm::vec2 screen) {
  world_.Service<Input>().ScriptRelease(screen);
  PlayScript();
}

void Harness::PlayScript(int maxFrames) {
  auto& input = world_.Service<Input>();
  for (int i = 0; i < maxFrames && input.scriptPending(); ++i) world_.Step();
}

}  // namespace engine::testing
