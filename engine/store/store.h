#pragma once
// The game's key-value save store: typed ints, floats and strings under string keys, read and
// written from the main thread only.
//
// Values keep their type. Reading a key with the getter of another type (an int saved, GetFloat
// called) returns the default, exactly as if the key were missing; HasKey still says it exists.
// Setting a key with another type replaces the old value and its type.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

namespace engine {

static_assert(sizeof(int) == 4, "saved integers are 32-bit");

// One saved value. The alternatives are the only types a store keeps.
using StoreValue = std::variant<int, float, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  [[nodiscard]] bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

  [[nodiscard]] int GetInt(std::string_view key, int def = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string def = "") const;
  // The value under `key` whatever its type, for readers that take a value by its meaning.
  [[nodiscard]] std::optional<StoreValue> GetValue(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Put(key, StoreValue{value}); }
  void SetFloat(std::string_view key, float value) { Put(key, StoreValue{value}); }
  void SetString(std::string_view key, std::string value) {
    Put(key, StoreValue{std::move(value)});
  }

  // Removing a key that does not exist does nothing.
  void DeleteKey(std::string_view key) { Erase(key); }
  void DeleteAll() { Clear(); }

 protected:
  KeyValueStore() = default;
  // Copying goes through concrete types only, so a store is never sliced through this base.
  KeyValueStore(const KeyValueStore&) = default;
  KeyValueStore& operator=(const KeyValueStore&) = default;

  // What an implementation provides; the typed rules above are the same for all of them.
  // Find returns null for a missing key; the pointer lives until the next change to the store.
  [[nodiscard]] virtual const StoreValue* Find(std::string_view key) const = 0;
  virtual void Put(std::string_view key, StoreValue value) = 0;
  virtual void Erase(std::string_view key) = 0;
  virtual void Clear() = 0;
};

// Hash that lets maps keyed by std::string be searched with a string_view without a copy.
struct StoreKeyHash {
  using is_transparent = void;
  [[nodiscard]] std::size_t operator()(std::string_view key) const {
    return std::hash<std::string_view>{}(key);
  }
};
using StoreMap = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

// A store that lives in memory only: for tests, and the default current store. Nothing is kept
// when it is destroyed.
class MemoryStore final : public KeyValueStore {
 public:
  MemoryStore() = default;
  // Pre-filled, e.g. MemoryStore{{"Coins", 120}, {"Volume", 0.5f}, {"Name", "Ada"}}.
  MemoryStore(std::initializer_list<std::pair<const std::string, StoreValue>> values);

 private:
  [[nodiscard]] const StoreValue* Find(std::string_view key) const override;
  void Put(std::string_view key, StoreValue value) override;
  void Erase(std::string_view key) override;
  void Clear() override;

  StoreMap values_;
};

// The process-wide store the game saves to. Until SetStore is called it is an empty MemoryStore,
// so nothing touches the disk unless the program (or a test) installs a file store. The
// reference stays valid until the next SetStore.
[[nodiscard]] KeyValueStore& Store();
// Makes `store` the current store; the previous one is destroyed (a file store closes its file).
// Null installs a fresh empty MemoryStore.
void SetStore(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
