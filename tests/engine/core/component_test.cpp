#include "engine/core/component.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"

namespace {

// A component of each kind of size the pool sees: small, over-aligned, and past its largest.
class Small : public engine::Behaviour<Small> {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

class OverAligned : public engine::Behaviour<OverAligned> {
 public:
  alignas(64) std::array<float, 16> lane{};
};

class Large : public engine::Behaviour<Large> {
 public:
  std::array<uint64_t, 512> words{};
};

// Components made, destroyed and made again reuse memory; each must start from its own
// defaults, keep its alignment and never share a block with a live one.
TEST(ComponentMemory, RecycledComponentsAreWholeAlignedAndDistinct) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  for (int round = 0; round < 3; ++round) {
    std::vector<engine::GameObject*> objects;
    std::vector<Small*> smalls;
    for (int i = 0; i < 50; ++i) {
      engine::GameObject* o = world.CreateObject("holder");
      smalls.push_back(o->AddComponent<Small>());
      auto* aligned = o->AddComponent<OverAligned>();
      EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned->lane.data()) % 64, 0u);
      EXPECT_EQ(aligned->lane[15], 0.0f);
      aligned->lane.fill(7.0f);
      auto* large = o->AddComponent<Large>();
      EXPECT_EQ(large->words[511], 0u);
      large->words.fill(~0ull);
      objects.push_back(o);
    }
    world.Step();  // starts, then one update each
    for (Small* s : smalls) EXPECT_EQ(s->updates, 1) << "every small component updated alone";
    for (engine::GameObject* o : objects) world.Destroy(o);
    world.Step();
  }
}

}  // namespace
