/*
 * Typed reads fetch a pointer through the virtual Find and accept it only if the variant holds the
 * asked type, so file-backed and in-memory stores share one rule. The in-memory store keeps its
 * values in a hash map, and one replaceable instance serves the whole process.
 */
#include "engine/store/store.h"

namespace engine {

namespace {

// A value of the asked type, or null when the key is missing or holds another type.
template <typename T>
const T* FindAs(const StoreValue* value) {
  return value != nullptr ? std::get_if<T>(value) : nullptr;
}

// Built on the first call, so code running during static initialization can already use the store.
std::unique_ptr<KeyValueStore>& CurrentStore() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int def) const {
  const int* value = FindAs<int>(Find(key));
  return value != nullptr ? *value : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  const float* value = FindAs<float>(Find(key));
  return value != nullptr ? *value : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string def) const {
  const std::string* value = FindAs<std::string>(Find(key));
  // Copied out, because the pointer from Find dies with the next change to the store.
  if (value != nullptr) return *value;
  return def;
}

std::optional<StoreValue> KeyValueStore::GetValue(std::string_view key) const {
  const StoreValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  return *value;
}

MemoryStore::MemoryStore(std::initializer_list<std::pair<const std::string, StoreValue>> values)
    : values_(values) {}

const StoreValue* MemoryStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

void MemoryStore::Put(std::string_view key, StoreValue value) {
  // Searching by view first means a key string is allocated only for a new key.
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void MemoryStore::Erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::Clear() {
  values_.clear();
}

KeyValueStore& Store() {
  return *CurrentStore();
}

void SetStore(std::unique_ptr<KeyValueStore> store) {
  if (store == nullptr) store = std::make_unique<MemoryStore>();
  // After the swap the parameter owns the previous store, which is therefore destroyed only once
  // the new one is current.
  CurrentStore().swap(store);
}

}  // namespace engine
