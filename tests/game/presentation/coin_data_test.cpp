/*
 * Drives a CoinData wallet against the harness's save store and checks three views of the balance:
 * GetCoin, the label text and the saved "coin" value. SetCoin takes a price to subtract, not a new
 * balance. Tests write the save before calling Wallet(), because the wallet picks its starting
 * balance up from there.
 */
#include "game/presentation/coin_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "presentation_fixture.h"

namespace {

using game::CoinData;

class CoinDataTest : public presentation_test::Fixture {
 protected:
  CoinData* Wallet() {
    engine::GameObject* canvas = game::scenes::AddCanvas("Book");
    engine::GameObject* o = game::scenes::AddElement(*canvas, "Wallet", {1, 1}, {200, 60});
    // Inactive while it is put together, so that activation finds _coin already assigned.
    o->SetActive(false);
    auto* wallet = o->AddComponent<CoinData>();
    wallet->_coin = game::scenes::AddText(*o, "", 40);
    o->SetActive(true);
    return wallet;
  }
};

TEST_F(CoinDataTest, ShowsTheSavedBalanceAndSpendsFromIt) {
  h.save().SetInt("coin", 900);
  CoinData* wallet = Wallet();
  EXPECT_EQ(wallet->GetCoin(), 900);
  EXPECT_EQ(wallet->_coin->text, "900");
  wallet->SetCoin(350);
  EXPECT_EQ(wallet->GetCoin(), 550);
  EXPECT_EQ(wallet->_coin->text, "550");
  EXPECT_EQ(h.save().GetInt("coin"), 550);
}

TEST_F(CoinDataTest, SpendsFromTheNewestSavedBalanceNotItsStaleCopy) {
  h.save().SetInt("coin", 400);
  CoinData* wallet = Wallet();
  h.save().SetInt("coin", 1000);  // a reward saved while the book was open
  // 1000 - 100 = 900; spending from the 400 read at the start would save 300 and lose the reward.
  wallet->SetCoin(100);
  EXPECT_EQ(h.save().GetInt("coin"), 900);
  EXPECT_EQ(wallet->GetCoin(), 900);
  EXPECT_EQ(wallet->_coin->text, "900");
}

TEST_F(CoinDataTest, ANewPlayerHasAnEmptyWallet) {
  CoinData* wallet = Wallet();
  EXPECT_EQ(wallet->GetCoin(), 0);
  EXPECT_EQ(wallet->_coin->text, "0");
}

TEST_F(CoinDataTest, SpendingFromADamagedBalanceNeverWrapsIntoARichWallet) {
  // Ten above the lowest int, so taking 500 has to stop at the limit instead of overflowing to a
  // large positive balance.
  h.save().SetInt("coin", std::numeric_limits<int>::min() + 10);
  CoinData* wallet = Wallet();
  wallet->SetCoin(500);
  EXPECT_EQ(wallet->GetCoin(), std::numeric_limits<int>::min());
  EXPECT_EQ(h.save().GetInt("coin"), std::numeric_limits<int>::min());
}

}  // namespace
