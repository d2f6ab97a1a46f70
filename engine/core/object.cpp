/*
 * Registers each Object in a slot table on construction and retires its id on destruction by
 * bumping the slot's generation. Freed slots are reused, last freed first, so an index repeats but
 * an index and generation pair does not until the counter wraps. The per-thread remap pointer set
 * by RemapScope lives here too and is read when a Ref is copied.
 */
#include "engine/core/object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Main-thread only, like everything that touches the object graph.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is never used, so a zero id is always dead
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

}  // namespace

namespace detail {
thread_local const std::unordered_map<const Object*, Object*>* g_remap = nullptr;
}

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = this;
  id_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slot = Slots()[id_.index];
  assert(slot.object == this);
  slot.object = nullptr;
  ++slot.generation;
  // Generation 0 marks an empty ObjectId, so a counter that wraps past its 32-bit maximum skips on
  // to 1.
  if (slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(id_.index);
}

bool Object::IsAlive(ObjectId id) {
  const auto& slots = Slots();
  return id.index < slots.size() && slots[id.index].generation == id.generation &&
         slots[id.index].object != nullptr;
}

Object* Object::Resolve(ObjectId id) {
  return IsAlive(id) ? Slots()[id.index].object : nullptr;
}

RemapScope::RemapScope(const std::unordered_map<const Object*, Object*>& map)
    : previous_(detail::g_remap) {
  detail::g_remap = &map;
}

RemapScope::~RemapScope() {
  // Putting back the outer map rather than null lets scopes nest.
  detail::g_remap = previous_;
}

Object* RemapScope::Lookup(const Object* source) {
  if (detail::g_remap == nullptr) return nullptr;
  auto it = detail::g_remap->find(source);
  return it == detail::g_remap->end() ? nullptr : it->second;
}

}  // namespace engine
