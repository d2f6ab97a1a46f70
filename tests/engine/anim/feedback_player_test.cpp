/*
 * Runs a single Play over a scale punch, a particle burst, a vibration and a sound step that has
 * no source. The harness first advances a few frames, where the effects must be under way, then
 * half a second more, where the punch must have given the target its scale back.
 */
#include "engine/anim/feedback_player.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using engine::FeedbackKind;
using engine::FeedbackStep;

TEST(FeedbackPlayerTest, OnePlayPlaysEveryStepAndSkipsThoseWhoseTargetIsGone) {
  engine::testing::Harness h;
  engine::World& w = h.world();
  engine::GameObject* target = w.CreateObject("Target");
  auto* particles = w.CreateObject("Burst")->AddComponent<engine::ParticleSystem>();
  // Keeps the system from starting by itself, so the isPlaying check below speaks for the burst
  // step.
  particles->playOnAwake = false;
  particles->looping = false;
  auto* player = w.CreateObject("Feedback")->AddComponent<engine::FeedbackPlayer>();
  FeedbackStep punch;
  punch.kind = FeedbackKind::ScalePunch;
  punch.target = target;
  punch.punch = glm::vec3(0.5f);
  punch.duration = 0.4f;
  FeedbackStep burst;
  burst.kind = FeedbackKind::Particles;
  burst.particles = particles;
  FeedbackStep buzz;
  buzz.kind = FeedbackKind::Vibration;
  buzz.vibration = engine::HapticPreset::HeavyImpact;
  FeedbackStep gone;  // a sound step whose source was never set
  gone.kind = FeedbackKind::Sound;
  player->steps = {punch, burst, buzz, gone};

  player->Play();
  // This has to land inside the 0.4 s punch, since afterwards the scale is back at one.
  h.Frame(6);
  EXPECT_NE(target->transform().localScale(), glm::vec3(1.0f)) << "the punch runs";
  EXPECT_TRUE(particles->isPlaying());
  ASSERT_FALSE(engine::Haptics::Get().played().empty());
  EXPECT_EQ(engine::Haptics::Get().played().back().preset, engine::HapticPreset::HeavyImpact);
  h.Seconds(0.5f);
  EXPECT_EQ(target->transform().localScale(), glm::vec3(1.0f)) << "and ends where it began";
  EXPECT_EQ(player->plays(), 1);
}

}  // namespace
