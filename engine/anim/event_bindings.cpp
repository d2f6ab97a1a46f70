/*
 * Turns names into numbered slots and calls whatever is bound to them. Add appends a call to its
 * name's slot, Resolve finds the slot's index, and Invoke runs that slot's calls in binding order.
 * Slots are only appended until Clear drops them all, so an index stays right as long as version_
 * has not changed.
 */
#include "engine/anim/event_bindings.h"

#include <algorithm>

namespace engine {

bool EventArgAsBool(const EventArg& arg) {
  if (const bool* b = std::get_if<bool>(&arg)) return *b;
  if (const float* f = std::get_if<float>(&arg)) return *f != 0.0f;
  if (const int* i = std::get_if<int>(&arg)) return *i != 0;
  return false;
}

float EventArgAsFloat(const EventArg& arg) {
  if (const float* f = std::get_if<float>(&arg)) return *f;
  if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if (const bool* b = std::get_if<bool>(&arg)) return *b ? 1.0f : 0.0f;
  return 0.0f;
}

int EventArgAsInt(const EventArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) return *i;
  // Truncates toward zero: 0.5 gives 0 here, though EventArgAsBool reads the same argument as
  // true.
  if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  if (const bool* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  return 0;
}

void EventBindings::Add(std::string name, Ref<Object> target, bool bound, Thunk call) {
  const int slot = Resolve(name);
  Slot* s = nullptr;
  if (slot < 0) {
    entries_.push_back({std::move(name), {}});
    s = &entries_.back();
  } else {
    s = &entries_[static_cast<size_t>(slot)];
  }
  s->entries.push_back({std::move(target), bound, std::move(call)});
  ++version_;
}

void EventBindings::Clear() {
  entries_.clear();
  ++version_;
}

int EventBindings::Resolve(std::string_view name) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Slot& s) { return s.name == name; });
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

void EventBindings::Invoke(int slot, const EventArg& arg) const {
  // Covers the -1 that Resolve returns and an index left over from before a Clear.
  if (slot < 0 || static_cast<size_t>(slot) >= entries_.size()) return;
  // A copy: a handler may bind or clear names of this very table.
  const std::vector<Entry> calls = entries_[static_cast<size_t>(slot)].entries;
  for (const Entry& e : calls) {
    Object* target = e.target.Get();
    // Only bound entries need a live target; a plain callable runs with a null one, which its
    // thunk ignores.
    if (e.bound && target == nullptr) continue;
    e.call(target, arg);
  }
}

}  // namespace engine
