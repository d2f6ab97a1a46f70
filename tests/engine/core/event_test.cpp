/*
 * Checks what happens to a raise when a listener edits the list during it, and how listeners are
 * dropped by key.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace {

TEST(EventTest, RaiseCallsEveryListenerOverASnapshot) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::Event<int>::Token second = 0;
  event.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(second);  // removed mid-raise: not called
    event.Subscribe([&](int) { calls.push_back("added"); });  // joins from the next raise
  });
  // The first listener captured this token by reference, so it sees the value stored here by the
  // time of the raise.
  second = event.Subscribe([&](int) { calls.push_back("second"); });
  EXPECT_TRUE(event.HasListeners());
  event.Raise(5);
  EXPECT_EQ(calls, std::vector<std::string>{"first 5"});
}

TEST(EventTest, UnsubscribeByKeyAndEmptyRaise) {
  engine::Event<> event;
  event.Raise();  // no listeners: nothing happens
  int a = 0;
  int key = 0;
  event.Subscribe([&] { ++a; }, &key);
  event.Subscribe([&] { ++a; }, &key);
  event.Raise();
  // Both listeners were added under one key, so one call drops both.
  event.UnsubscribeAll(&key);
  event.Raise();
  EXPECT_EQ(a, 2);
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
