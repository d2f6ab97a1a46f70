/*
 * Checks how listeners join and leave a GameEvent channel and who hears a raise. A listener
 * registers when it goes live and leaves when it is destroyed, not when it is disabled. The
 * channel belongs to no scene, so it carries on across scene loads with whichever listeners exist
 * at that moment.
 */
#include "game/frame/game_event.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

using game::GameEvent;
using game::GameEventListener;

class GameEventTest : public ::testing::Test {
 protected:
  GameEventListener* Listen(const char* name, int* count) {
    engine::World& w = engine::World::Current();
    // Designer values are set before the object goes live, as a scene builder does.
    engine::GameObject* o = w.CreateObject(name);
    o->SetActive(false);
    auto* l = o->AddComponent<GameEventListener>();
    l->_gameEvent = &channel;
    l->_onRaised.AddListener([count] { ++*count; });
    o->SetActive(true);
    return l;
  }
  // Declared before the world and so destroyed after it: listeners that leave the channel as the
  // world goes down still find it alive.
  GameEvent channel;
  engine::World world;
};

TEST_F(GameEventTest, RaisingWithoutListenersDoesNothing) {
  channel.Invoke();
  EXPECT_EQ(channel.listenerCount(), 0u);
}

TEST_F(GameEventTest, ListenersJoinWhenCreatedAndLeaveWhenDestroyed) {
  int first = 0;
  int second = 0;
  GameEventListener* a = Listen("a", &first);
  Listen("b", &second);
  EXPECT_EQ(channel.listenerCount(), 2u);
  channel.Invoke();
  world.DestroyImmediate(&a->gameObject());
  channel.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(channel.listenerCount(), 1u);
}

TEST_F(GameEventTest, ADisabledListenerStillHearsTheChannel) {
  int heard = 0;
  GameEventListener* l = Listen("l", &heard);
  // Switching the object off does not take the listener out of the channel; only destroying it or
  // deregistering it does.
  l->gameObject().SetActive(false);
  channel.Invoke();
  EXPECT_EQ(heard, 1);
}

TEST_F(GameEventTest, RegisteringTwiceOrDeregisteringAnAbsentListenerChangesNothing) {
  int heard = 0;
  GameEventListener* l = Listen("l", &heard);
  channel.Register(l);
  channel.Invoke();
  EXPECT_EQ(heard, 1);
  channel.Deregister(l);
  channel.Deregister(l);
  channel.Invoke();
  EXPECT_EQ(heard, 1);
}

TEST_F(GameEventTest, TheChannelOutlivesTheSceneAndReachesTheNextScenesListeners) {
  int old = 0;
  int next = 0;
  world.AddScene("one", [&](engine::Scene&) { Listen("old", &old); });
  world.AddScene("two", [&](engine::Scene&) { Listen("new", &next); });
  world.LoadSceneNow(0);
  world.LoadScene(1);
  // LoadScene only queues the change, and this step carries it out and removes the old listener.
  world.Step();
  channel.Invoke();
  EXPECT_EQ(old, 0);
  EXPECT_EQ(next, 1);
}

TEST_F(GameEventTest, ACopiedListenerRegistersWithTheSameChannel) {
  int heard = 0;
  GameEventListener* l = Listen("l", &heard);
  world.Instantiate(l->gameObject());
  channel.Invoke();
  // The copy keeps both the channel and the callback, so one raise adds to the same counter twice.
  EXPECT_EQ(heard, 2);
}

}  // namespace
