/*
 * Gives shader property names small integer ids and stores values under them. PropertyToID and
 * PropertyName share one process-wide name table; the global setters and getters share one
 * PropertyTable. Each overload taking a name turns it into an id and forwards. PropertyTable keeps
 * at most one entry per id, tagged with its kind, and a getter falls back to zero or null when the
 * id is unset or of another kind.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Transparent hashing: looking a name up does not build a std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Two directions of one mapping: `ids` goes from name to id, and `names` is indexed by the id.
// They must grow together.
struct Names {
  std::unordered_map<std::string, PropertyId, NameHash, std::equal_to<>> ids;
  std::vector<std::string> names;
};

Names& PropertyNames() {
  // Built on first use, so static initialisers in other files can already ask for ids.
  static Names names;
  return names;
}

PropertyTable& Globals() {
  static PropertyTable table;
  return table;
}

}  // namespace

// ---- PropertyTable -----------------------------------------------------------------------

PropertyTable::Entry& PropertyTable::Slot(PropertyId id, Kind kind) {
  // A linear search that appends when the id is new, which keeps ids unique. The setters write
  // through the returned reference at once, before another append could move the entries.
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return entries_.emplace_back(Entry{id, kind, glm::vec4(0.0f), nullptr});
  // A change of kind resets the whole entry: setting a float over a texture drops the texture
  // reference and starts from zero.
  if (it->kind != kind) *it = Entry{id, kind, glm::vec4(0.0f), nullptr};
  return *it;
}

void PropertyTable::SetFloat(PropertyId id, float value) {
  Slot(id, Kind::Float).value.x = value;
}

void PropertyTable::SetVector(PropertyId id, const glm::vec4& value) {
  Slot(id, Kind::Vector).value = value;
}

void PropertyTable::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  Slot(id, Kind::Texture).texture = std::move(texture);
}

const PropertyTable::Entry* PropertyTable::Find(PropertyId id, Kind kind) const {
  // Ids are unique, so the first match settles it: the wrong kind gives null without searching on.
  for (const Entry& e : entries_)
    if (e.id == id) return e.kind == kind ? &e : nullptr;
  return nullptr;
}

// Ignores the kind, so this can be true while Find returns null for the kind asked.
bool PropertyTable::Has(PropertyId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}

// ---- Shader ------------------------------------------------------------------------------

PropertyId Shader::PropertyToID(std::string_view name) {
  Names& n = PropertyNames();
  auto it = n.ids.find(name);
  if (it != n.ids.end()) return it->second;
  // The id is the index the name is about to take: the first name gets 0, the next 1. Names are
  // not removed, so an id can be cached for good.
  const auto id = static_cast<PropertyId>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(PropertyId id) {
  static const std::string kNone;
  const Names& n = PropertyNames();
  // The sign is tested before the cast, which would turn a negative id into a huge index. Unknown
  // ids give an empty string.
  if (id < 0 || static_cast<size_t>(id) >= n.names.size()) return kNone;
  return n.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(PropertyId id, float value) {
  Globals().SetFloat(id, value);
}
void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalColor(PropertyId id, const glm::vec4& color) {
  // Colours share the Vector kind, so a value set as a colour can be read as a vector and the
  // other way round.
  Globals().SetVector(id, color);
}
void Shader::SetGlobalColor(std::string_view name, const glm::vec4& color) {
  SetGlobalColor(PropertyToID(name), color);
}
void Shader::SetGlobalVector(PropertyId id, const glm::vec4& value) {
  Globals().SetVector(id, value);
}
void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) {
  SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  Globals().SetTexture(id, std::move(texture));
}
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetGlobalTexture(PropertyToID(name), std::move(texture));
}

float Shader::GetGlobalFloat(PropertyId id) {
  const auto* e = Globals().Find(id, PropertyTable::Kind::Float);
  return e ? e->value.x : 0.0f;
}
float Shader::GetGlobalFloat(std::string_view name) {
  // Asking by name registers a name not seen before, though no value is stored for it.
  return GetGlobalFloat(PropertyToID(name));
}
glm::vec4 Shader::GetGlobalColor(PropertyId id) {
  return GetGlobalVector(id);
}
glm::vec4 Shader::GetGlobalColor(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
glm::vec4 Shader::GetGlobalVector(PropertyId id) {
  const auto* e = Globals().Find(id, PropertyTable::Kind::Vector);
  return e ? e->value : glm::vec4(0.0f);
}
glm::vec4 Shader::GetGlobalVector(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(PropertyId id) {
  const auto* e = Globals().Find(id, PropertyTable::Kind::Texture);
  return e ? e->texture : nullptr;
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  return GetGlobalTexture(PropertyToID(name));
}

const PropertyTable& Shader::globals() {
  // A live view, not a snapshot: later global sets show through it.
  return Globals();
}

void Shader::ClearGlobals() {
  // Drops the values only. The name table is separate, so ids held elsewhere stay valid.
  Globals().Clear();
}

}  // namespace engine
