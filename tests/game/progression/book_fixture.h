#pragma once
// The collection book on its own, as the map holds it: a fixture scene with the body template's
// holder, the map's input stand-in and the book, opened and read as a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/remote_config.h"
#include "engine/testing/harness.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/frame/dvr.h"
#include "game/frame/saved_values.h"
#include "game/progression/poke_dex_character.h"
#include "game/scenes/book_build.h"
#include "game/scenes/book_preview.h"

namespace book_test {

class BookScene {
 public:
  explicit BookScene(engine::testing::Harness::SavedValues saved = {}, std::string entriesPath = {})
      : h(saved) {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    h.AddScene(game::scenes::kBookPreviewScene, [this, entriesPath](engine::Scene& scene) {
      game::scenes::BuildBookPreview(scene, assets, false, entriesPath);
    });
    h.Load(game::scenes::kBookPreviewScene);
    h.Frame();
    for (game::PokeDexCharacter* b : h.world().FindObjectsByType<game::PokeDexCharacter>(true))
      book = b;
  }
  ~BookScene() {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
  }

  // The map's book button: activates the book; then the panel's opening plays out.
  void Open() {
    book->gameObject().SetActive(true);
    h.Seconds(0.6f);
  }
  void Close() {
    ASSERT_TRUE(engine::TapUiObject(h.world(), game::scenes::kBookClose).has_value());
    h.Seconds(0.5f);
  }
  // Swipes to an entry one card at a time, as the finger's releases do: each step moves the
  // selection, which shows its data, then raises the swipe of its direction.
  void Select(int entry) {
    engine::ScrollView& carousel = *book->_magnetic;
    while (carousel.selectedIndex() != entry) {
      const int step = entry > carousel.selectedIndex() ? 1 : -1;
      carousel.SelectElement(carousel.selectedIndex() + step, false);
      if (step > 0) carousel.onSwipeForward.Raise();
      if (step < 0) carousel.onSwipeBack.Raise();
    }
    h.Frame();
  }
  void TapAction() {
    ASSERT_TRUE(engine::TapUiObject(h.world(), game::scenes::kBookUpgrade).has_value());
    h.Frame(2);
  }

  [[nodiscard]] engine::Ads& ads() { return engine::Ads::Get(); }
  [[nodiscard]] int Saved(const std::string& key, int absent = -1) {
    return h.save().HasKey(key) ? h.save().GetInt(key) : absent;
  }
  [[nodiscard]] bool Shown(const engine::Ref<engine::GameObject>& o) const {
    return o.Get() != nullptr && o->activeInHierarchy();
  }
  [[nodiscard]] bool ButtonShown() const {
    return book->_purchase.Get() != nullptr && book->_purchase->gameObject().activeInHierarchy();
  }
  [[nodiscard]] bool PriceShown() const {
    return book->_levelUpgrade.Get() != nullptr &&
           book->_levelUpgrade->gameObject().activeInHierarchy();
  }
  [[nodiscard]] const engine::SpriteRef& ButtonLook() const { return book->_purchase->sprite; }

  // A body shows its silhouette: one of its drawn parts wears the silhouette material.
  [[nodiscard]] static bool Silhouetted(const game::BodyDataController& body) {
    for (const engine::Renderer* r :
         body.gameObject().GetComponentsInChildren<engine::Renderer>()) {
      if (!r->gameObject().activeInHierarchy()) continue;
      for (const auto& m : r->sharedMaterials)
        if (m == body.hideMaterial) return true;
    }
    return false;
  }
  // The slot that shows `entry`, or -1.
  [[nodiscard]] int SlotOf(int entry) const {
    for (int i = 0; i < 3; ++i)
      if (book->slotEntry(i) == entry) return i;
    return -1;
  }

  engine::testing::Harness h;
  game::scenes::GameAssets assets;
  game::PokeDexCharacter* book = nullptr;
};

}  // namespace book_test
