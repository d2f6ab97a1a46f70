/*
 * Checks that a CoinRotator passes its speed to the static event CoinRotator::Coin once per frame,
 * whether listeners come before it, after it or leave in between. Listeners append what they hear
 * to `heard`, so its length counts the broadcasts. The rotator has to stay active through frames
 * in which nobody listens.
 */
#include "game/presentation/coin_rotator.h"

#include <gtest/gtest.h>

#include <vector>

#include "presentation_fixture.h"

namespace {

using game::CoinRotator;

class CoinRotatorTest : public presentation_test::Fixture {
 protected:
  // Coin is static and outlives a test. It is cleared on both sides because the listeners capture
  // the fixture, which would dangle in the next test.
  CoinRotatorTest() { CoinRotator::Coin.Clear(); }
  ~CoinRotatorTest() override { CoinRotator::Coin.Clear(); }
  CoinRotator* Add() {
    auto* rotator = world().CreateObject("CoinRotator")->AddComponent<CoinRotator>();
    rotator->rotator = 240.0f;
    return rotator;
  }
  std::vector<float> heard;
};

TEST_F(CoinRotatorTest, BroadcastsItsSpeedEveryFrameWhileHeard) {
  CoinRotator::Coin.Subscribe([this](float v) { heard.push_back(v); }, this);
  Add();
  h.Frame(5);
  EXPECT_EQ(heard, std::vector<float>(5, 240.0f));
  CoinRotator::Coin.UnsubscribeAll(this);
  h.Frame(3);
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(CoinRotatorTest, CoinsMadeAfterItsFirstFrameStillSpin) {
  CoinRotator* rotator = Add();
  h.Frame(2);  // nothing listens yet: the course's coins are made later
  EXPECT_TRUE(rotator->gameObject().activeSelf());
  CoinRotator::Coin.Subscribe([this](float v) { heard.push_back(v); }, this);
  h.Frame(5);
  EXPECT_EQ(heard, std::vector<float>(5, 240.0f));
}

TEST_F(CoinRotatorTest, AListenerThatLeavesLaterDoesNotSwitchItOff) {
  CoinRotator::Coin.Subscribe([this](float v) { heard.push_back(v); }, this);
  CoinRotator* rotator = Add();
  h.Frame();
  CoinRotator::Coin.UnsubscribeAll(this);
  h.Frame(3);
  EXPECT_TRUE(rotator->gameObject().activeSelf());
  CoinRotator::Coin.Subscribe([this](float v) { heard.push_back(v); }, this);
  h.Frame();
  // One value from the first frame and one after subscribing again; the three frames between them
  // add none.
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
