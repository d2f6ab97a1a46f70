/*
 * Turns a material into the plain values a draw needs, in two steps: ShaderKindOf maps the shader
 * name to a kind, and ResolveMaterial reads the properties that kind uses. Each read goes through
 * Vector, Float or TextureOf, which share one order of lookup: the material's own table, then the
 * shader globals, then a fallback. Fields a kind does not read keep the defaults of
 * MaterialUniforms. The result is built afresh on each call; only the property ids are kept
 * between calls.
 */
#include "engine/backend/material_kinds.h"

#include <array>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

struct Ids {
  PropertyId color = Shader::PropertyToID("_Color");
  PropertyId baseColor = Shader::PropertyToID("_BaseColor");
  PropertyId midColor = Shader::PropertyToID("_MidColor");
  PropertyId topColor = Shader::PropertyToID("_TopColor");
  PropertyId bottomColor = Shader::PropertyToID("_BottomColor");
  PropertyId edgeColor = Shader::PropertyToID("_EdgeColor");
  PropertyId waterColor = Shader::PropertyToID("_WaterColor");
  PropertyId up = Shader::PropertyToID("_Up");
  PropertyId liquidAmount = Shader::PropertyToID("_LiquidAmount");
  PropertyId fillAmount = Shader::PropertyToID("_FillAmount");
  PropertyId wobbleX = Shader::PropertyToID("_WobbleX");
  PropertyId wobbleZ = Shader::PropertyToID("_WobbleZ");
  PropertyId threshold = Shader::PropertyToID("_Threshold");
  PropertyId mainTex = Shader::PropertyToID("_MainTex");
  PropertyId maskTex = Shader::PropertyToID("_MaskTexture");
};

// The ids are looked up by name once, on the first call, and reused, so resolving a material costs
// no string lookups for them.
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

// The material's value, else the global one, else the fallback.
glm::vec4 Vector(const Material& m, PropertyId id, const glm::vec4& fallback) {
  if (const auto* e = m.properties().Find(id, PropertyTable::Kind::Vector)) return e->value;
  if (const auto* e = Shader::globals().Find(id, PropertyTable::Kind::Vector)) return e->value;
  return fallback;
}

// A float property sits in the x component of the entry's vector value.
float Float(const Material& m, PropertyId id, float fallback) {
  if (const auto* e = m.properties().Find(id, PropertyTable::Kind::Float)) return e->value.x;
  if (const auto* e = Shader::globals().Find(id, PropertyTable::Kind::Float)) return e->value.x;
  return fallback;
}

// Unlike the other two lookups, an entry on the material that holds a null texture does not end
// the search: the global one is tried next. The result may be null.
std::shared_ptr<Texture> TextureOf(const Material& m, PropertyId id) {
  if (const auto* e = m.properties().Find(id, PropertyTable::Kind::Texture))
    if (e->texture) return e->texture;
  if (const auto* e = Shader::globals().Find(id, PropertyTable::Kind::Texture)) return e->texture;
  return nullptr;
}

}  // namespace

ShaderKind ShaderKindOf(std::string_view name) {
  struct Entry {
    std::string_view name;
    ShaderKind kind;
  };
  // The array size must grow with the list: a tenth entry does not compile until it does.
  static constexpr std::array<Entry, 9> kNames{{
      {"Standard", ShaderKind::Standard},
      {"Unlit", ShaderKind::Unlit},
      {"Liquid", ShaderKind::Liquid},
      {"Sky", ShaderKind::Sky},
      {"Silhouette", ShaderKind::Silhouette},
      {"Dissolve", ShaderKind::Dissolve},
      {"Water", ShaderKind::Water},
      {"Particles", ShaderKind::Particles},
      {"UI", ShaderKind::UI},
  }};
  // The match is exact, case included, so "unlit" is not found and ends up as Standard.
  for (const Entry& e : kNames)
    if (e.name == name) return e.kind;
  return ShaderKind::Standard;
}

MaterialUniforms ResolveMaterial(const Material& m, ShaderKind kind) {
  const Ids& ids = PropertyIds();
  const glm::vec4 white{1.0f};
  MaterialUniforms u;
  // Transparency and both textures are read for every kind, before the switch.
  u.transparent = m.isTransparent();
  u.mainTexture = TextureOf(m, ids.mainTex);
  u.maskTexture = TextureOf(m, ids.maskTex);
  switch (kind) {
    case ShaderKind::Standard:
    case ShaderKind::Unlit:
    case ShaderKind::Dissolve:
    case ShaderKind::Particles:
    case ShaderKind::UI:
      // White leaves the product unchanged, so a material may set either colour alone. With both
      // set they multiply: 0.5 in each gives 0.25, alpha included.
      u.color = Vector(m, ids.color, white) * Vector(m, ids.baseColor, white);
      u.lit = kind == ShaderKind::Standard || kind == ShaderKind::Dissolve;
      u.threshold = Float(m, ids.threshold, 0.0f);
      u.edgeColor = Vector(m, ids.edgeColor, {0.3f, 1.0f, 0.9f, 1.0f});
      u.cullBackFaces = kind != ShaderKind::Particles && kind != ShaderKind::UI;
      break;
    case ShaderKind::Liquid:
      u.color = Vector(m, ids.baseColor, {0.4f, 0.9f, 0.3f, 1.0f});
      // The base colour has to be resolved before this line, since u.color is the fallback for the
      // middle and top colours.
      u.midColor = Vector(m, ids.midColor, u.color);
      u.topColor = Vector(m, ids.topColor, u.color);
      u.liquidAmount = Float(m, ids.liquidAmount, 0.5f);
      u.fillAmount = Float(m, ids.fillAmount, 0.5f);
      u.wobbleX = Float(m, ids.wobbleX, 0.0f);
      u.wobbleZ = Float(m, ids.wobbleZ, 0.0f);
      // The far inside of the container shows through the cut, as the liquid's surface.
      u.cullBackFaces = false;
      break;
    case ShaderKind::Sky: {
      u.topColor = Vector(m, ids.topColor, {0.35f, 0.7f, 1.0f, 1.0f});
      u.bottomColor = Vector(m, ids.bottomColor, {1.0f, 0.95f, 0.85f, 1.0f});
      const glm::vec3 up = glm::vec3(Vector(m, ids.up, {0.0f, 1.0f, 0.0f, 0.0f}));
      // Normalising a zero vector would divide by zero, so a direction of almost no length becomes
      // straight up. (0, 5, 0) becomes (0, 1, 0).
      u.up = glm::length(up) > 1e-6f ? glm::normalize(up) : glm::vec3(0.0f, 1.0f, 0.0f);
      u.lit = false;
      u.cullBackFaces = false;
      break;
    }
    case ShaderKind::Silhouette:
      u.color = Vector(m, ids.color, {0.08f, 0.08f, 0.1f, 1.0f});  // only for a cleared _Color
      u.lit = false;
      break;
    case ShaderKind::Water:
      // Lighting and back-face culling stay on here, from the defaults of MaterialUniforms.
      u.color = Vector(m, ids.waterColor, {0.2f, 0.6f, 0.9f, 0.8f});
      break;
    case ShaderKind::kCount:
      break;
  }
  return u;
}

}  // namespace engine
