// The gameplay scenes as the designer built them: the display, its coins and the transition.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sprite_textures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_query.h"
#include "game/fight/input_controller.h"
#include "game/frame/game_controller.h"
#include "game/presentation/coin_data.h"
#include "game/presentation/coin_system.h"
#include "game/presentation/coins_manager.h"
#include "game/presentation/cut_out.h"
#include "game/presentation/cutout_mask_ui.h"
#include "game/presentation/filler.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"
#include "presentation_fixture.h"

namespace {

// Loads the registered game scenes with a chosen level and balance, then looks things up by their
// UI names. Renaming an element in a scene builder therefore breaks these tests.
class HudSceneTest : public presentation_test::Fixture {
 protected:
  // Opens `scene` on `level` with `coins` saved and lets its first frame run; a later call
  // replaces the scene, as a launch would.
  void Open(const std::string& scene, int level, int coins = 0) {
    // Saved before the load, because the scene reads level and balance while it starts.
    h.save().SetInt("level", level);
    h.save().SetInt("coin", coins);
    // Scenes are registered once per world; a second Open() in the same test finds them in the
    // build list and just loads again.
    if (world().sceneCountInBuildSettings() == 0) game::scenes::RegisterScenes(world(), assets);
    h.Load(scene);
    h.Frame();
  }
  [[nodiscard]] std::string Read(const char* name) {
    // The placeholder makes a missing label fail as a readable text mismatch instead of as an
    // access to an empty optional.
    return engine::ReadUiText(world(), name).value_or("(missing)");
  }

  // Where the named graphic covers the screen this frame, as it is drawn.
  [[nodiscard]] std::optional<engine::Rect> ScreenRect(const std::string& name) {
    // Only graphics drawn this frame are in the list, so a hidden or unknown name gives nullopt.
    // The first item with the name is used.
    for (const engine::UiDrawItem& item : engine::CollectUiDrawList(world())) {
      if (item.graphic->name() != name) continue;
      const glm::vec4 lo = item.matrix * glm::vec4(item.rect.min, 0.0f, 1.0f);
      const glm::vec4 hi = item.matrix * glm::vec4(item.rect.max(), 0.0f, 1.0f);
      // Sorting the two transformed corners keeps the size positive even if the matrix flips an
      // axis. Two corners are enough as long as the element is not rotated.
      const glm::vec2 a = glm::min(glm::vec2(lo), glm::vec2(hi));
      return engine::Rect{a, glm::abs(glm::vec2(hi) - glm::vec2(lo))};
    }
    return std::nullopt;
  }

