/*
 * Values are read from the property table by id and kind together; the two built-in ids are
 * resolved from their names once and serve the colour and texture shortcuts.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {
  SetColor(glm::vec4(1.0f));
}

float Material::GetFloat(PropertyId id) const {
  const auto* e = properties_.Find(id, PropertyTable::Kind::Float);
  return e ? e->value.x : 0.0f;
}

glm::vec4 Material::GetVector(PropertyId id) const {
  const auto* e = properties_.Find(id, PropertyTable::Kind::Vector);
  return e ? e->value : glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
  const auto* e = properties_.Find(id, PropertyTable::Kind::Texture);
  return e ? e->texture : nullptr;
}

PropertyId Material::ColorId() {
  // Initialised on the first call, so color() and SetColor() don't repeat the name lookup each
  // time.
  static const PropertyId id = Shader::PropertyToID("_Color");
  return id;
}

PropertyId Material::MainTexId() {
  static const PropertyId id = Shader::PropertyToID("_MainTex");
  return id;
}

}  // namespace engine
