/*
 * Starts analytics, then subscribes to the ads SDK's initialised event unless that has already
 * happened; a flag pairs the subscription with its removal.
 */
#include "game/frame/vesk.h"

#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"

namespace game {

void Vesk::Awake() {
  engine::Analytics::Get().Initialize();
  engine::Ads& sdk = engine::Ads::Get();
  if (!sdk.isInitialized()) {
    sdk.initialized.Subscribe([this] { OnInitialized(); }, this);
    subscribed_ = true;
  }
}

void Vesk::OnDisable() {
  if (!subscribed_) return;
  engine::Ads::Get().initialized.UnsubscribeAll(this);
  subscribed_ = false;
}

}  // namespace game