  game::scenes::GameAssets assets;
};

[[nodiscard]] bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Strict comparisons: rectangles that merely share an edge, such as 0 to 10 and 10 to 20, do not
  // overlap.
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

TEST_F(HudSceneTest, TheFightShowsBalanceAndLevelAndCarriesTheRunsCoinsUntilSaved) {
  Open("Fight", 10, 300);
  EXPECT_EQ(Read("CoinLabel"), "300");
  // The level is saved zero-based and shown from one, so 10 reads "11".
  EXPECT_EQ(Read("LevelLabel"), "11");
  game::CanvasController* hud = game::CanvasController::Instance();
  ASSERT_NE(hud, nullptr);
  hud->IncreaseCoin();
  hud->IncreaseCoin();
  // Two coins at 4 each on level 10. The label runs ahead of the save, which stays at 300 until
  // SaveCoin().
  EXPECT_EQ(Read("CoinLabel"), "308");
  EXPECT_EQ(h.save().GetInt("coin"), 300);
  hud->SaveCoin();
  EXPECT_EQ(h.save().GetInt("coin"), 308);
}

// The player's tap that starts the level (and with it the run).
void StartTheRun(engine::testing::Harness& h) {
  // A failed ASSERT here leaves this helper only; the calling test carries on, so callers check
  // what they need afterwards.
  ASSERT_TRUE(engine::TapUiObject(h.world(), "TapToStart").has_value()) << "no tap to start";
  h.PlayScript();
}

TEST_F(HudSceneTest, ThePickUpBarShowsOnlyOnTheRunOfALevelWithoutABoss) {
  // Level 5 has the pick-up run without a boss and level 6 is a boss level. Each pass opens the
  // scene anew, so nothing carries over from the one before.
  for (const auto& [level, shown] : {std::pair{5, true}, std::pair{6, false}}) {
    Open("Fight", level);
    EXPECT_EQ(engine::FindUiObject(world(), "PickUpBar"), nullptr)
        << level << ": the empty bar shows before the run, across the fighters";
    StartTheRun(h);
    EXPECT_EQ(engine::FindUiObject(world(), "PickUpBar") != nullptr, shown) << level;
  }
}

TEST_F(HudSceneTest, ThePickUpBarGoesWhenTheRunEnds) {
  Open("Fight", 5);
  StartTheRun(h);
  ASSERT_NE(engine::FindUiObject(world(), "PickUpBar"), nullptr);
  // The runner's path holds the end-of-run event. The pointers are asserted first because the next
  // step goes through both.
  auto* runner = world().FindFirstObjectByType<game::InputController>();
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(runner->_path.Get(), nullptr);
  // Raising the event directly ends the run without playing the whole course.
  runner->_path->onEnd.Invoke();
  h.Frame();
  EXPECT_EQ(engine::FindUiObject(world(), "PickUpBar"), nullptr);
}

TEST_F(HudSceneTest, ThePickUpBarsMarkersFollowItsFill) {
  Open("Fight", 5);
  StartTheRun(h);
  game::CanvasController* hud = game::CanvasController::Instance();
  // The markers depend on the filler passing through its stages one frame at a time, so both are
  // looked up after some time, not right after the call.
  hud->PickUpProgress(1.0f);
  Seconds(0.6f);
  EXPECT_NE(engine::FindUiObject(world(), "MedMarker"), nullptr);
  EXPECT_NE(engine::FindUiObject(world(), "BigMarker"), nullptr);
}

TEST_F(HudSceneTest, ThePickUpBarAndItsMarkersStayClearOfTheFightersBars) {
  Open("Fight", 5);
  // The fighters' bars as the duel shows them; the run hides them while the pick-up bar shows.
  std::vector<std::pair<const char*, std::optional<engine::Rect>>> bars;
  // Measured before the run starts, while these bars are still drawn; afterwards ScreenRect would
  // return nullopt for them.
  for (const char* bar : {"PlayerHealth", "EnemyHealth", "Fever"})
    bars.emplace_back(bar, ScreenRect(bar));
  StartTheRun(h);
  // A full bar brings up both markers, so every piece has a rectangle to measure.
  game::CanvasController::Instance()->PickUpProgress(1.0f);
  Seconds(0.6f);
  for (const char* piece : {"PickUpBar", "MedMarker", "BigMarker"}) {
    const std::optional<engine::Rect> shown = ScreenRect(piece);
    // Without this, a piece that is not drawn would be read through an empty optional instead of
    // failing by name.
    ASSERT_TRUE(shown.has_value()) << piece;
    // The pieces must not run off the lower edge of the screen either.
    EXPECT_GE(shown->min.y, 0.0f) << piece;
    for (const auto& [bar, other] : bars) {
      ASSERT_TRUE(other.has_value()) << bar;
      EXPECT_FALSE(Overlap(*shown, *other)) << piece << " covers " << bar;
    }
  }
}

TEST_F(HudSceneTest, ThePopsAreOutlinedWordsWithNoPictureBehindThem) {
  Open("Fight", 2);
  game::CanvasController* hud = game::CanvasController::Instance();
  const auto& textures = world().Service<engine::SpriteTextures>();
  struct Pop {
    engine::SpriteRef sprite;
    const char* word;
  };
  // The table below indexes five entries, so the size has to be right before it is built.
  ASSERT_EQ(hud->_texts.size(), 5u);
  const Pop pops[] = {{hud->_texts[0], "NICE!"},    {hud->_texts[1], "GREAT!"},
                      {hud->_texts[2], "AWESOME!"}, {hud->_texts[3], "SUPER!"},
                      {hud->_texts[4], "WOW!"},     {hud->_dodge, "DODGE!"},
                      {hud->_missed, "MISSED!"},    {hud->_fatality, "FATALITY!"}};
  // Sums red, green and blue and leaves alpha out, so values run from 0 to 3. The rim has to be
  // more than 1.0 darker than the word.
  const auto brightness = [](const glm::vec4& c) { return c.x + c.y + c.z; };
  for (const Pop& pop : pops) {
    ASSERT_NE(pop.sprite, nullptr) << pop.word;
    const engine::SpriteCaption& caption = pop.sprite->caption;
    EXPECT_EQ(caption.text, pop.word);
    EXPECT_TRUE(caption.bold) << pop.word;
    EXPECT_GT(caption.outlineWidth, 0.0f) << pop.word;
    EXPECT_LT(brightness(caption.outlineColor) + 1.0f, brightness(caption.color))
        << pop.word << ": the rim is dark against a bright word";
    // The sprite has a texture name, but no texture may be registered under it; the caption alone
    // is drawn.
    EXPECT_EQ(textures.Find(pop.sprite->textureName), nullptr)
        << pop.word << ": a picture would draw a box behind the word";
  }
  // The image colour multiplies what it draws, so white leaves the words in their own colours.
  EXPECT_EQ(hud->_textImage->color, glm::vec4(1.0f)) << "the image must not tint the words";
}

TEST_F(HudSceneTest, ABadgeIsPaintedOnceAsARoundPictureWithASoftEdge) {
  Open("Fight", 2);
  const glm::vec4 orange{1.0f, 0.5f, 0.1f, 1.0f};
  const engine::SpriteRef badge = game::scenes::BadgeSprite("TestBadge", orange);
  // Asking again with the same name returns the same sprite, so the picture is not painted twice.
  EXPECT_EQ(game::scenes::BadgeSprite("TestBadge", orange), badge);
  const auto texture = world().Service<engine::SpriteTextures>().Find(badge->textureName);
  ASSERT_NE(texture, nullptr);
  const int n = texture->width();
  const glm::vec4 centre = texture->GetPixel(n / 2, n / 2);
  // Red and blue are compared with a small tolerance, which leaves room for rounding in the stored
  // pixels.
  EXPECT_FLOAT_EQ(centre.w, 1.0f);
  EXPECT_NEAR(centre.x, orange.x, 0.02f);
  EXPECT_NEAR(centre.z, orange.z, 0.02f);
  EXPECT_EQ(texture->GetPixel(0, 0).w, 0.0f) << "the corners stay clear";
  // Middle column, two pixels in from the last row: inside the fading edge, so alpha must lie
  // strictly between 0 and 0.5.
  const float halo = texture->GetPixel(n / 2, n - 3).w;
  EXPECT_GT(halo, 0.0f);
  EXPECT_LT(halo, 0.5f) << "the edge fades out";
}

TEST_F(HudSceneTest, TheCoinIsAGoldDiscStampedWithADollarAndTheCountsReadOnADarkRim) {
  Open("Main", 2);
  auto& textures = world().Service<engine::SpriteTextures>();
  for (const char* name : {"CoinIcon"}) {
    auto* image = engine::FindUiObject(world(), name)->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // A tinted image would multiply the gold a second time, so the colour has to be in the texture
    // and the image stay white.
    EXPECT_EQ(image->color, glm::vec4(1.0f)) << "the picture carries the gold";
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->caption.text, "$");
    EXPECT_GT(image->sprite->caption.outlineWidth, 0.0f);
    const auto texture = textures.Find(image->sprite->textureName);
    ASSERT_NE(texture, nullptr);
    const int n = texture->width();
    EXPECT_EQ(texture->GetPixel(0, 0).w, 0.0f) << "round";
    const glm::vec4 centre = texture->GetPixel(n / 2, n / 2);
    // Three pixels in from the edge, on the same column as the centre sample, so the two compare
    // face with rim.
    const glm::vec4 rim = texture->GetPixel(n / 2, 3);
    // Gold here means red well above blue; the rim is told apart from the face by its lower green
    // value.
    EXPECT_GT(centre.x, centre.z + 0.5f) << "gold";
    EXPECT_LT(rim.y, centre.y - 0.1f) << "a deeper rim";
  }
  for (const char* name : {"CoinLabel", "LevelLabel"}) {
    auto* label = engine::FindUiObject(world(), name)->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr) << name;
    EXPECT_GT(label->outlineWidth, 0.0f) << name;
  }
}

