// The laboratory's interface as the player meets it: the shelf, the star panel's start look,
// the fight and weapon buttons bound to the panel, and the laboratory input given its parts.

#include "game/scenes/lab_ui_build.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/backend/sprite_textures.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/frame/saved_values.h"
#include "game/scenes/scenes.h"
#include "tests/game/lab/lab_fixture.h"

namespace {

using game::StatusType;

// Test fixture that builds the laboratory around a bare input, player and transition. The callback
// captures this and fills the members below, so it must run from Open() in the constructor body:
// lab is the first member, and if its own constructor ran the callback, the default initializers
// that follow would set the pointers back to null and fights to 0.
class Laboratory {
 public:
  explicit Laboratory(int level, int coins = 0)
      : lab(level, coins, [this] {
          engine::World& w = lab.h.world();
          input = w.CreateObject("LabInput")->AddComponent<game::InputManager>();
          player = w.CreateObject("Player")->AddComponent<game::Player>();
          transition = game::scenes::AddTransition();
          // Each completed transition counts as one fight entered, which lets a test tell a single
          // launch from a double one.
          transition->onComplete.AddListener([this] { ++fights; });
          // The player only points at the record held by this fixture, so a test can reach the
          // same body data through l.record.
          player->_body = &record;
          ui = game::scenes::BuildLabUi({player, input, transition});
        }) {
    lab.Open();
  }

