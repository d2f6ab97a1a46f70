/*
 * Flies pooled coin icons across the display and checks the idle count, the on-screen counter and
 * the icons' positions. Open() builds the scene in the order the pool needs, then runs the first
 * frame, in which the pool makes its copies of the template. AddCoins starts from a world point
 * and raises the counter on each landing; AddCoinsCanvas starts from a screen point and leaves the
 * counter alone. Both take idle coins and give them back when the flight ends.
 */
#include "game/presentation/coins_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/presentation/popup_pool_system.h"
#include "presentation_fixture.h"

namespace {

using game::CoinsManager;

class CoinsManagerTest : public presentation_test::Fixture {
 protected:
  // A scene on `level`: camera, controller, display with counter "100", and a pool of
  // `maxItems` coins that has run its first frame.
  template <class Pool = CoinsManager>
  Pool& Open(int level, int maxItems) {
    AddCamera();
    AddController(level);
    hud = AddHud();
    engine::GameObject* coin =
        game::scenes::AddElement(hud->gameObject(), "FlyingCoin", {0.5f, 0.5f}, {50, 50});
    game::scenes::AddImage(*coin, {1, 1, 0, 1});
    // The template stays hidden; it is a child of the display like its copies, so Copies() has to
    // leave it out by address.
    coin->SetActive(false);
    prefab = coin;
    auto* pool = world().CreateObject("Coins")->AddComponent<Pool>();
    // The pool's settings have to be in place before the frame below, which makes the copies from
    // them.
    pool->maxItems = maxItems;
    pool->_prefab = coin;
    pool->_target = hud->_coinObject;
    // A flight lasts at most one second, so the Seconds(1.1f) used in the tests outlasts every
    // coin.
    pool->minRandomDuration = 0.5f;
    pool->maxRandomDuration = 1.0f;
    h.Frame();
    // A known start value, independent of the saved balance.
    hud->SetCoin(100);
    return *pool;
  }
  [[nodiscard]] int Counter() const { return std::stoi(hud->coin->text); }
  // Copies of the coin template under the display.
  [[nodiscard]] int Copies() const {
    int n = 0;
    const engine::Transform& t = hud->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
      if (t.GetChild(i).gameObject().name() == "FlyingCoin" &&
          &t.GetChild(i).gameObject() != prefab)
        ++n;
    return n;
  }