TEST_F(HudSceneTest, TheSettingsButtonIsARoundButtonWithAGearAndStillOpensThePanel) {
  Open("Main", 2);
  engine::GameObject* button = engine::FindUiObject(world(), "SettingsButton");
  ASSERT_NE(button, nullptr);
  auto* image = button->GetComponent<engine::Image>();
  ASSERT_NE(image->sprite, nullptr);
  const auto texture = world().Service<engine::SpriteTextures>().Find(image->sprite->textureName);
  ASSERT_NE(texture, nullptr);
  const int n = texture->width();
  EXPECT_EQ(texture->GetPixel(0, 0).w, 0.0f) << "round";
  // The green channel separates the two: low on the button's face, which shows through the middle
  // of the gear, and near 1 on the white gear.
  EXPECT_LT(texture->GetPixel(n / 2, n / 2).y, 0.6f) << "the gear's hole shows the face";
  // An eighth of the width to the right of the centre lies on the gear's body, outside its hole.
  EXPECT_GT(texture->GetPixel(n / 2 + n / 8, n / 2).y, 0.95f) << "the gear is white";
  EXPECT_EQ(engine::FindUiObject(world(), "SettingsPanel"), nullptr);
  ASSERT_TRUE(engine::TapUiObject(world(), "SettingsButton"));
  // The tap takes effect as frames run, so the panel is looked up after a few of them.
  h.Frame(3);
  EXPECT_NE(engine::FindUiObject(world(), "SettingsPanel"), nullptr);
}

