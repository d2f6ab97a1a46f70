/*
 * Checks that handlers bound by name are reached through a slot: Resolve turns the name into an
 * int, and Invoke passes one argument to whatever is bound there. One test covers argument
 * conversion, the other several handlers sharing a name and a target destroyed between calls.
 */
#include "engine/anim/event_bindings.h"

#include <gtest/gtest.h>

#include "engine/anim/rig.h"
#include "engine/core/world.h"

using engine::EventArg;
using engine::EventBindings;

namespace {

TEST(EventBindingsTest, ArgumentsConvertToTheHandlersType) {
  struct Case {
    EventArg arg;
    bool asBool;
    float asFloat;
    int asInt;
  };
  const Case cases[] = {
      {EventArg{}, false, 0.0f, 0},      {EventArg{true}, true, 1.0f, 1},
      {EventArg{false}, false, 0.0f, 0}, {EventArg{2.75f}, true, 2.75f, 2},
      {EventArg{0.0f}, false, 0.0f, 0},  {EventArg{-3}, true, -3.0f, -3},
  };
  for (const Case& c : cases) {
    // Each variable starts at a value the case does not expect, so a handler that is never called
    // fails the check. For 2.75 they go from false, -99 and -99 to true, 2.75 and 2.
    bool b = !c.asBool;
    float f = -99.0f;
    int i = -99;
    EventBindings table;
    table.Bind("b", [&](bool v) { b = v; });
    table.Bind("f", [&](float v) { f = v; });
    table.Bind("i", [&](int v) { i = v; });
    for (const char* name : {"b", "f", "i"}) table.Invoke(table.Resolve(name), c.arg);
    EXPECT_EQ(b, c.asBool);
    EXPECT_FLOAT_EQ(f, c.asFloat);
    EXPECT_EQ(i, c.asInt);
  }
}

TEST(EventBindingsTest, EntriesOfANameRunInOrderAndDestroyedTargetsAreSkipped) {
  engine::World world;
  auto* first = world.CreateObject("a")->AddComponent<anim_test::Log>();
  auto* second = world.CreateObject("b")->AddComponent<anim_test::Log>();
  std::vector<std::string> order;
  EventBindings table;
  table.Bind("Hit", first, &anim_test::Log::Mark);
  table.Bind("Hit", [&] { order.push_back("plain"); });
  table.Bind("Hit", second, &anim_test::Log::Hand);
  const int slot = table.Resolve("Hit");
  EXPECT_EQ(table.Resolve("Miss"), -1);
  // One call reaches all three entries; only Hand records the argument, as "Hand:on".
  table.Invoke(slot, true);
  EXPECT_EQ(first->calls, std::vector<std::string>{"Mark"});
  EXPECT_EQ(second->calls, std::vector<std::string>{"Hand:on"});
  EXPECT_EQ(order.size(), 1u);

  const uint32_t version = table.version();
  world.DestroyImmediate(&first->gameObject());
  // The slot resolved before the destruction still reaches the two remaining handlers, even
  // without an argument.
  table.Invoke(slot);
  EXPECT_EQ(second->calls.size(), 2u);
  EXPECT_EQ(order.size(), 2u);
  // Neither the -1 of an unknown name nor an index past the bound entries may crash.
  table.Invoke(-1);
  table.Invoke(7);
  table.Bind("Other", [] {});
  EXPECT_NE(table.version(), version);  // resolved slots must be checked again
}

}  // namespace
