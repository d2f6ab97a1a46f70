/*
 * Covers two components that act a second after being enabled: one places a copy of a prefab on
 * the display over a world point, the other flies an element to a destination and then removes it.
 * The fixture supplies a camera, a display and an inactive marker that serves as the prefab. Both
 * components are configured on inactive objects, because enabling starts their delay.
 */
#include "game/presentation/canvas_world_position.h"

#include <gtest/gtest.h>

#include "game/presentation/canvas_destination_animation.h"
#include "presentation_fixture.h"

namespace {

class WorldAnchoredTest : public presentation_test::Fixture {
 protected:
  WorldAnchoredTest() {
    camera = AddCamera();
    hud = AddHud();
    prefab = game::scenes::AddElement(hud->gameObject(), "Marker", {0.5f, 0.5f}, {40, 40});
    // Switched off so that the template itself is not seen; Markers also leaves it out by address.
    prefab->SetActive(false);
  }
  // Live copies of the marker under the display.
  [[nodiscard]] std::vector<engine::GameObject*> Markers() const {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < hud->transform().childCount(); ++i) {
      engine::GameObject& o = hud->transform().GetChild(i).gameObject();
      // Copies carry the template's name. Those already marked for destruction are skipped, though
      // they may still hang under the display.
      if (o.name() == "Marker" && &o != prefab && !o.destroyPending()) out.push_back(&o);
    }
    return out;
  }
  game::CanvasWorldPosition* Spawner(const glm::vec3& at) {
    engine::GameObject* o = world().CreateObject("Spawner");
    o->transform().SetPosition(at);
    // Inactive while the component is added, so that _prefab is set before enabling starts the one
    // second delay.
    o->SetActive(false);
    auto* spawner = o->AddComponent<game::CanvasWorldPosition>();
    spawner->_prefab = prefab;
    o->SetActive(true);
    return spawner;
  }

  engine::Camera* camera = nullptr;
  game::CanvasController* hud = nullptr;
  engine::GameObject* prefab = nullptr;
};

TEST_F(WorldAnchoredTest, OneSecondAfterEnablingAMarkerAppearsOverThePoint) {
  Spawner(camera->ViewportToWorldPoint({0.75f, 0.25f, 8.0f}));
  Seconds(0.9f);
  EXPECT_TRUE(Markers().empty());
  Seconds(0.2f);
  const auto markers = Markers();
  ASSERT_EQ(markers.size(), 1u);
  const glm::vec2 at = markers[0]->GetComponent<engine::RectTransform>()->anchoredPosition();
  // The point lies a quarter of the view right of and below the centre. On a 720 by 1280 canvas
  // that is 0.25 * 720 = 180 and -0.25 * 1280 = -320.
  EXPECT_NEAR(at.x, 180.0f, 0.05f);
  EXPECT_NEAR(at.y, -320.0f, 0.05f);
  // Two more seconds show that the delay fires once and does not repeat.
  Seconds(2.0f);
  EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(WorldAnchoredTest, ASpawnerDestroyedBeforeTheSecondMakesNothing) {
  game::CanvasWorldPosition* spawner = Spawner({0, 0, 5});
  Seconds(0.5f);
  // Halfway through the delay; the pending call must die with its object.
  world().Destroy(&spawner->gameObject());
  Seconds(1.0f);
  EXPECT_TRUE(Markers().empty());
}

TEST_F(WorldAnchoredTest, CreateCanBeCalledDirectlyAndNeedsAPrefabAndADisplay) {
  game::CanvasWorldPosition* spawner = Spawner({0, 0, 5});
  EXPECT_NE(spawner->Create(), nullptr);
  spawner->_prefab = nullptr;
  EXPECT_EQ(spawner->Create(), nullptr);
  // The call without a prefab returned null and left no copy behind, so only the first marker
  // counts.
  EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(WorldAnchoredTest, ADestinationFlightWaitsASecondFliesAndEndsItsElement) {
  engine::GameObject* goal =
      game::scenes::AddElement(hud->gameObject(), "Goal", {1, 1}, {50, 50}, {-40, -40});
  engine::GameObject* coin =
      game::scenes::AddElement(hud->gameObject(), "Coin", {0.5f, 0.5f}, {40, 40});
  coin->SetActive(false);
  auto* flight = coin->AddComponent<game::CanvasDestinationAnimation>();
  flight->_destination = goal->GetComponent<engine::RectTransform>();
  flight->duration = 0.5f;
  // Linear easing gives steady progress, which keeps the coin clearly between the two ends at
  // mid-flight.
  flight->ease = engine::Ease::Linear;
  coin->SetActive(true);
  const glm::vec3 start = coin->transform().position();
  Seconds(0.9f);
  EXPECT_EQ(coin->transform().position(), start);
  // Moved during the wait, at 0.9 s: the goal's place is read when the flight begins, not when the
  // element is enabled.
  goal->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-100, -100});
  const glm::vec3 destination = goal->transform().position();
  // Unlike the raw pointer, a Ref turns false once its object is destroyed, so it can still be
  // asked at the end.
  engine::Ref<engine::GameObject> alive(coin);
  // Now at 1.25 s, which is 0.25 s into a flight of 0.5 s, about halfway.
  Seconds(0.35f);
  ASSERT_TRUE(alive);
  // Under way to where the goal stood when the flight began.
  const glm::vec3 now = coin->transform().position();
  EXPECT_GT(now.x, start.x);
  EXPECT_LT(now.x, destination.x);
  EXPECT_GT(now.y, start.y);
  EXPECT_LT(now.y, destination.y);
  // Reaches 1.65 s, past the arrival at 1.5 s.
  Seconds(0.4f);
  EXPECT_FALSE(alive) << "the element ends once it arrives";
}

}  // namespace