TEST_F(HudSceneTest, CoinsFromTheRunFlyToTheIconAndCount) {
  Open("Fight", 14, 0);
  game::CoinsManager* coins = game::CoinsManager::Instance();
  ASSERT_NE(coins, nullptr);
  // A point in front of the run's camera. Each coin is worth 8 on level 14, so three landings show
  // 24.
  coins->AddCoins({0, 1, 6}, 3);
  Seconds(1.1f);
  EXPECT_EQ(Read("CoinLabel"), "24");
  // Coins from a screen point are for show only, so the label must still read 24 after they land.
  coins->AddCoinsCanvas({360, 300}, 10);
  Seconds(1.1f);
  EXPECT_EQ(Read("CoinLabel"), "24");
}

TEST_F(HudSceneTest, TheWinRewardComesFromTheGamesTable) {
  Open("Fight", 3, 40);
  game::CoinSystem* system = game::CoinSystem::Instance();
  ASSERT_NE(system, nullptr);
  // Checked before index 3 is read; it also shows that the scene was given the full table and not
  // the one-entry fallback.
  ASSERT_EQ(system->coins.size(), 20u);
  system->Reward();
  // Compared with the loaded entry instead of a fixed number, so the rewards can be retuned
  // without touching this test.
  EXPECT_EQ(game::CoinSystem::RewardCoin(), system->coins[3]);
  // Zero pays the reward computed just above, added to the 40 already saved.
  system->SaveReward(0);
  EXPECT_EQ(h.save().GetInt("coin"), 40 + system->coins[3]);
}

TEST_F(HudSceneTest, APraiseShowsOneOfTheDesignersWords) {
  Open("Main", 2);
  game::CanvasController* hud = game::CanvasController::Instance();
  ASSERT_FALSE(hud->_texts.empty());
  // One call may leave the index at 0, so it is repeated up to ten times until the index moves. At
  // 1 the word shown is _texts[0], so the index is one past the current word.
  for (int i = 0; i < 10 && hud->indexAnimation() == 0; ++i) hud->TextAnimation();
  ASSERT_EQ(hud->indexAnimation(), 1);
  EXPECT_EQ(hud->_textImage->sprite, hud->_texts[0]);
}

TEST_F(HudSceneTest, APopSpringsInAndGoesAwayAgain) {
  Open("Fight", 2);
  game::CanvasController* hud = game::CanvasController::Instance();
  engine::Transform& pop = hud->_textImage->transform();
  EXPECT_EQ(pop.localScale(), glm::vec3(0.0f)) << "nothing shows at rest";
  hud->Fatality();
  // The pop is at full size by 0.4 s and gone by 1.0 s, so the checks fall in its hold and after
  // its end.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(pop.localScale().x, 1.0f);
  Seconds(0.6f);
  EXPECT_EQ(pop.localScale(), glm::vec3(0.0f));
  // A second pop after the first has finished shows that the animation can be started again from
  // rest.
  hud->Missed();
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(pop.localScale().x, 1.0f) << "the trigger plays it too";
}

