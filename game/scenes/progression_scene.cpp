// The map scene "Progression": the map of levels and the collection book. It has no game
// controller; its components read the saved values themselves.

#include "game/presentation/coin_data.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The collection book's wallet: the saved balance, spent on upgrades.
CoinData* AddWallet() {
  engine::GameObject* canvas = AddCanvas("Book", 20);
  engine::GameObject* wallet = AddElement(*canvas, "Wallet", {1, 1}, {220, 80}, {-130, -60});
  engine::Text* label = AddText(*AddStretched(*wallet, "WalletLabel"), "0", 48);
  auto* data = wallet->AddComponent<CoinData>();
  data->_coin = label;
  return data;
}

}  // namespace

void BuildProgression(engine::Scene&, GameAssets&) {
  AddMainCamera();
  AddWallet();
  // The next-level step closes the transition; its end opens the laboratory.
  CutOut* transition = AddTransition();
  transition->onComplete.AddListener(transition, &CutOut::ToMain);
}

}  // namespace game::scenes
