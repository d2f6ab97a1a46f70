#pragma once
// Static events (code subscribes and raises) and designer-bound event lists (the scene builder
// binds them to components' public operations).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A multicast event. Raising calls a snapshot of the listeners, so listeners may subscribe or
// unsubscribe (themselves or others) while it runs; one removed mid-raise is not called again.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  // The key identifies the listener for Unsubscribe(key); pass the subscribing object.
  Token Subscribe(Handler handler, const void* key = nullptr) {
    const Token token = ++lastToken_;
    entries_.push_back({token, key, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  void Unsubscribe(Token token) {
    std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
  }
  // Removes every handler subscribed with this key.
  void UnsubscribeAll(const void* key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  }
  void Clear() { entries_.clear(); }
  [[nodiscard]] bool HasListeners() const { return !entries_.empty(); }
  [[nodiscard]] size_t listenerCount() const { return entries_.size(); }

  void Raise(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.token)) continue;
      (*e.handler)(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    const void* key;
    std::shared_ptr<Handler> handler;
  };
  [[nodiscard]] bool Contains(Token token) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.token == token; });
  }
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

// A designer-bound list of calls. Entries bound to a component keep a Ref to it, so a list
// copied with its object (Instantiate) calls the copy, and a destroyed target is skipped.
template <class... Args>
class EventList {
 public:
  // Binds a member operation of a live object.
  template <class T, class Method>
  void AddListener(T* target, Method method) {
    Ref<Object> ref(static_cast<Object*>(target));
    entries_.push_back({ref, true, [method](Object* o, Args... args) {
                          std::invoke(method, static_cast<T*>(o), args...);
                        }});
  }
  // Binds a plain callable that needs no target.
  void AddListener(std::function<void(Args...)> call) {
    entries_.push_back(
        {Ref<Object>(), false, [call = std::move(call)](Object*, Args... args) { call(args...); }});
  }
  void RemoveAllListeners() { entries_.clear(); }
  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      Object* target = e.target.Get();
      if (e.bound && target == nullptr) continue;
      e.call(target, args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> target;
    bool bound;
    std::function<void(Object*, Args...)> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