TEST_F(HudSceneTest, ADamageNumberRisesFromTheHitAndGoes) {
  Open("Fight", 2);
  game::CanvasController* hud = game::CanvasController::Instance();
  game::TextFloating* number = game::scenes::AddDamageNumber(*hud, "HitNumber");
  // Lets the new number go through its first frame before it is placed and animated.
  h.Frame();
  const auto* rect = number->gameObject().GetComponent<engine::RectTransform>();
  engine::Camera* camera = engine::Camera::main();
  // Three quarters up the view is a quarter of the height above the centre: 0.25 * 1280 = 320
  // canvas units, the value expected below.
  number->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.75f, 5.0f}));
  number->Animate(12.0f, {1, 0.55f, 0, 1});
  EXPECT_NEAR(rect->anchoredPosition().y, 320.0f, 0.05f);
  EXPECT_EQ(engine::ReadUiText(world(), "HitNumber"), "12");
  Seconds(0.4f);
  // The rise and the scaling happen on the text's own transform, while the parent rectangle stays
  // at the point that was hit.
  const engine::Transform& value = number->_text->transform();
  EXPECT_FLOAT_EQ(value.localScale().x, 1.0f);
  EXPECT_GT(value.localPosition().y, 30.0f) << "it rises";
  EXPECT_NEAR(rect->anchoredPosition().y, 320.0f, 0.05f) << "over the hit, where it started";
  Seconds(0.5f);
  // 0.9 s after the start the text is scaled to nothing, so no number is left on the screen.
  EXPECT_EQ(value.localScale(), glm::vec3(0.0f));
}

TEST_F(HudSceneTest, EachGameplaySceneClosesWithACutOutCoverOverEverything) {
  for (const char* scene : {"Main", "Fight"}) {
    Open(scene, 4);
    game::CutOut* cut = engine::FindFirstObjectByType<game::CutOut>();
    ASSERT_NE(cut, nullptr) << scene;
    // The cover is read as child 0 just below, so there has to be a child.
    ASSERT_GT(cut->transform().childCount(), 0u);
    const auto* cover =
        cut->transform().GetChild(0).gameObject().GetComponent<game::CutoutMaskUI>();
    ASSERT_NE(cover, nullptr) << scene;
    // At rest the cover is off; left on, it would be drawn over the whole scene.
    EXPECT_FALSE(cover->gameObject().activeSelf()) << scene;
    // NotEqual is what leaves the hole clear; with an ordinary masked image the cover would show
    // inside the hole instead.
    EXPECT_EQ(cover->materialForRendering().stencil.comparison, engine::StencilCompare::NotEqual);
  }
}

TEST_F(HudSceneTest, AfterAWinInTheFightTheTransitionLeadsToTheMap) {
  Open("Fight", 4);
  engine::FindFirstObjectByType<game::CutOut>()->DoTransit();
  // Just past the 1.5 s closing, whose completion event is wired to the scene change.
  Seconds(1.6f);
  EXPECT_EQ(h.activeSceneName(), "Progression");
}

TEST_F(HudSceneTest, OnTheMapTheWalletShowsTheBalanceAndTheTransitionOpensTheLaboratory) {
  Open("Progression", 3, 420);
  EXPECT_EQ(Read("WalletLabel"), "420");
  auto* wallet = engine::FindFirstObjectByType<game::CoinData>();
  ASSERT_NE(wallet, nullptr);
  // 120 is the price: 420 - 120 = 300, shown and saved in the same call.
  wallet->SetCoin(120);
  EXPECT_EQ(Read("WalletLabel"), "300");
  EXPECT_EQ(h.save().GetInt("coin"), 300);

  game::CutOut* cut = engine::FindFirstObjectByType<game::CutOut>();
  ASSERT_NE(cut, nullptr);
  cut->DoTransit();
  // 1.4 s and then 1.6 s lie on either side of the 1.5 s closing, so the scene may change only
  // once the cover is complete.
  Seconds(1.4f);
  EXPECT_EQ(h.activeSceneName(), "Progression") << "still closing";
  Seconds(0.2f);
  EXPECT_EQ(h.activeSceneName(), "Main");
}

}  // namespace
