/*
 * Checks the mapping between layer numbers and names and the bit masks built from it, including
 * built-in, redefined, unknown and out-of-range layers.
 */
#include "engine/physics/layer_mask.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

class LayerMaskTest : public ::testing::Test {
 protected:
  // The names live in static state shared by all tests, so they are reset on both sides of each
  // test.
  void SetUp() override { LayerMask::ResetNames(); }
  void TearDown() override { LayerMask::ResetNames(); }
};

TEST_F(LayerMaskTest, BuiltInNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by an empty name
}

TEST_F(LayerMaskTest, DefinedNamesResolveBothWaysAndBuildMasks) {
  LayerMask::Define(8, "Fighter");
  LayerMask::Define(9, "Syringe");
  EXPECT_EQ(LayerMask::NameToLayer("Fighter"), 8);
  EXPECT_EQ(LayerMask::LayerToName(9), "Syringe");
  // Each layer sets the bit of its number: 256 + 512 + 1 = 769. Unknown names add no bit.
  EXPECT_EQ(LayerMask::GetMask({"Fighter", "Syringe", "Default"}), (1u << 8) | (1u << 9) | 1u);
  EXPECT_EQ(LayerMask::GetMask({"Nobody"}), 0u);
  // Defining a layer with an empty name takes its old name away.
  LayerMask::Define(9, "");
  EXPECT_EQ(LayerMask::NameToLayer("Syringe"), -1);
}

TEST_F(LayerMaskTest, OutOfRangeLayersAreIgnored) {
  // 32 is the first number past the mask's bits 0 to 31.
  LayerMask::Define(32, "Beyond");
  LayerMask::Define(-1, "Before");
  EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  const LayerMask mask = LayerMask::GetMask({"Water"});
  EXPECT_TRUE(mask.Contains(4));
  EXPECT_FALSE(mask.Contains(5));
  EXPECT_FALSE(mask.Contains(40));
}

}  // namespace
