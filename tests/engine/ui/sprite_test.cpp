/*
 * Checks that an atlas looks sprites up by name, that adding a used name replaces the entry, and
 * that a world hands out the same atlas on repeated requests.
 */
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteAtlasTest, FindsSpritesByNameAndReplacesByName) {
  engine::SpriteAtlas atlas;
  const engine::SpriteRef star = atlas.Add({"star", {64, 64}, 100.0f, "hud"});
  atlas.Add({"coin", {32, 32}, 100.0f, "hud"});

  EXPECT_EQ(atlas.Find("star"), star);
  EXPECT_EQ(atlas.Find("missing"), nullptr);

  const engine::SpriteRef bigger = atlas.Add({"star", {128, 128}, 100.0f, "hud"});
  // The second "star" takes the place of the first, so the count stays at two.
  EXPECT_EQ(atlas.size(), 2u);
  EXPECT_EQ(atlas.Find("star"), bigger);
  EXPECT_EQ(star->size, glm::vec2(64, 64)) << "a holder of the old record keeps it";
}

TEST(SpriteAtlasTest, TheWorldKeepsOneAtlas) {
  engine::World world;
  world.Service<engine::SpriteAtlas>().Add({"hand", {10, 10}, 100.0f, ""});
  EXPECT_NE(world.Service<engine::SpriteAtlas>().Find("hand"), nullptr);
}

}  // namespace
