#pragma once
// Shader property names and the process-wide table of global shader values.
//
// Shaders themselves are names ("Standard", "Liquid", "Sky", "Silhouette", "Dissolve", "Water",
// "UI"...) that the backend maps to its programs. Properties are looked up by id: resolve a
// name once with Shader::PropertyToID and keep the id; the string overloads resolve each call.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;
using PropertyId = int32_t;

// Named values of one material (or the globals): floats, four-component values (colours and
// vectors share their storage, as on the GPU) and textures. A handful of entries each, so a
// linear search beats hashing.
class PropertyTable {
 public:
  enum class Kind : uint8_t { Float, Vector, Texture };
  struct Entry {
    PropertyId id;
    Kind kind;
    glm::vec4 value{0.0f};
    std::shared_ptr<Texture> texture;
  };

  void SetFloat(PropertyId id, float value);
  void SetVector(PropertyId id, const glm::vec4& value);
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
  // Null when the property is unset or holds another kind.
  [[nodiscard]] const Entry* Find(PropertyId id, Kind kind) const;
  [[nodiscard]] bool Has(PropertyId id) const;
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  Entry& Slot(PropertyId id, Kind kind);
  std::vector<Entry> entries_;
};

class Shader {
 public:
  // The same name gives the same id for the life of the process.
  [[nodiscard]] static PropertyId PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  [[nodiscard]] static const std::string& PropertyName(PropertyId id);

  // Global values every shader can read (a time, a wind direction, a fog colour...).
  // Unset globals read as 0 / transparent black / null.
  static void SetGlobalFloat(PropertyId id, float value);
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalColor(PropertyId id, const glm::vec4& color);
  static void SetGlobalColor(std::string_view name, const glm::vec4& color);
  static void SetGlobalVector(PropertyId id, const glm::vec4& value);
  static void SetGlobalVector(std::string_view name, const glm::vec4& value);
  static void SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  [[nodiscard]] static float GetGlobalFloat(PropertyId id);
  [[nodiscard]] static float GetGlobalFloat(std::string_view name);
  [[nodiscard]] static glm::vec4 GetGlobalColor(PropertyId id);
  [[nodiscard]] static glm::vec4 GetGlobalColor(std::string_view name);
  [[nodiscard]] static glm::vec4 GetGlobalVector(PropertyId id);
  [[nodiscard]] static glm::vec4 GetGlobalVector(std::string_view name);
  [[nodiscard]] static std::shared_ptr<Texture> GetGlobalTexture(PropertyId id);
  [[nodiscard]] static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
  // For the backend: every global value set so far.
  [[nodiscard]] static const PropertyTable& globals();
  // Forgets every global value (tests, and a fresh start of the game).
  static void ClearGlobals();
};

}  // namespace engine
