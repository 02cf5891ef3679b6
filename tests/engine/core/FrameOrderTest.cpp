#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Writes every step of a frame it takes part in: hooks, a routine on each kind of wait, a clip event.
class FrameOrderProbe : public Component {
  public:
    std::vector<std::string> lines;
    void Update() override { lines.push_back("Update"); }
    void LateUpdate() override { lines.push_back("LateUpdate"); }
    void OnGUI() override { lines.push_back("OnGUI"); }
    void ClipEvent() { lines.push_back("clip event"); }
    Routine NextFrames() {
        for (;;) {
            co_await NextFrame{};
            lines.push_back("routine");
        }
    }
    Routine EndsOfFrame() {
        for (;;) {
            co_await EndOfFrame{};
            lines.push_back("end of frame");
        }
    }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(FrameOrderProbe, .Message("ClipEvent", &FrameOrderProbe::ClipEvent));

// Update, routines, animation and its events, LateUpdate, OnGUI, end-of-frame routines.
TEST(FrameOrder, RoutinesAndAnimationTakeTheirPlacesBetweenTheHooks) {
    TestWorld tw(0.1f);
    auto& obj = tw->Create("o");
    auto& probe = obj.AddComponent<FrameOrderProbe>();
    auto& anim = obj.AddComponent<Animation>();
    auto clip = AnimationClip::Create("tick", 0.1f, WrapMode::Loop);
    clip->AddEvent({0.05f, "ClipEvent", {}});
    anim.AddClip(clip, "tick");
    tw.Step();  // Start runs
    probe.StartRoutine(probe.EndsOfFrame());
    probe.StartRoutine(probe.NextFrames());
    anim.Play("tick");
    probe.lines.clear();
    tw.Step();
    EXPECT_EQ(probe.lines, (std::vector<std::string>{"Update", "routine", "clip event", "LateUpdate", "OnGUI",
                                                     "end of frame"}));
}

namespace {

// Writes its name into a shared journal in LateUpdate; its place comes from its order.
class OrderedLate : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int order = 0;
    OrderedLate* spawnOnce = nullptr;  // added to the world from inside this LateUpdate
    void LateUpdate() override {
        journal->push_back(label);
        if (spawnOnce) {
            auto& added = gameObject().AddComponent<OrderedLate>();
            added.journal = journal;
            added.label = "added";
            added.order = -100;
            spawnOnce = nullptr;
        }
    }
    int LateUpdateOrder() const override { return order; }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(OrderedLate, );

// LateUpdate runs by order, equal orders in creation order; one added during the pass waits a frame and then
// takes its place.
TEST(FrameOrder, LateUpdateFollowsItsOrderThenCreation) {
    TestWorld tw(0.1f);
    std::vector<std::string> journal;
    const std::vector<std::pair<std::string, int>> made = {
        {"a0", 0}, {"b10", 10}, {"c-5", -5}, {"d0", 0}, {"e-5", -5}};
    std::vector<OrderedLate*> parts;
    for (const auto& [label, order] : made) {
        auto& c = tw->Create(label).AddComponent<OrderedLate>();
        c.journal = &journal;
        c.label = label;
        c.order = order;
        parts.push_back(&c);
    }
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c-5", "e-5", "a0", "d0", "b10"}));

    parts[0]->spawnOnce = parts[0];
    journal.clear();
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c-5", "e-5", "a0", "d0", "b10"}));
    journal.clear();
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"added", "c-5", "e-5", "a0", "d0", "b10"}));
}