  // Counts the requests that match in both kind and placement; each comparison adds 0 or 1.
  [[nodiscard]] int Requests(engine::AdRequest::Kind kind, const std::string& placement) {
    int n = 0;
    for (const auto& r : lab.ads().requests()) n += r.kind == kind && r.placement == placement;
    return n;
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The three frames
  // afterwards give the interface time to react before the caller checks anything.
  void Tap(const char* name) {
    ASSERT_TRUE(engine::TapUiObject(lab.h.world(), name)) << name;
    lab.h.Frame(3);
  }

  lab_test::LabScene lab;
  game::BodyData record;
  game::InputManager* input = nullptr;
  game::Player* player = nullptr;
  game::CutOut* transition = nullptr;
  game::scenes::LabUi ui;
  int fights = 0;
};

TEST(LabUiBuildTest, TheShelfHoldsTheTwentyFourPotionsWithTheTutorialsTwoFirst) {
  Laboratory l(0);
  // Fatal on a mismatch, because the next lines index the first two glasses.
  ASSERT_EQ(l.ui.shelf->Glasses().size(), 24u);
  EXPECT_EQ(l.ui.shelf->Glasses()[0]->GetMutation(), game::MutatedParts::IRONMAN);
  EXPECT_EQ(l.ui.shelf->Glasses()[1]->GetMutation(), game::MutatedParts::HULK);
  EXPECT_GE(l.ui.shelf->poisonCoins.size(), 21u);
  EXPECT_EQ(l.ui.shelf->button.Get(), l.ui.fight);
}

TEST(LabUiBuildTest, EveryStarRowStartsAtHalfAStarWithNoPrediction) {
  Laboratory l(5);
  const game::StatusSystem& s = *l.ui.status;
  // The three rows of actual values: only the first image of each is on, and it wears the half
  // star.
  for (const game::StarRow* row : {&s._armStrength, &s._legStrength, &s._health}) {
    ASSERT_EQ(row->size(), static_cast<size_t>(game::scenes::kStarPlaces));
    for (size_t i = 0; i < row->size(); ++i) {
      EXPECT_EQ((*row)[i]->enabled(), i == 0);
      if (i == 0) {
        EXPECT_EQ((*row)[i]->sprite, s.halfStar);
      }
    }
  }
  // The green and red rows carry the prediction, so at the start every image in them must be off.
  for (const game::StarRow* row : {&s._GreenarmStrength, &s._GreenlegStrength, &s._Greenhealth,
                                   &s._RedarmStrength, &s._RedlegStrength, &s._Redealth}) {
    // Checked before the loop, since an empty row would otherwise pass without a single image
    // being looked at.
    ASSERT_EQ(row->size(), static_cast<size_t>(game::scenes::kStarPlaces));
    for (const auto& image : *row) EXPECT_FALSE(image->enabled());
  }
}

TEST(LabUiBuildTest, TheLaboratoryInputGetsTheCarouselTheButtonsAndTheSwipeHint) {
  Laboratory l(5);
  EXPECT_EQ(l.input->_scroller.Get(), l.ui.scroll);
  EXPECT_EQ(l.input->_button.Get(), l.ui.fight);
  EXPECT_EQ(l.input->_weapon.Get(), l.ui.weapon);
  // The input and the hints must share one swipe object; two equal-looking copies would fail here.
  EXPECT_EQ(l.input->swipe.Get(), l.ui.hints->swipe.Get());
  EXPECT_EQ(l.ui.status->_player.Get(), l.player);
  EXPECT_EQ(l.ui.status->_CutOut.Get(), l.transition);
}

TEST(LabUiBuildTest, TheFightButtonTakesATouchOnlyInItsActiveLookAndThenLeadsIntoTheFight) {
  Laboratory l(5);
  // Tap also demands that the button is found and tapped, so the zero below means that the tap led
  // nowhere, not that it missed.
  l.Tap("FightButton");
  // Waits as long as the successful case further down, so a fight that was merely slow to start
  // would still be caught.
  l.lab.h.Seconds(2.5f);
  EXPECT_EQ(l.fights, 0) << "inactive until two parts are mutated";
  l.ui.shelf->ShowButton();
  l.Tap("FightButton");
  // The second tap lands while the first one's transition is still to finish; it must not start
  // another, so the count ends at 1 and not 2.
  l.Tap("FightButton");
  l.lab.h.Seconds(2.5f);
  EXPECT_EQ(l.fights, 1);
}

TEST(LabUiBuildTest, TheWeaponButtonAsksForItsVideoAndGreysOut) {
  Laboratory l(5);
  l.Tap("WeaponButton");
  EXPECT_EQ(l.Requests(engine::AdRequest::Kind::ShowRewarded, "RechargeRewardedVideo"), 1);
  // The test delivers no video result itself; the grant and the grey colour are expected by the
  // end of Tap's three frames.
  EXPECT_TRUE(l.ui.status->WeaponGranted());
  EXPECT_EQ(l.ui.status->weaponButton->color, l.ui.status->clickedWeaponButton);
}

TEST(LabUiBuildTest, TheTutorialOpensOnTheFirstPotionWithItsHint) {
  // Level 0 is the tutorial. At its start neither the star hint nor the two buttons may show, only
  // the hint for the first potion.
  Laboratory l(0);
  EXPECT_EQ(l.ui.scroll->selectedIndex(), 0);
  EXPECT_TRUE(l.ui.hints->clickPotion->activeSelf());
  EXPECT_FALSE(l.ui.hints->stats->activeSelf());
  EXPECT_FALSE(l.ui.weapon->gameObject().activeSelf());
  EXPECT_FALSE(l.ui.fight->gameObject().activeSelf());
  EXPECT_EQ(l.lab.Saved(game::saved::UnlockKey(7)), 1);
  EXPECT_EQ(l.lab.Saved(game::saved::UnlockKey(8)), 1);
}

}  // namespace

namespace {

// A word that reads over the bright sky: bold, on a dark outline.
void ExpectBoldOutlined(const engine::Text& text, const std::string& word) {
  // The markup is part of the stored string, so "LEGS" has to be held as "<b>LEGS</b>".
  EXPECT_EQ(text.text, "<b>" + word + "</b>");
  EXPECT_GT(text.outlineWidth, 0.0f) << word;
  // The sum of red, green and blue stays under 0.6, an average below 0.2 per channel; alpha is not
  // looked at.
  EXPECT_LT(text.outlineColor.x + text.outlineColor.y + text.outlineColor.z, 0.6f) << word;
}

// The painted picture behind `image`, or null.
std::shared_ptr<engine::Texture> Picture(engine::World& w, const engine::Image& image) {
  // The image knows its picture only by the sprite's texture name, so the pixels are looked up in
  // the world's SpriteTextures service.
  if (image.sprite == nullptr) return nullptr;
  return w.Service<engine::SpriteTextures>().Find(image.sprite->textureName);
}

// Gives null for a missing child, so a test can assert on it or, as with the hints' arrows, treat
// absence as a valid answer.
engine::GameObject* ChildOf(engine::GameObject& parent, const std::string& name) {
  engine::Transform* child = parent.transform().Find(name);
  return child != nullptr ? &child->gameObject() : nullptr;
}

}  // namespace

TEST(LabUiBuildTest, TheFightButtonsLooksArePillsPaintedAtTheirSizeUnderABoldOutlinedWord) {
  Laboratory l(5);
  engine::World& w = l.lab.h.world();
  for (const char* look : {"FightOn", "FightOff"}) {
    SCOPED_TRACE(look);
    const engine::SpriteRef sprite = game::scenes::LabSprite(look);
    ASSERT_NE(sprite, nullptr);
    const auto texture = w.Service<engine::SpriteTextures>().Find(sprite->textureName);
    ASSERT_NE(texture, nullptr);
    // The exact size is fixed here because the pixel positions below depend on it: column 170 is
    // the middle of 340, and row 4 lies just inside the bottom edge.
    EXPECT_EQ(texture->width(), 340);
    EXPECT_EQ(texture->height(), 110);
    EXPECT_EQ(texture->GetPixel(2, 2).w, 0.0f) << "rounded";
    EXPECT_GT(texture->GetPixel(170, 4).x, 0.95f) << "a white rim";
  }
  engine::GameObject* label = engine::FindUiObject(w, "FightButton/Label");
  ASSERT_NE(label, nullptr);
  ExpectBoldOutlined(*label->GetComponent<engine::Text>(), "FIGHT!");
}

TEST(LabUiBuildTest, TheVialsPlatesShowCrispPaintedFacesAndKeepTheirTagsAndColliders) {
  Laboratory l(5);
  engine::World& w = l.lab.h.world();
  // Index 2 is the first vial after the tutorial's two.
  game::Poison& vial = *l.ui.shelf->Glasses()[2].Get();
  struct Case {
    engine::GameObject* plate;
    const char* tag;
    glm::vec3 collider;
    const char* word;  // empty: the price, set by the vial
  };
  for (const Case& c : {Case{vial.getButton.Get(), "RVwatch", {5.2f, 2.3f, 0.6f}, "WATCH"},
                        Case{vial.getPurchase.Get(), "Buy", {5.2f, 2.3f, 0.6f}, ""},
                        Case{vial._undoButton.Get(), "Undo", {0.5f, 0.36f, 0.3f}, "UNDO"}}) {
    ASSERT_NE(c.plate, nullptr);
    SCOPED_TRACE(c.tag);
    EXPECT_TRUE(c.plate->CompareTag(c.tag));
    auto* collider = c.plate->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // Compared exactly, so repainting a plate may not change the area that can be touched.
    EXPECT_EQ(collider->size, c.collider);
    engine::GameObject* face = ChildOf(*c.plate, "Label");
    ASSERT_NE(face, nullptr);
    auto* image = face->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // The face is decoration over the plate's collider and must not catch interface raycasts
    // itself.
    EXPECT_FALSE(image->raycastTarget);
    const auto texture = Picture(w, *image);
    ASSERT_NE(texture, nullptr);
    EXPECT_GE(texture->width(), 256) << "sharp where the camera shows it";
    EXPECT_EQ(texture->GetPixel(1, 1).w, 0.0f) << "rounded";
    engine::GameObject* word = ChildOf(*face, "Text");
    ASSERT_NE(word, nullptr);
    auto* text = word->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    if (*c.word != '\0') {
      ExpectBoldOutlined(*text, c.word);
    } else {
      // Compares the text objects, not their content: the vial must write its price into the very
      // text that lies on the face.
      EXPECT_EQ(text, vial._moneyText.Get()) << "the price is written on the face";
      EXPECT_GT(text->outlineWidth, 0.0f);
    }
  }
}

namespace {

// Walks the horizontal middle row of `texture` from its centre leftwards and tells whether the
// picture's edge is a dark outline: the last opaque pixels before the clear ones are dark.
bool EdgeIsDark(const engine::Texture& texture, int row) {
  // Starts at the centre and moves left while the next pixel's alpha is above 0.9, so half-clear
  // smoothing pixels are never taken for the edge. The row is the caller's choice and need not be
  // the middle one.
  int x = texture.width() / 2;
  while (x > 0 && texture.GetPixel(x - 1, row).w > 0.9f) --x;
  const glm::vec4 edge = texture.GetPixel(x, row);
  // x > 0 demands that the shape ends inside the picture; one that is opaque up to column 0 fails
  // whatever its colour. Dark means a channel sum below 0.9, so a white rim with a sum of 3 fails.
  return x > 0 && edge.x + edge.y + edge.z < 0.9f;
}

}  // namespace

TEST(LabUiBuildTest, TheStarRowsWearTheirOwnTranslucentRoundedPlatesUnderBoldOutlinedLabels) {
  Laboratory l(5);
  engine::World& w = l.lab.h.world();
  engine::GameObject* panel = engine::FindUiObject(w, "Stats");
  ASSERT_NE(panel, nullptr);
  // The background belongs to the rows, so hiding a row hides its plate as well.
  EXPECT_EQ(panel->GetComponent<engine::Image>(), nullptr)
      << "a hidden row leaves no empty box behind";
  // Starts far above any real position so that the first row passes; after that each row must lie
  // strictly lower than the one before it.
  float above = 1e9f;
  // From the top down: health first, so the level that shows only health shows it on top.
  for (auto [name, word] : {std::pair{"HealthRow", "HEALTH"}, std::pair{"ArmRow", "ARMS"},
                            std::pair{"LegRow", "LEGS"}}) {
    SCOPED_TRACE(name);
    engine::GameObject* row = ChildOf(*panel, name);
    ASSERT_NE(row, nullptr);
    const float y = row->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    EXPECT_LT(y, above);
    above = y;
    auto* plate = row->GetComponent<engine::Image>();
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->raycastTarget);
    const auto texture = Picture(w, *plate);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(1, 1).w, 0.0f) << "rounded";
    // The centre's alpha is bounded on both sides: the plate must be visible behind the stars yet
    // not opaque.
    const float middle = texture->GetPixel(texture->width() / 2, texture->height() / 2).w;
    EXPECT_GT(middle, 0.3f);
    EXPECT_LT(middle, 0.9f) << "the sky shows through";
    engine::GameObject* label = ChildOf(*row, "Label");
    ASSERT_NE(label, nullptr);
    ExpectBoldOutlined(*label->GetComponent<engine::Text>(), word);
  }
  EXPECT_GT(ChildOf(*panel, "HealthRow")->GetComponent<engine::RectTransform>()->anchoredPosition().y,
            0.0f)
      << "the top row sits in the panel's upper half";
}

