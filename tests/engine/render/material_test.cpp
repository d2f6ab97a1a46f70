/*
 * Checks how materials store values under property names, how a copied material relates to its
 * source, and how shader globals and render settings behave. Names map to integer ids through
 * Shader::PropertyToID, and either form can be used for reading. Globals and render settings are
 * static state that outlives a single test, so the tests that touch them put them back at the end.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

using engine::Material;
using engine::Shader;

namespace {

TEST(MaterialTest, NamedValuesReadBackByKind) {
  Material m("Dissolve");
  auto noise = std::make_shared<engine::Texture>(4, 4, "noise");
  m.SetFloat("_Cutoff", 0.4f);
  m.SetColor("_EdgeColor", {1, 0.5f, 0, 1});
  m.SetVector("_Wave", {1, 2, 3, 4});
  m.SetTexture("_Noise", noise);

  EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.4f);
  EXPECT_EQ(m.GetColor("_EdgeColor"), glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(m.GetVector("_EdgeColor"), glm::vec4(1, 0.5f, 0, 1));  // colours are vectors
  // Written by name and read by id: both forms must reach the same entry.
  EXPECT_EQ(m.GetVector(Shader::PropertyToID("_Wave")), glm::vec4(1, 2, 3, 4));
  EXPECT_EQ(m.GetTexture("_Noise"), noise);
  // Unset names and other kinds read as defaults.
  EXPECT_FALSE(m.HasProperty("_Missing"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  // A read of the wrong kind is not converted: the vector gives 0 rather than its first component,
  // and the float below gives no texture.
  EXPECT_FLOAT_EQ(m.GetFloat("_Wave"), 0.0f);
  EXPECT_EQ(m.GetTexture("_Cutoff"), nullptr);
  EXPECT_TRUE(m.HasProperty("_Noise"));
  // Setting another kind under a name replaces it.
  m.SetFloat("_Wave", 2.0f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Wave"), 2.0f);
  // One name holds one value of one kind, so after the float is stored the old vector is gone and
  // reads as zero.
  EXPECT_EQ(m.GetVector("_Wave"), glm::vec4(0.0f));
}

TEST(MaterialTest, MainColourIsTheColorPropertyAndStartsWhite) {
  Material m;
  EXPECT_EQ(m.shader(), "Standard");
  EXPECT_EQ(m.color(), glm::vec4(1.0f));
  m.SetColor({0, 1, 0, 1});
  // The one-argument SetColor writes the ordinary "_Color" property, so code that reads the
  // property by name sees the same colour.
  EXPECT_EQ(m.GetColor("_Color"), glm::vec4(0, 1, 0, 1));
  EXPECT_FALSE(m.isTransparent());
  m.SetTransparent(true);
  EXPECT_TRUE(m.isTransparent());
  // Turning transparency on also moves the material past the last opaque queue, which is what lets
  // it be drawn after the opaque ones.
  EXPECT_GT(m.renderQueue(), engine::RenderQueue::kOpaqueLast);
}

TEST(MaterialTest, CopyIsIndependentButSharesTextures) {
  Material m("Water");
  auto ripples = std::make_shared<engine::Texture>(2, 2);
  m.SetTexture("_MainTex", ripples);
  m.SetFloat("_Speed", 1.0f);
  Material copy(m);
  copy.SetFloat("_Speed", 3.0f);
  copy.SetShader("Silhouette");
  EXPECT_FLOAT_EQ(m.GetFloat("_Speed"), 1.0f);
  EXPECT_EQ(m.shader(), "Water");
  // The copy took the texture pointer, not a second texture, so editing the texture's content
  // would show through both materials.
  EXPECT_EQ(copy.mainTexture(), ripples);
}

TEST(ShaderTest, PropertyIdsAreStableAndNamed) {
  const auto id = Shader::PropertyToID("_FillAmount");
  // The name is built at run time so that the match has to come from its characters, not from the
  // address of a shared literal.
  EXPECT_EQ(Shader::PropertyToID(std::string("_Fill") + "Amount"), id);
  EXPECT_NE(Shader::PropertyToID("_Other"), id);
  EXPECT_EQ(Shader::PropertyName(id), "_FillAmount");
  EXPECT_EQ(Shader::PropertyName(-3), "");
}

TEST(ShaderTest, GlobalsAreProcessWideUntilCleared) {
  // Globals left by an earlier test in the same process would break the count of 3 below, so start
  // from none.
  Shader::ClearGlobals();
  Shader::SetGlobalFloat("_WindStrength", 0.7f);
  Shader::SetGlobalColor("_FogColor", {0.1f, 0.2f, 0.3f, 1});
  Shader::SetGlobalVector("_WindDirection", {1, 0, 0, 0});
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_WindStrength")), 0.7f);
  EXPECT_EQ(Shader::GetGlobalColor("_FogColor"), glm::vec4(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Shader::GetGlobalVector("_WindDirection"), glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(Shader::globals().entries().size(), 3u);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Unset"), 0.0f);
  // Besides being the behaviour under test, this keeps the three values from leaking into later
  // tests.
  Shader::ClearGlobals();
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WindStrength"), 0.0f);
}

TEST(RenderSettingsTest, HoldsTheSkyAndAmbientUntilReset) {
  auto sky = std::make_shared<Material>("Sky");
  engine::RenderSettings::SetSkybox(sky);
  engine::RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.6f, 1});
  EXPECT_EQ(engine::RenderSettings::skybox(), sky);
  EXPECT_EQ(engine::RenderSettings::ambientLight(), glm::vec4(0.5f, 0.5f, 0.6f, 1));
  engine::RenderSettings::Reset();
  EXPECT_EQ(engine::RenderSettings::skybox(), nullptr);
  EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::RenderSettings::kDefaultAmbient);
}

}  // namespace
