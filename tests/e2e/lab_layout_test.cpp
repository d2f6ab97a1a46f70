// The laboratory laid out on the screens it is played on: a 9:16 phone, a 3:4 tablet and a wide
// desktop window. On each, a player goes through the walkthrough and a later level, and what
// must stay apart does: the fight button and the thighs and the middle vial's undo button, the
// hint's arrow and the word FIGHT!, "TAP TO GO ON" and the chest, the resting syringe and the
// coin counter, the weapon button and the tournament switch.

#include <gtest/gtest.h>

#include <string>

#include "e2e/lab_boxes.h"
#include "e2e/lab_player.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/debugtools/syringe_aim.h"
#include "game/lab/glass_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/poison.h"

namespace lab_e2e {
namespace {

// Where a named interface element covers the screen; empty when it does not show.
Box UiBox(engine::World& world, const char* name) {
  const engine::GameObject* element = engine::FindUiObject(world, name);
  return element != nullptr ? lab_e2e::UiBox(*element) : Box{};
}

// What shows on a body part now: its animal part once mutated, else the human part.
Box PartBox(BodyType part) {
  if (engine::GameObject* shown = LabPlayer::Shown(part)) return MeshBox(*shown);
  engine::GameObject* human =
      LabPlayer::body()._bodyParts[static_cast<size_t>(game::Index(part))].Get();
  return human != nullptr ? MeshBox(*human) : Box{};
}

struct Shape {
  const char* name;
  int width;
  int height;
};

class LabLayoutTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().width, GetParam().height); }
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }

  void ExpectApart(const Box& a, const char* aName, const Box& b, const char* bName) {
    EXPECT_FALSE(a.empty()) << aName << " does not show";
    EXPECT_FALSE(b.empty()) << bName << " does not show";
    EXPECT_FALSE(a.Overlaps(b)) << aName << " lies over " << bName;
  }
  void ExpectOnScreen(const Box& a, const char* name) {
    EXPECT_TRUE(a.Inside(ScreenSize())) << name << " reaches off the screen";
  }
};

TEST_P(LabLayoutTest, TheWalkthroughsWordsAndArrowsKeepClear) {
  engine::testing::Harness h{{{"level", 0}, {"coin", 0}}};
  LabPlayer player{h};
  player.EnterLaboratory();
  const game::Introduction* intro = game::Introduction::Instance();
  ASSERT_NE(intro, nullptr);

  player.Inject(intro->potionOrder[0], intro->bodyOrder[0]);
  ExpectApart(UiBox(h.world(), "Swipe/Text"), "TAP TO GO ON", PartBox(BodyType::BODY), "the chest");
  ExpectOnScreen(UiBox(h.world(), "Swipe/Text"), "TAP TO GO ON");
  h.Tap(ScreenSize() * 0.5f);  // the tap that goes on
  h.Seconds(1.0f);
  player.Inject(intro->potionOrder[1], intro->bodyOrder[1]);

  const Box fight = UiBox(h.world(), "FightButton");
  ExpectApart(UiBox(h.world(), "GoFight/Arrow"), "the hint's arrow",
              UiBox(h.world(), "FightButton/Label"), "the word FIGHT!");
  ExpectApart(UiBox(h.world(), "GoFight/Text"), "READY? FIGHT!",
              MeshBox(LabPlayer::body().gameObject()), "the body");
  ExpectApart(fight, "the fight button", PartBox(BodyType::LEGS), "the thighs");
  ExpectOnScreen(fight, "the fight button");
  ExpectOnScreen(UiBox(h.world(), "GoFight/Text"), "READY? FIGHT!");
}

TEST_P(LabLayoutTest, ALaterLevelsButtonsKeepClearOfTheBodyTheUndoAndTheSyringe) {
  engine::testing::Harness h{{{"level", 5}, {"coin", 0}}};
  // Every potion unlocked, so the vial in the middle of the shelf can be taken.
  for (int n = 0; n < game::kMutatedPartsCount; ++n)
    engine::Store().SetInt("UNLOCK" + std::to_string(n), 1);
  LabPlayer player{h};
  player.EnterLaboratory();

  // At rest, the syringe stands clear of the counters and buttons.
  game::InjectionDetector* tip = game::SyringeTip();
  ASSERT_NE(tip, nullptr);
  const Box syringe = MeshBox(tip->gameObject());
  ExpectApart(syringe, "the resting syringe", UiBox(h.world(), "Coins"), "the coin counter");
  ExpectApart(syringe, "the resting syringe", UiBox(h.world(), "WeaponButton"),
              "the weapon button");
  ExpectApart(syringe, "the resting syringe", UiBox(h.world(), "TourSwitch"),
              "the tournament switch");
  ExpectApart(UiBox(h.world(), "WeaponButton"), "the weapon button",
              MeshBox(LabPlayer::body().gameObject()), "the body");
  ExpectApart(UiBox(h.world(), "Stats"), "the star panel", UiBox(h.world(), "TourSwitch"),
              "the tournament switch");

  // The vial in the middle of the shelf goes into the legs; its undo button then shows.
  game::Poison* middle = nullptr;
  float nearest = 1e9f;
  for (const engine::Ref<game::Poison>& vial : game::GlassManager::Instance()->Glasses()) {
    if (vial.Get() == nullptr) continue;
    const float off =
        std::abs(LabPlayer::OnScreen(vial->transform().position()).x - ScreenSize().x * 0.5f);
    if (off < nearest) {
      nearest = off;
      middle = vial.Get();
    }
  }
  ASSERT_NE(middle, nullptr);
  player.Inject(middle->GetMutation(), BodyType::LEGS);
  engine::GameObject* undo = middle->_undoButton.Get();
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->activeInHierarchy()) << "the undo button shows";

  const Box fight = UiBox(h.world(), "FightButton");
  ExpectApart(fight, "the fight button", PartBox(BodyType::LEGS), "the thighs");
  ExpectApart(fight, "the fight button", MeshBox(*undo), "the middle vial's undo");
  ExpectApart(fight, "the fight button", MeshBox(middle->gameObject()), "the middle vial");
  ExpectOnScreen(fight, "the fight button");
  ExpectOnScreen(UiBox(h.world(), "WeaponButton"), "the weapon button");
  ExpectOnScreen(UiBox(h.world(), "Coins"), "the coin counter");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LabLayoutTest,
                         ::testing::Values(Shape{"Phone9x16", 1080, 1920},
                                           Shape{"Tablet3x4", 1536, 2048},
                                           Shape{"WideWindow", 1600, 900}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                           return std::string(shape.param.name);
                         });

}  // namespace
}  // namespace lab_e2e
