#pragma once
// Named calls that clips (animation events) and timelines (signals) reach by name. The scene
// builder binds each name to a component's public operation or a plain callable; a clip or a
// timeline resolves its names to slots once, when it is bound to an object, and calls the slot
// from then on (see Resolve / Invoke).
//
// An entry bound to a component keeps a Ref to it: a table copied with its object
// (Instantiate) calls the copy, and a destroyed target is skipped. Disabled targets are still
// called, as animation events reach disabled components.
//
// The argument travels as an EventArg: nothing, a bool, a float or an int. A handler that takes
// a different type than the event carries gets it converted (non-zero is true, a float is
// truncated to an int), and nothing converts to false / 0.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

using EventArg = std::variant<std::monostate, bool, float, int>;

[[nodiscard]] bool EventArgAsBool(const EventArg& arg);
[[nodiscard]] float EventArgAsFloat(const EventArg& arg);
[[nodiscard]] int EventArgAsInt(const EventArg& arg);

namespace detail {
// Calls a handler of no or one argument with the event's argument converted to its type.
template <class... A>
struct EventCall;
template <>
struct EventCall<> {
  template <class F>
  static void Call(F&& f, const EventArg&) {
    f();
  }
};
template <class A>
struct EventCall<A> {
  template <class F>
  static void Call(F&& f, const EventArg& arg) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, bool>) {
      f(EventArgAsBool(arg));
    } else if constexpr (std::is_same_v<Arg, float>) {
      f(EventArgAsFloat(arg));
    } else {
      static_assert(std::is_same_v<Arg, int>, "events carry bool, float or int");
      f(EventArgAsInt(arg));
    }
  }
};
}  // namespace detail

class EventBindings {
 public:
  // Binds `name` to a member operation of a live object: void(), void(bool), void(float) or
  // void(int). Several entries may share a name; they are called in binding order.
  template <class T, class... A>
  void Bind(std::string name, T* target, void (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "an event carries at most one argument");
    Add(std::move(name), Ref<Object>(static_cast<Object*>(target)), true,
        [method](Object* o, const EventArg& arg) {
          detail::EventCall<A...>::Call([&](auto... v) { (static_cast<T*>(o)->*method)(v...); },
                                        arg);
        });
  }
  // Binds `name` to a plain callable with no target: void(), void(bool), void(float), void(int).
  template <class F>
  void Bind(std::string name, F call) {
    Add(std::move(name), Ref<Object>(), false, Wrap(std::function(std::move(call))));
  }
  void Clear();

  // Slot of a name for Invoke, or -1 when nothing is bound to it.
  [[nodiscard]] int Resolve(std::string_view name) const;
  // Calls every entry of a slot (an unknown slot is ignored).
  void Invoke(int slot, const EventArg& arg = {}) const;
  // Changes whenever a binding is added or removed, so resolved slots can be checked cheaply.
  [[nodiscard]] uint32_t version() const { return version_; }
  [[nodiscard]] size_t size() const { return entries_.size(); }

 private:
  using Thunk = std::function<void(Object*, const EventArg&)>;
  struct Entry {
    Ref<Object> target;
    bool bound = false;
    Thunk call;
  };
  struct Slot {
    std::string name;
    std::vector<Entry> entries;
  };

  template <class... A>
  static Thunk Wrap(std::function<void(A...)> fn) {
    static_assert(sizeof...(A) <= 1, "an event carries at most one argument");
    return [fn = std::move(fn)](Object*, const EventArg& arg) {
      detail::EventCall<A...>::Call(fn, arg);
    };
  }
  void Add(std::string name, Ref<Object> target, bool bound, Thunk call);

  std::vector<Slot> entries_;
  uint32_t version_ = 0;
};

}  // namespace engine
