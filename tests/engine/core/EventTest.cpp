/*
 * Checks that an Event copes with its handler list changing while Raise is walking it, and that
 * the list follows the life of its owners. Handlers come in two forms: a component with a member
 * function, dropped once the component is destroyed, and a callable, removed through the token
 * that Add returned.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

class Listener : public Component {
  public:
    // Must be set before removeSelf is used, since OnValue removes itself through it.
    Event<int>* ev = nullptr;
    int calls = 0;
    void OnValue(int) {
        ++calls;
        if (removeSelf) ev->Remove(this, &Listener::OnValue);
    }
    bool removeSelf = false;
};

TEST(Events, HandlerRemovingItselfDuringRaise) {
    TestWorld tw;
    Event<int> ev;
    auto& a = tw->Create("a").AddComponent<Listener>();
    auto& b = tw->Create("b").AddComponent<Listener>();
    a.ev = b.ev = &ev;
    a.removeSelf = true;
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    // The handler of a leaves during this call, yet b behind it must not be skipped.
    ev.Raise(1);
    ev.Raise(2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

TEST(Events, AddingTwiceCallsTwiceAndRemoveTakesOne) {
    TestWorld tw;
    Event<int> ev;
    auto& a = tw->Create("a").AddComponent<Listener>();
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    ev.Raise(0);
    EXPECT_EQ(a.calls, 2);
    // One of the two entries goes, so the next raise takes calls from 2 to 3, not 4.
    ev.Remove(&a, &Listener::OnValue);
    ev.Raise(0);
    EXPECT_EQ(a.calls, 3);
}

TEST(Events, DestroyedOwnerDropsOut) {
    TestWorld tw;
    Event<int> ev;
    auto& a = tw->Create("a").AddComponent<Listener>();
    ev.Add(&a, &Listener::OnValue);
    EXPECT_TRUE(ev.HasHandlers());
    tw->DestroyImmediate(a.gameObject());
    ev.Raise(0);
    EXPECT_FALSE(ev.HasHandlers());
}

TEST(Events, TokenHandlers) {
    Event<> ev;
    int n = 0;
    auto t = ev.Add([&] { ++n; });
    ev.Raise();
    ev.Remove(t);
    ev.Raise();
    EXPECT_EQ(n, 1);
}

TEST(Events, RemovedDuringARaiseIsNotCalledAddedIsCalledNextTime) {
    Event<> ev;
    std::vector<std::string> calls;
    // Both are captured by reference because they get their values later: late after the lambda
    // that removes it, added during the first raise. A zero in added means not added yet and keeps
    // the second raise from adding another.
    Event<>::Token late = 0, added = 0;
    ev.Add([&] {
        calls.push_back("first");
        ev.Remove(late);
        if (!added) added = ev.Add([&] { calls.push_back("added"); });
    });
    late = ev.Add([&] { calls.push_back("late"); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Events, ClearedDuringARaiseCallsNoMore) {
    Event<> ev;
    int later = 0;
    ev.Add([&] { ev.Clear(); });
    ev.Add([&] { ++later; });
    ev.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(ev.HasHandlers());
}