TEST(LabUiBuildTest, StarsAreSmoothAndOutlinedInTheirColours) {
  Laboratory l(5);
  engine::World& w = l.lab.h.world();
  struct Case {
    const char* sprite;
    glm::vec4 colour;
  };
  for (const Case& c : {Case{"StarFull", {1.0f, 0.82f, 0.18f, 1.0f}},
                        Case{"StarGreen", {0.3f, 0.95f, 0.4f, 1.0f}},
                        Case{"StarRed", {1.0f, 0.3f, 0.3f, 1.0f}}}) {
    SCOPED_TRACE(c.sprite);
    const engine::SpriteRef sprite = game::scenes::LabSprite(c.sprite);
    ASSERT_NE(sprite, nullptr);
    const auto texture = w.Service<engine::SpriteTextures>().Find(sprite->textureName);
    ASSERT_NE(texture, nullptr);
    const int n = texture->width();
    const glm::vec4 centre = texture->GetPixel(n / 2, n / 2);
    EXPECT_GT(centre.w, 0.99f);
    // Distance in RGB with room for shading. For the yellow star, (1, 0.9, 0.3) is about 0.14 away
    // and passes, while white is about 0.84 away and fails.
    EXPECT_LT(glm::length(glm::vec3(centre) - glm::vec3(c.colour)), 0.3f);
    EXPECT_TRUE(EdgeIsDark(*texture, n / 2)) << "an outline parts the star from the sky";
    // A hard-cut star would have only alphas of 0 and 1 along this row; one value strictly between
    // 0.05 and 0.95 proves that the edge is blended.
    bool partial = false;
    for (int x = 0; x < n && !partial; ++x) {
      const float a = texture->GetPixel(x, n / 2).w;
      partial = a > 0.05f && a < 0.95f;
    }
    EXPECT_TRUE(partial) << "edges are smoothed";
  }
}

