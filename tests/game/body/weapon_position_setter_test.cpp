/*
 * Checks how the placer seats the weapon root and pops single models in and out. PositionSet moves
 * the root under the placer's parent with a neutral local pose and then shows the model of the
 * given type, if there is one. Models and mount poses are paired by row in _weaponPos. ShowWeapon
 * takes the row itself, while HideWeapon takes a type value, which is one higher than its row.
 */
#include "game/body/weapon_position_setter.h"

#include <gtest/gtest.h>

#include "body_fixture.h"

namespace body_test {
namespace {

using game::WeaponType;

// A seat for the weapon (the placer's parent), the weapon root with three models, and their
// mount poses.
class PlacerTest : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    seat = world().CreateObject("Seat");
    seat->transform().SetPosition({1, 2, 3});
    placer = world()
                 .CreateObject("Placer", &seat->transform())
                 ->AddComponent<game::WeaponPositionSetter>();
    root = world().CreateObject("Weapons");
    root->transform().SetPosition({-4, 0, 0});
    placer->weapon = root;
    for (int row = 0; row < 3; ++row) {
      GameObject* model = world().CreateObject("Model" + std::to_string(row), &root->transform());
      // Models start switched off, because one that already shows would not be popped in.
      model->SetActive(false);
      GameObject* mount = world().CreateObject("Mount", &placer->transform());
      // Each row gets its own offset and turn, such as 0.2 and 30 degrees for row 1, so using the
      // wrong mount would show.
      mount->transform().SetLocalPosition({0.1f * static_cast<float>(row + 1), 0.0f, 0.0f});
      mount->transform().SetLocalEulerAngles({0, 30.0f * static_cast<float>(row), 0});
      placer->_weaponPos.push_back({model, mount});
      models.push_back(model);
    }
  }
  GameObject* seat = nullptr;
  game::WeaponPositionSetter* placer = nullptr;
  GameObject* root = nullptr;
  std::vector<GameObject*> models;
};

TEST_F(PlacerTest, PlacingNoWeaponSeatsTheRootAndShowsNothing) {
  // Turned first, so that the identity rotation below proves a reset.
  root->transform().SetLocalEulerAngles({0, 45, 0});
  placer->PositionSet(WeaponType::NONE);
  EXPECT_EQ(root->transform().parent(), &seat->transform());
  EXPECT_EQ(root->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(root->transform().localRotation(), glm::quat(1, 0, 0, 0));
  for (GameObject* m : models) EXPECT_FALSE(m->activeSelf());
}

TEST_F(PlacerTest, PlacingAWeaponPopsItsModelInAtItsMountPose) {
  placer->PositionSet(WeaponType::SPEAR);
  GameObject* spear = models[1];
  EXPECT_TRUE(spear->activeSelf());
  EXPECT_FALSE(models[0]->activeSelf());
  // Before any frame has run the model is already at its mount and at 0.3 of its size; the tween
  // then grows it to 1.
  EXPECT_EQ(spear->transform().localScale(), glm::vec3(0.3f));
  EXPECT_EQ(spear->transform().localPosition(), glm::vec3(0.2f, 0.0f, 0.0f));
  h.Frame(6);
  EXPECT_GT(spear->transform().localScale().x, 0.3f);
  h.Seconds(0.4f);
  EXPECT_EQ(spear->transform().localScale(), glm::vec3(1.0f));
  const engine::Transform& mount = placer->_weaponPos[1].position->transform();
  EXPECT_EQ(spear->transform().localPosition(), mount.localPosition());
  EXPECT_EQ(spear->transform().localRotation(), mount.localRotation());
}

TEST_F(PlacerTest, AModelThatAlreadyShowsIsNotPoppedAgain) {
  models[2]->SetActive(true);
  models[2]->transform().SetLocalScale(glm::vec3(0.8f));
  placer->ShowWeapon(2);
  h.Seconds(0.5f);
  // A new pop would have started at 0.3 and ended at 1, so 0.8 proves that no tween ran.
  EXPECT_EQ(models[2]->transform().localScale(), glm::vec3(0.8f));
}

TEST_F(PlacerTest, HidingShrinksTheRowBeforeTheTypeValueAndOnlyWhileTheRootShows) {
  struct Case {
    int index;
    int row;
  };
  // Type value 3 hides row 2 and 1 hides row 0; 0 has no row before it and also lands on row 0.
  // That row is used twice, so each pass first switches its model on at full size.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}}) {
    models[static_cast<size_t>(c.row)]->SetActive(true);
    models[static_cast<size_t>(c.row)]->transform().SetLocalScale(glm::vec3(1.0f));
    placer->HideWeapon(c.index);
    h.Seconds(0.1f);
    EXPECT_LT(models[static_cast<size_t>(c.row)]->transform().localScale().x, 1.0f) << c.index;
    h.Seconds(0.15f);
    EXPECT_FALSE(models[static_cast<size_t>(c.row)]->activeSelf()) << c.index;
  }

  models[0]->SetActive(true);
  models[0]->transform().SetLocalScale(glm::vec3(1.0f));
  root->SetActive(false);
  placer->HideWeapon(1);
  h.Seconds(0.3f);
  // activeSelf is the model's own flag, which the hidden root does not change, so it stays true
  // unless HideWeapon acts.
  EXPECT_TRUE(models[0]->activeSelf());
  EXPECT_EQ(models[0]->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(PlacerTest, RowsPastTheLastWeaponChangeNothing) {
  // All models are on at full size, so a hide that reached any row would show.
  for (GameObject* m : models) m->SetActive(true);
  placer->ShowWeapon(3);
  placer->ShowWeapon(-1);
  // Stands for row 3, one past the last of the three rows.
  placer->HideWeapon(4);
  placer->PositionSet(static_cast<WeaponType>(9));
  h.Seconds(0.5f);
  for (GameObject* m : models) {
    EXPECT_TRUE(m->activeSelf());
    EXPECT_EQ(m->transform().localScale(), glm::vec3(1.0f));
  }
}

}  // namespace
}  // namespace body_test
