#pragma once
// A first launch of the whole game headless with the auto player in it, as
// `serum_arena --headless --autoplay` starts one: an in-memory save, the seeded random source,
// the fixed frame step and the ads stand-in; and the runs' "--key value" options. Shared by the
// scripted whole-game runs of bench/.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "engine/sdk/ads.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/debugtools/auto_player.h"
#include "game/scenes/scenes.h"

namespace bench {

// Loads the first scene of `world` and adds the auto player; null when there is no first scene.
inline game::AutoPlayer* LaunchWithAutoPlayer(engine::World& world,
                                              game::scenes::GameAssets& assets, uint64_t seed) {
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Random::InitState(seed);
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  engine::Ads::Get().Initialize();
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  return game::AutoPlayer::AddTo(world);
}

// Calls `take(key, value)` for each "--key value" pair of a bench's command line.
template <class Take>
void ForEachOption(int argc, char** argv, Take take) {
  for (int i = 1; i + 1 < argc; i += 2) take(std::string_view(argv[i]), argv[i + 1]);
}

}  // namespace bench
