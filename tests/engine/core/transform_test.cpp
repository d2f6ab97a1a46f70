/*
 * Checks the changed mark, which travels from a moved transform up through its parents. The tests
 * build a Chain, clear its marks so that only the change under test can set them, make the change
 * and read the marks along the chain.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::GameObject;
using engine::Transform;

// A chain root > middle > leaf with a bystander beside the middle, all marks cleared.
struct Chain {
  // The order of these members matters: the world must exist before the objects it creates, and
  // each parent before its children.
  engine::World world;
  GameObject* root = world.CreateObject("root");
  GameObject* middle = world.CreateObject("middle", &root->transform());
  GameObject* leaf = world.CreateObject("leaf", &middle->transform());
  GameObject* bystander = world.CreateObject("bystander", &root->transform());

  void ClearAll() {
    for (GameObject* o : {root, middle, leaf, bystander}) o->transform().ClearChanged();
  }
};

struct MarkCase {
  const char* what;
  std::function<void(Transform&)> change;
};

// Every way of changing a transform's pose marks it and its ancestors, and nothing beside.
TEST(TransformChangeTest, EveryPoseChangeMarksTheLeafAndItsAncestors) {
  const MarkCase cases[] = {
      {"local position",
       [](Transform& t) {
         t.SetLocalPosition({1, 2, 3});
       }},
      {"local rotation",
       [](Transform& t) {
         // A quaternion with no real part is a half turn, so the rotation really differs from an
         // unturned one.
         t.SetLocalRotation({0, 0, 1, 0});
       }},
      {"local scale",
       [](Transform& t) {
         t.SetLocalScale({2, 2, 2});
       }},
      {"local euler angles",
       [](Transform& t) {
         t.SetLocalEulerAngles({0, 90, 0});
       }},
      {"world position",
       [](Transform& t) {
         t.SetPosition({5, 0, 0});
       }},
      {"world rotation",
       [](Transform& t) {
         t.SetRotation({0, 1, 0, 0});
       }},
      {"translate",
       [](Transform& t) {
         t.Translate({0, 1, 0});
       }},
      {"rotate",
       [](Transform& t) {
         t.Rotate({0, 0, 45});
       }},
      {"look at",
       [](Transform& t) {
         t.LookAt({3, 4, 5});
       }},
  };
  for (const MarkCase& c : cases) {
    // A new chain for each case keeps the pose and marks of one change from hiding a failure in
    // the next.
    Chain chain;
    chain.ClearAll();
    c.change(chain.leaf->transform());
    EXPECT_TRUE(chain.leaf->transform().changed()) << c.what;
    EXPECT_TRUE(chain.middle->transform().changed()) << c.what;
    EXPECT_TRUE(chain.root->transform().changed()) << c.what;
    EXPECT_FALSE(chain.bystander->transform().changed()) << c.what;
  }
}

// Moving an object to another parent marks the new parent's chain even when the object itself
// was already marked.
TEST(TransformChangeTest, ReparentingMarksTheNewParentsChain) {
  Chain chain;
  chain.ClearAll();
  // Marks the leaf, the middle and the root. The next two lines clear the root and the bystander
  // only, so the leaf enters the reparenting already marked while its new ancestors are not. A
  // walk that stopped at the first marked transform would leave them unmarked.
  chain.leaf->transform().SetLocalPosition({1, 0, 0});
  chain.root->transform().ClearChanged();
  chain.bystander->transform().ClearChanged();
  // Passing false leaves the local pose as it is, so the marks must come from the change of parent
  // and not from a rewritten pose.
  chain.leaf->transform().SetParent(&chain.bystander->transform(), false);
  EXPECT_TRUE(chain.bystander->transform().changed());
  EXPECT_TRUE(chain.root->transform().changed());
}

}  // namespace
