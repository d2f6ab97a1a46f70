#pragma once
// One harness for every headless test: a world with the game's build list (or a single
// scene), a fixed 1/60 s frame, a seeded random source, an in-memory save and a scripted
// player. Tests read like a player's script:
//
//   engine::testing::Harness h({{"level", 3}});
//   h.AddScene("Main", game::BuildLaboratory);
//   h.Load("Main");
//   h.Tap({360, 200});
//   h.Seconds(0.5f);
//
// Engine modules that tests also drive (UI taps by name, scripted ads, recorded sounds) add
// their own helpers next to their headers; this file holds what the core offers.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/time.h"

namespace engine::testing {

class Harness {
 public:
  using SavedValues = std::initializer_list<std::pair<const std::string, StoreValue>>;

  // Fresh world, deterministic frames, a save pre-filled with `saved`.
  explicit Harness(SavedValues saved = {}, uint64_t seed = 1);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] KeyValueStore& save() { return Store(); }

  int AddScene(std::string name, SceneBuilder builder) {
    return world_.AddScene(std::move(name), std::move(builder));
  }
  // Builds a scene now (by name or index), as the program does at launch.
  void Load(const std::string& name);
  void Load(int buildIndex);

  void Frame(int frames = 1) { world_.StepFrames(frames); }
  // Whole frames until `seconds` of unscaled time have passed.
  void Seconds(float seconds) { world_.AdvanceSeconds(seconds); }
  // Frames until `condition` holds or `maxFrames` ran; true if it held.
  bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 600);

  // ---- The player's finger (screen pixels, origin bottom-left) ----
  void Tap(glm::vec2 screen, int holdFrames = 1);
  void Hold(glm::vec2 screen, int frames);
  void Drag(const std::vector<glm::vec2>& path, int frames, bool release = true);
  void Release(glm::vec2 screen);
  // Plays every scripted pointer frame queued so far.
  void PlayScript(int maxFrames = 10000);

  [[nodiscard]] std::string activeSceneName() { return world_.activeScene().name(); }

 private:
  World world_;
};

}  // namespace engine::testing
