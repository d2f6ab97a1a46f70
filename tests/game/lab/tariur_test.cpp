/*
 * Drives a syringe built from a liquid renderer, a plunger and three drips through fills, drains,
 * cancellation, colouring and destruction. Sucking starts two movements of different length, and
 * its task follows the shorter one, the plunger, so many checks compare the two at the moment the
 * task ends. The fixture sets distinct end values for each, which lets a test tell from the level
 * and the plunger's height how far either has come. Time passes only when a test advances the
 * harness.
 */
#include "game/lab/tariur.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"

namespace {

using game::Tariur;

class TariurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* syringe = h.world().CreateObject("Syringe");
    liquid = syringe->AddChild("Liquid")->AddComponent<engine::MeshRenderer>();
    liquid->SetSharedMaterial(asset);
    plunger = syringe->AddChild("Plunger");
    // Three drips are made but only two are handed over below; the third shows whether anything
    // reaches beyond the list.
    for (int i = 0; i < 3; ++i) {
      auto* drip = syringe->AddChild("Drip")->AddComponent<engine::ParticleSystem>();
      drip->startLifetime = 2.0f;
      drip->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);  // it played on awake
      drips.push_back(drip);
    }
    tariur = syringe->AddComponent<Tariur>();
    tariur->_tariur = liquid;
    tariur->_bariul = plunger;
    tariur->_drip = {drips[0], drips[1]};
    // The liquid takes twice as long as the plunger, so the two ends can be told apart.
    tariur->duration = 1.0f;
    tariur->tariurDuration = 0.5f;
    tariur->inValue = 0.8f;
    tariur->outValue = 0.1f;
    tariur->_inValue = -1.0f;
    tariur->_outValue = 1.0f;
    // One frame lets the component start before a test uses it.
    h.Frame();
  }

  // Reads the renderer's own material, not the shared `asset`, which must stay unchanged.
  [[nodiscard]] float Level() { return liquid->material()->GetFloat("_LiquidAmount"); }
  [[nodiscard]] float PlungerY() const { return plunger->transform().localPosition().y; }

  engine::testing::Harness h;
  std::shared_ptr<engine::Material> asset = std::make_shared<engine::Material>("Liquid");
  engine::MeshRenderer* liquid = nullptr;
  engine::GameObject* plunger = nullptr;
  std::vector<engine::ParticleSystem*> drips;
  Tariur* tariur = nullptr;
};

// The plunger (0.5 s) is what the caller waits for: the liquid (1 s) is still rising then.
TEST_F(TariurTest, AFillReturnsWhenThePlungerIsDrawnWhileTheLiquidStillRises) {
  engine::Task<> fill = tariur->Sucking({}, true);
  EXPECT_FLOAT_EQ(Level(), 0.1f);  // the empty values are set at once
  EXPECT_FLOAT_EQ(PlungerY(), -1.0f);
  ASSERT_TRUE(h.FramesUntil([&] { return fill.IsCompleted(); }, 120));
  EXPECT_FALSE(fill.IsCanceled());
  EXPECT_FLOAT_EQ(PlungerY(), 1.0f);
  EXPECT_GT(Level(), 0.1f);
  EXPECT_LT(Level(), 0.8f);
  // With the plunger's 0.5 s this passes the liquid's full 1 s.
  h.Seconds(0.6f);
  EXPECT_FLOAT_EQ(Level(), 0.8f);
}

TEST_F(TariurTest, AnEmptyingStartsThePlungerWhereItStands) {
  // Neither end value, so a plunger that first jumped to its full position would be noticed.
  plunger->transform().SetLocalPosition({0, 0.25f, 0});
  engine::Task<> drain = tariur->Sucking({}, false);
  EXPECT_FLOAT_EQ(Level(), 0.8f);
  EXPECT_FLOAT_EQ(PlungerY(), 0.25f);
  h.Frame();
  EXPECT_LT(PlungerY(), 0.25f);
  ASSERT_TRUE(h.FramesUntil([&] { return drain.IsCompleted(); }, 120));
  EXPECT_FLOAT_EQ(PlungerY(), -1.0f);
  h.Seconds(1.0f);
  EXPECT_FLOAT_EQ(Level(), 0.1f);
}

