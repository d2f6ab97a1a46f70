// The laboratory's walkthrough as a first-time player follows it: the drag hint's arrow points
// at the part the walkthrough expects each time it shows, the torso first and then the arms,
// and the hints and the fight button keep clear of the body, the shelf and each other.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "e2e/lab_boxes.h"
#include "e2e/lab_player.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/debugtools/syringe_aim.h"
#include "game/lab/glass_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/poison.h"

namespace lab_e2e {
namespace {

class LabHintTest : public ::testing::Test {
 protected:
  engine::testing::Harness h{{{"level", 0}, {"coin", 0}}};
  LabPlayer player{h};

  // Checks that the named element shows and lies clear of the lab mutant.
  void ExpectClearOfTheBody(const char* name) {
    engine::GameObject* element = engine::FindUiObject(h.world(), name);
    ASSERT_NE(element, nullptr) << name << " does not show";
    EXPECT_FALSE(UiBox(*element).Overlaps(MeshBox(LabPlayer::body().gameObject())))
        << name << " lies over the body";
  }

  // Checks that the drag hint shows and that its arrow points at `part` on the screen.
  void ExpectArrowAt(BodyType part) {
    engine::GameObject* hint = engine::FindUiObject(h.world(), "ClickBody");
    ASSERT_NE(hint, nullptr) << "the drag hint does not show for " << game::ToString(part);
    engine::Transform* arrow = hint->transform().Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    // On the overlay canvas world positions are pixels; the arrow is painted pointing down.
    const glm::vec2 from{arrow->position()};
    const glm::vec3 down = arrow->rotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec2 points = glm::normalize(glm::vec2(down));
    // Following the arrow past its tip, the first body part under the line is the one meant.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    int first = -1;
    for (float past = 40.0f; past < 400.0f && first < 0; past += 8.0f) {
      const engine::Ray ray = camera->ScreenPointToRay(from + points * past);
      for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
               ray.origin, ray.direction, 100.0f, engine::Physics::kAllLayers,
               engine::QueryTriggerInteraction::Collide)) {
        for (BodyType other : game::kBodyTypes)
          if (hit.collider() != nullptr && hit.collider() == game::SyringeTarget(other))
            first = game::Index(other);
        if (first >= 0) break;
      }
    }
    EXPECT_EQ(first, game::Index(part))
        << "the arrow points at another part than " << game::ToString(part);
  }
};

TEST_F(LabHintTest, TheHintsPointAtTheTorsoThenTheArmsThenTheFightButtonAndCoverNothing) {
  player.EnterLaboratory();
  const game::Introduction* intro = game::Introduction::Instance();
  ASSERT_NE(intro, nullptr);
  const MutatedParts first = intro->potionOrder[0];
  const MutatedParts second = intro->potionOrder[1];

  h.Seconds(0.5f);
  player.TapVial(first);
  h.Seconds(0.3f);
  ExpectArrowAt(intro->bodyOrder[0]);

  ASSERT_TRUE(player.WaitForFullSyringe());
  ASSERT_TRUE(player.AimAt(intro->bodyOrder[0]));
  player.LetGo();
  ASSERT_TRUE(player.WaitForShelf());
  h.Seconds(1.5f);
  ExpectClearOfTheBody("Swipe/Text");
  h.Tap({kW * 0.5f, kH * 0.5f});  // the tap that goes on
  h.Seconds(1.0f);
  player.TapVial(second);
  h.Seconds(0.3f);
  ExpectArrowAt(intro->bodyOrder[1]);

  // The second injection opens the way to the fight: the button and the last hint show, and
  // nothing lies over the body, the shelf or the button's word.
  ASSERT_TRUE(player.WaitForFullSyringe());
  ASSERT_TRUE(player.AimAt(intro->bodyOrder[1]));
  player.LetGo();
  ASSERT_TRUE(player.WaitForShelf());
  h.Seconds(1.5f);
  engine::GameObject* fight = engine::FindUiObject(h.world(), "FightButton");
  ASSERT_NE(fight, nullptr) << "the fight button does not show";
  ExpectClearOfTheBody("FightButton");
  ExpectClearOfTheBody("GoFight/Text");
  for (const engine::Ref<game::Poison>& vial : game::GlassManager::Instance()->Glasses())
    if (vial.Get() != nullptr) {
      EXPECT_FALSE(UiBox(*fight).Overlaps(MeshBox(vial->gameObject())))
          << "the fight button covers the vial of " << game::ToString(vial->GetMutation());
    }
  engine::GameObject* arrow = engine::FindUiObject(h.world(), "GoFight/Arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(UiBox(*arrow).Overlaps(UiBox(*engine::FindUiObject(h.world(), "FightButton/Label"))))
      << "the hint's arrow lies on the word FIGHT!";
}

}  // namespace
}  // namespace lab_e2e
