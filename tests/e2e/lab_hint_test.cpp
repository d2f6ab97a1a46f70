// The laboratory's walkthrough as a first-time player follows it: the drag hint's arrow points
// at the part the walkthrough expects each time it shows, the torso first and then the arms.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "e2e/lab_player.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_query.h"
#include "game/debugtools/syringe_aim.h"
#include "game/lab/introduction.h"

namespace lab_e2e {
namespace {

class LabHintTest : public ::testing::Test {
 protected:
  engine::testing::Harness h{{{"level", 0}, {"coin", 0}}};
  LabPlayer player{h};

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

TEST_F(LabHintTest, TheDragHintsArrowPointsAtTheTorsoAndThenAtTheArms) {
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
  h.Tap({kW * 0.5f, kH * 0.5f});  // the tap that goes on
  h.Seconds(1.0f);
  player.TapVial(second);
  h.Seconds(0.3f);
  ExpectArrowAt(intro->bodyOrder[1]);
}

}  // namespace
}  // namespace lab_e2e