// A cancellation stops the plunger, ends the wait normally and lets the liquid run on; the
// caller's next wait on the token is what ends the caller's sequence.
TEST_F(TariurTest, ACancelledFillLeavesThePlungerWhereItWasKilled) {
  engine::CancellationTokenSource source;
  bool afterFill = false;
  bool afterNextWait = false;
  // The coroutine uses the captures stored in `caller`, so the lambda has to stay alive as long as
  // the sequence; a temporary would not.
  auto caller = [&](engine::CancellationToken token) -> engine::Task<> {
    engine::Task<> fill = tariur->Sucking(token, true);
    co_await fill;
    afterFill = true;
    co_await engine::Delay(0.1f, token);
    afterNextWait = true;
  };
  engine::Task<> sequence = caller(source.Token());
  h.Frame(10);
  source.Cancel();
  h.Frame();
  // Strictly between the end values: the plunger was stopped midway, neither finished nor reset.
  const float stopped = PlungerY();
  EXPECT_GT(stopped, -1.0f);
  EXPECT_LT(stopped, 1.0f);
  h.Seconds(1.0f);
  EXPECT_FLOAT_EQ(PlungerY(), stopped);
  EXPECT_FLOAT_EQ(Level(), 0.8f);
  // The fill's wait returns normally despite the cancellation; the Delay on the same token then
  // ends the sequence as cancelled.
  EXPECT_TRUE(afterFill);
  EXPECT_FALSE(afterNextWait);
  EXPECT_TRUE(sequence.IsCanceled());
}

TEST_F(TariurTest, TheColourGoesToTheLiquidAndTheFirstTwoDripsAtOnce) {
  const glm::vec4 green{0.1f, 0.9f, 0.2f, 1.0f};
  const glm::vec4 before = drips[2]->startColor;
  tariur->SetColor(green);
  EXPECT_EQ(liquid->material()->GetColor("_BaseColor"), green);
  EXPECT_EQ(drips[0]->startColor, green);
  EXPECT_EQ(drips[1]->startColor, green);
  EXPECT_EQ(drips[2]->startColor, before);
  EXPECT_EQ(asset->GetColor("_BaseColor"), glm::vec4(0.0f));  // the shared asset is left alone
}

// The drops of a stopped drip live on for a while; the drip must still restart at once.
TEST_F(TariurTest, TheDripStopsAndRestartsEvenWhileItsLastDropsFall) {
  drips[0]->Play();
  h.Frame(30);
  // Drops live 2 s, so they are still falling when the drip is stopped and restarted a few frames
  // later. The state checked is therefore emission, not whether particles remain.
  ASSERT_GT(drips[0]->particleCount(), 0);
  tariur->StopParticle();
  EXPECT_FALSE(drips[0]->isEmitting());
  tariur->StopParticle();  // already stopped: nothing
  EXPECT_FALSE(drips[0]->isEmitting());
  h.Frame(3);
  tariur->StartPartilce();
  EXPECT_TRUE(drips[0]->isEmitting());
  tariur->StartPartilce();
  EXPECT_TRUE(drips[0]->isEmitting());
  EXPECT_FALSE(drips[1]->isEmitting());  // only the first is switched
}

TEST_F(TariurTest, WithoutDripsOrLiquidNothingHappens) {
  tariur->_drip.clear();
  tariur->_tariur = nullptr;
  tariur->StopParticle();
  tariur->StartPartilce();
  tariur->SetColor({1, 0, 0, 1});
  // The plunger is still set, so the fill has something to wait for and must complete without a
  // liquid.
  engine::Task<> fill = tariur->Sucking({}, true);
  ASSERT_TRUE(h.FramesUntil([&] { return fill.IsCompleted(); }, 60));
  EXPECT_FALSE(drips[0]->isEmitting());
}

TEST_F(TariurTest, DestroyingTheSyringeStopsThePlunger) {
  engine::Task<> fill = tariur->Sucking({}, true);
  h.Frame(5);
  const float y = PlungerY();
  // Called directly, so the plunger object survives and its height can still be read.
  tariur->OnDestroy();
  h.Frame(10);
  EXPECT_FLOAT_EQ(PlungerY(), y);
  // The task must end too, or a caller awaiting it would hang.
  EXPECT_TRUE(fill.IsCompleted());
}

}  // namespace
