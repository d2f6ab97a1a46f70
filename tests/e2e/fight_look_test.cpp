// What the player sees of the two fighters: at every moment of a duel they face each other,
// and neither turns its face away from the camera.

#include "tests/e2e/fight_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "game/body/body_getter.h"

namespace fight_e2e {
namespace {

// Where the face of the fighter's shown head points, flat on the ground; zero without a head.
glm::vec3 FaceDirection(const game::Character& fighter) {
  for (const game::BodyGetter* part :
       fighter.gameObject().GetComponentsInChildren<game::BodyGetter>()) {
    if (part->GetBodyType() != game::BodyType::HEAD || !part->gameObject().activeInHierarchy())
      continue;
    // The part meshes are modelled looking down their own -z.
    glm::vec3 face = part->transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    face.y = 0.0f;
    return glm::length(face) > 0.0f ? glm::normalize(face) : face;
  }
  return glm::vec3(0.0f);
}

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return glm::normalize(v);
}

class FightLookTest : public FightFixture {
 protected:
  void ExpectFacing(const char* when) {
    const game::Character* sides[2] = {&player(), &enemy()};
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 2; ++i) {
      const game::Character& me = *sides[i];
      const game::Character& other = *sides[1 - i];
      const glm::vec3 face = FaceDirection(me);
      ASSERT_GT(glm::length(face), 0.5f) << me.gameObject().name() << " shows no head " << when;
      const glm::vec3 toOther = Flat(other.transform().position() - me.transform().position());
      EXPECT_GT(glm::dot(face, toOther), 0.7f)
          << me.gameObject().name() << " turns its face away from its opponent " << when;
      const glm::vec3 toCamera = Flat(camera->transform().position() - me.transform().position());
      EXPECT_GT(glm::dot(face, toCamera), -0.3f)
          << me.gameObject().name() << " shows the camera the back of its head " << when;
    }
  }
};

TEST_F(FightLookTest, TheFightersFaceEachOtherFromTheBannerThroughTheBlows) {
  // A mutated head as well as the human one the opponent may keep.
  EnterFight(0, {{MutatedParts::HULK, BodyType::HEAD}, {MutatedParts::BEAR, BodyType::ARMS}});
  ASSERT_TRUE(h.FramesUntil([&] { return Shown("Versus/FightBanner"); }, 300));
  ExpectFacing("under the versus banner");
  WaitForTheDuel();
  ExpectFacing("when the duel opens");
  Press("Controls/Punch", 0.2f);
  ExpectFacing("in the middle of a punch");
}

}  // namespace
}  // namespace fight_e2e
