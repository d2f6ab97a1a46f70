/*
 * Checks how a shader name selects a material kind and how a material's properties resolve into
 * the uniforms for that kind. Each test sets a few named properties, resolves the material and
 * compares the result, including the values used when a property is absent. Shader globals also
 * take part in resolving and are shared by all materials, so the fixture clears them after each
 * test.
 */
#include "engine/backend/material_kinds.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

class MaterialKindsTest : public ::testing::Test {
 protected:
  // The dissolve check sets a global threshold of 0.25, which would otherwise reach materials in
  // later tests that set none.
  void TearDown() override { Shader::ClearGlobals(); }
};

TEST_F(MaterialKindsTest, ShaderNamesPickTheirKindAndUnknownNamesDrawAsStandard) {
  EXPECT_EQ(ShaderKindOf("Liquid"), ShaderKind::Liquid);
  EXPECT_EQ(ShaderKindOf("Sky"), ShaderKind::Sky);
  EXPECT_EQ(ShaderKindOf("Silhouette"), ShaderKind::Silhouette);
  EXPECT_EQ(ShaderKindOf("Dissolve"), ShaderKind::Dissolve);
  EXPECT_EQ(ShaderKindOf("Water"), ShaderKind::Water);
  EXPECT_EQ(ShaderKindOf("Particles"), ShaderKind::Particles);
  // Matching is case-sensitive, so a lower-case name counts as unknown.
  EXPECT_EQ(ShaderKindOf("liquid"), ShaderKind::Standard);
  EXPECT_EQ(ShaderKindOf("Toon/Outline"), ShaderKind::Standard);
}

TEST_F(MaterialKindsTest, ALiquidTakesTheVialsColoursAndTheSyringeFallsBackToItsBaseColour) {
  Material vial("Liquid");
  vial.SetFloat("_LiquidAmount", 0.8f);
  vial.SetColor("_TopColor", {1, 0, 0, 1});
  vial.SetColor("_MidColor", {0, 1, 0, 1});
  vial.SetColor("_BaseColor", {0, 0, 1, 1});
  vial.SetFloat("_FillAmount", 0.3f);
  const MaterialUniforms v = ResolveMaterial(vial, ShaderKind::Liquid);
  EXPECT_FLOAT_EQ(v.liquidAmount, 0.8f);
  EXPECT_FLOAT_EQ(v.fillAmount, 0.3f);
  EXPECT_EQ(v.topColor, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(v.midColor, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(v.color, glm::vec4(0, 0, 1, 1));
  // Liquids are drawn with both sides of their faces.
  EXPECT_FALSE(v.cullBackFaces);

  Material syringe("Liquid");
  syringe.SetColor("_BaseColor", {1, 0.5f, 0, 1});
  syringe.SetFloat("_WobbleX", 0.02f);
  syringe.SetFloat("_WobbleZ", -0.01f);
  // With no top or middle colour set, both take the base colour, and the unset fill amount
  // resolves to 0.5.
  const MaterialUniforms s = ResolveMaterial(syringe, ShaderKind::Liquid);
  EXPECT_EQ(s.topColor, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(s.midColor, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(s.wobbleX, 0.02f);
  EXPECT_FLOAT_EQ(s.wobbleZ, -0.01f);
  EXPECT_FLOAT_EQ(s.fillAmount, 0.5f);
}

TEST_F(MaterialKindsTest, TheSkyReadsItsColoursAndAnUpOfAnyLength) {
  Material sky("Sky");
  sky.SetColor("_TopColor", {0, 1, 0.75f, 1});
  sky.SetColor("_BottomColor", {1, 0, 0.94f, 1});
  // This vector is about 918.3 long; scaled to unit length it gives y near 0.999 and z near 0.034,
  // so the slight tilt has to survive.
  sky.SetVector("_Up", {0, 917.8f, 31.18f, 0});
  const MaterialUniforms u = ResolveMaterial(sky, ShaderKind::Sky);
  EXPECT_EQ(u.topColor, glm::vec4(0, 1, 0.75f, 1));
  EXPECT_EQ(u.bottomColor, glm::vec4(1, 0, 0.94f, 1));
  EXPECT_NEAR(glm::length(u.up), 1.0f, 1e-5f);
  EXPECT_GT(u.up.y, 0.99f);
  EXPECT_GT(u.up.z, 0.0f);

  // A zero vector has no direction to normalize, so the result falls back to straight up.
  sky.SetVector("_Up", {0, 0, 0, 0});
  EXPECT_EQ(ResolveMaterial(sky, ShaderKind::Sky).up, glm::vec3(0, 1, 0));
}

TEST_F(MaterialKindsTest, StandardMultipliesBothMainColoursAndGlobalsFillWhatTheMaterialLacks) {
  Material body("Standard");
  body.SetColor("_BaseColor", {0.5f, 1, 1, 1});
  // The overload without a name sets a second colour beside _BaseColor, and the two multiply per
  // channel: 0.5 × 1 in red and 1 × 0.5 in green.
  body.SetColor(glm::vec4(1, 0.5f, 1, 1));
  EXPECT_EQ(ResolveMaterial(body, ShaderKind::Standard).color, glm::vec4(0.5f, 0.5f, 1, 1));

  Material suit("Dissolve");
  // The three checks walk the order of precedence: zero when nothing is set, then the global
  // value, then the material's own value over the global.
  EXPECT_FLOAT_EQ(ResolveMaterial(suit, ShaderKind::Dissolve).threshold, 0.0f);
  Shader::SetGlobalFloat("_Threshold", 0.25f);
  EXPECT_FLOAT_EQ(ResolveMaterial(suit, ShaderKind::Dissolve).threshold, 0.25f);
  suit.SetFloat("_Threshold", 1.0f);
  EXPECT_FLOAT_EQ(ResolveMaterial(suit, ShaderKind::Dissolve).threshold, 1.0f);

  Material water("Water");
  water.SetColor("_WaterColor", {0.1f, 0.2f, 0.3f, 0.5f});
  water.SetTransparent(true);
  const MaterialUniforms w = ResolveMaterial(water, ShaderKind::Water);
  EXPECT_EQ(w.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_TRUE(w.transparent);

  auto texture = std::make_shared<Texture>(2, 2);
  body.SetMainTexture(texture);
  EXPECT_EQ(ResolveMaterial(body, ShaderKind::Standard).mainTexture, texture);
}

}  // namespace
}  // namespace engine