  game::CanvasController* hud = nullptr;
  engine::GameObject* prefab = nullptr;
};

// `flown` is the smaller of `maxItems` and `requested`; requests beyond the idle coins are
// dropped, not queued.
struct CapacityCase {
  const char* name;
  int maxItems;
  int requested;
  int flown;
};

class PoolCapacity : public CoinsManagerTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(PoolCapacity, FliesTheIdleCoinsAndDropsTheRest) {
  const CapacityCase c = GetParam();
  CoinsManager& pool = Open(10, c.maxItems);
  EXPECT_EQ(Copies(), c.maxItems) << "the icons are made once, at the first frame";
  pool.AddCoinsCanvas({360, 200}, c.requested);
  // Checked before any frame runs: coins leave the idle set inside the call itself.
  EXPECT_EQ(pool.idleCount(), static_cast<size_t>(c.maxItems - c.flown));
  Seconds(1.1f);
  EXPECT_EQ(pool.idleCount(), static_cast<size_t>(c.maxItems)) << "every coin came back";
  EXPECT_EQ(Counter(), 100) << "coins from a screen point change nothing";
  EXPECT_EQ(Copies(), c.maxItems) << "flights make no objects";
}

INSTANTIATE_TEST_SUITE_P(Presentation, PoolCapacity,
                         ::testing::Values(CapacityCase{"MoreThanIdle", 6, 10, 6},
                                           CapacityCase{"FewerThanIdle", 6, 3, 3},
                                           CapacityCase{"Exactly", 4, 4, 4},
                                           CapacityCase{"EmptyPool", 0, 5, 0},
                                           CapacityCase{"NoneAsked", 5, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CoinsManagerTest, EachArrivalFromAWorldPointAddsOneRunnerCoin) {
  CoinsManager& pool = Open(10, 8);
  pool.AddCoins({0, 0, 10}, 3);
  int arrivals = 0;
  for (int frame = 0; frame < 70; ++frame) {
    const size_t idle = pool.idleCount();
    const int before = Counter();
    h.Frame();
    // The idle count grows only when a coin lands, so its change over one frame is the number of
    // arrivals in that frame.
    const int landed = static_cast<int>(pool.idleCount() - idle);
    arrivals += landed;
    // A runner coin is worth 4 on level 10, so the counter must move in the same frame as the
    // landing. Three landings give 100 + 12.
    EXPECT_EQ(Counter() - before, 4 * landed) << "frame " << frame;
  }
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(Counter(), 112);
}

TEST_F(CoinsManagerTest, AWorldCoinStartsOverItsPointAndLandsWhereTheTargetWas) {
  CoinsManager& pool = Open(10, 1);
  // Taken before the flight, because the target is moved while the coin is in the air.
  const glm::vec3 target = hud->_coinObject->position();
  pool.AddCoins({0, 0, 10}, 1);  // straight ahead of the camera: the canvas centre
  engine::GameObject* coin = nullptr;
  // The template has the same name but is inactive, so the one active match is the coin in flight.
  for (size_t i = 0; i < hud->transform().childCount(); ++i) {
    engine::GameObject& o = hud->transform().GetChild(i).gameObject();
    if (o.name() == "FlyingCoin" && o.activeSelf()) coin = &o;
  }
  ASSERT_NE(coin, nullptr);
  const auto* rect = coin->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(rect->anchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 1e-3f);
  hud->_coinObject->SetAnchoredPosition({-300, -300});  // moving later does not steer the coin
  Seconds(1.1f);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_NEAR(coin->transform().position().x, target.x, 1e-3f);
  EXPECT_NEAR(coin->transform().position().y, target.y, 1e-3f);
}

TEST_F(CoinsManagerTest, ScreenCoinsStartEachARandomStepFromThePreviousStart) {
  CoinsManager& pool = Open(0, 10);
  const glm::vec2 from{360, 300};
  pool.AddCoinsCanvas(from, 10);
  glm::vec2 spread{0.0f};
  for (size_t i = 0; i < hud->transform().childCount(); ++i) {
    const engine::GameObject& o = hud->transform().GetChild(i).gameObject();
    if (o.name() != "FlyingCoin" || !o.activeSelf()) continue;
    const glm::vec2 start(o.transform().position());
    spread = glm::max(spread, glm::abs(start - from));
  }
  // Each start is offset from the one before, not from `from`, so offsets can add up: ten coins
  // may drift as far as ten scatter steps on an axis.
  EXPECT_LE(spread.x, 10.0f * game::CoinPool::kScatter);
  EXPECT_LE(spread.y, 10.0f * game::CoinPool::kScatter);
  EXPECT_GT(spread.x + spread.y, 0.0f);
}

TEST_F(CoinsManagerTest, RegistersOnlyAtTheFirstLookUp) {
  Open(2, 3);
  // Creating the component and running a frame do not register it; the Instance() call below finds
  // and registers it.
  EXPECT_FALSE(CoinsManager::isInstanceAlive());
  EXPECT_NE(CoinsManager::Instance(), nullptr);
  EXPECT_TRUE(CoinsManager::isInstanceAlive());
}

TEST_F(CoinsManagerTest, AFlightCutShortLeavesItsCoinOutOfThePool) {
  CoinsManager& pool = Open(2, 3);
  pool.AddCoins({0, 0, 10}, 2);
  h.Frame(5);
  // Killing the tweens skips their completion, which is what returns a coin and pays it. Two of
  // three coins stay out, leaving one idle and the counter at 100.
  engine::Tweens::KillAll();
  Seconds(1.1f);
  EXPECT_EQ(pool.idleCount(), 1u);
  EXPECT_EQ(Counter(), 100);
}

TEST_F(CoinsManagerTest, ThePopupPoolFliesFromWorldPointsToo) {
  auto& pool = Open<game::PopupPoolSystem>(6, 4);
  pool.AddCoins({0, 0, 10}, 5);
  EXPECT_EQ(pool.idleCount(), 0u);
  Seconds(1.1f);
  EXPECT_EQ(pool.idleCount(), 4u);
  // Five are asked for but four exist, and each is worth 2 on level 6: 100 + 8.
  EXPECT_EQ(Counter(), 108);
}

}  // namespace
