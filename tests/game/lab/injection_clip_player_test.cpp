/*
 * Checks that PlayAnimation turns a body part into the clip set for it and starts that clip on the
 * ClipPlayer of the same object. The four clips get distinct names, so a swapped pair would show
 * up as the wrong name in the current state.
 */
#include "game/lab/injection_clip_player.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using game::BodyType;

TEST(InjectionClipPlayerTest, EachBodyPartPlaysItsOwnClip) {
  engine::testing::Harness h;
  engine::GameObject* o = h.world().CreateObject("SyringeModel");
  o->AddComponent<engine::ClipPlayer>();
  auto* clips = o->AddComponent<game::InjectionClipPlayer>();
  clips->_head = std::make_shared<engine::Clip>("Head", 1.0f);
  clips->_body = std::make_shared<engine::Clip>("Body", 1.0f);
  clips->_hand = std::make_shared<engine::Clip>("Hand", 1.0f);
  clips->_leg = std::make_shared<engine::Clip>("Leg", 1.0f);
  const struct {
    BodyType part;
    const char* clip;
  } cases[] = {{BodyType::ARMS, "Hand"},
               {BodyType::LEGS, "Leg"},
               {BodyType::HEAD, "Head"},
               {BodyType::BODY, "Body"}};
  auto* player = o->GetComponent<engine::ClipPlayer>();
  for (const auto& c : cases) {
    clips->PlayAnimation(c.part);
    // Stops here if nothing plays, since the next line dereferences the state.
    ASSERT_NE(player->currentState(), nullptr);
    EXPECT_EQ(player->currentState()->clip()->name(), c.clip);
  }
}

}  // namespace