TEST(LabUiBuildTest, TheHintsAreBoldOutlinedWordsAndTheirArrowsCrispOutlinedPictures) {
  Laboratory l(5);
  engine::World& w = l.lab.h.world();
  const game::Introduction& h = *l.ui.hints;
  struct Case {
    engine::GameObject* hint;
    const char* word;
    bool arrow;
  };
  // Only the swipe hint goes without an arrow, as it points at no particular object.
  for (const Case& c : {Case{h.clickPotion.Get(), "TAP THE POTION", true},
                        Case{h.clickBody.Get(), "DRAG IT ONTO THE GLOWING PART", true},
                        Case{h.swipe.Get(), "TAP TO GO ON", false},
                        Case{h.clickPotionAgain.Get(), "TAKE ANOTHER POTION", true},
                        Case{h.clickWeapon.Get(), "GET A WEAPON!", true},
                        Case{h.goFight.Get(), "READY? FIGHT!", true}}) {
    ASSERT_NE(c.hint, nullptr);
    SCOPED_TRACE(c.word);
    engine::GameObject* text = ChildOf(*c.hint, "Text");
    ASSERT_NE(text, nullptr);
    ExpectBoldOutlined(*text->GetComponent<engine::Text>(), c.word);
    engine::GameObject* arrow = ChildOf(*c.hint, "Arrow");
    // Compares presence with the expectation, so an arrow that turns up on the swipe hint fails
    // just like a missing one elsewhere.
    ASSERT_EQ(arrow != nullptr, c.arrow);
    if (arrow == nullptr) continue;
    const auto texture = Picture(w, *arrow->GetComponent<engine::Image>());
    ASSERT_NE(texture, nullptr);
    const glm::vec2 shown = arrow->GetComponent<engine::RectTransform>()->sizeDelta();
    // A picture narrower than its rectangle would be stretched and blurred on screen.
    EXPECT_GE(static_cast<float>(texture->width()), shown.x) << "painted at least at its size";
    // Pixel rows count from the bottom, so three quarters up crosses the shaft and one quarter up
    // the head: the painted arrow points down. With a height of 100 these are rows 75 and 25.
    EXPECT_TRUE(EdgeIsDark(*texture, texture->height() * 3 / 4)) << "the shaft is outlined";
    EXPECT_TRUE(EdgeIsDark(*texture, texture->height() / 4)) << "the head is outlined";
  }
}
