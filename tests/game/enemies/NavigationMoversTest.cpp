/*
 * Steps a test world frame by frame to check three components that move objects over a navmesh:
 * one drops its object onto the floor, one carries an agent over an off-mesh link, one makes a
 * friend follow the player. A test places its objects, advances the world for some frames or until
 * a condition holds, then compares positions, agent flags and logs. The last test needs no
 * navmesh: it builds its object from JSON and reads the fields back.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/SceneFile.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/AgentLinkMover.h"
#include "game/enemies/FriendBehavior.h"
#include "game/enemies/NavmeshPosition.h"
#include "support/NavFixtureLevel.h"
#include "support/TestWorld.h"

using namespace engine;
using game::AgentLinkMover;
using game::FriendBehavior;
using game::LinkTraversal;
using game::NavmeshPosition;

namespace {

class NavigationMoversTest : public ::testing::Test {
  protected:
    // The level is built in this world, so the world has to be declared first: members are
    // constructed in declaration order and destroyed in reverse.
    TestWorld tw;
    NavFixtureLevel level{tw.world()};
};

}  // namespace

TEST_F(NavigationMoversTest, NavmeshPositionDropsOntoTheFloorOnce) {
    struct Case {
        float height;
        bool dropped;
    };
    // The floor is found from a height of 50 but not from 150, so the reach of the search lies
    // between the two.
    for (const Case& c : {Case{50.f, true}, Case{150.f, false}}) {
        tw.ClearLogs();
        auto& o = tw->Create("Crate");
        o.transform().SetPosition({3, c.height, 4});
        o.AddComponent<NavmeshPosition>();
        tw.Step();
        const Vec3 p = o.transform().position();
        if (c.dropped) {
            EXPECT_NEAR(p.y, 0.f, 0.05f);
            EXPECT_EQ(p.x, 3.f);
            EXPECT_EQ(p.z, 4.f);
            // Once done, the component removes itself, so it cannot pull the crate down again
            // after a later move.
            EXPECT_EQ(o.GetComponent<NavmeshPosition>(), nullptr);
        } else {
            tw.Step(5);
            EXPECT_EQ(o.transform().position().y, c.height);
            EXPECT_NE(o.GetComponent<NavmeshPosition>(), nullptr);  // still trying
        }
        EXPECT_EQ(tw.CountLogs("Repositioning onto Navmesh: Crate"), c.dropped ? 1 : 0) << c.height;
    }
}

TEST_F(NavigationMoversTest, AgentLinkMoverCrossesTheLinkByEachTraversal) {
    struct Case {
        LinkTraversal traversal;
        int minFrames, maxFrames;  // frames spent on the link
        float peak;                // highest point over the gap
    };
    // At 60 frames a second, 2 m at 3.5 m/s takes 0.57 s or about 34 frames, hence the band of 33
    // to 37. Half a second is 30 frames, and the completing one makes 31.
    const Case cases[] = {
        {LinkTraversal::Instant, 1, 1, 0.f},
        {LinkTraversal::Linear, 33, 37, 0.f},  // 2 m at 3.5 m/s
        {LinkTraversal::Arc, 31, 31, 2.f},     // half a second, 2 m high, completed in the frame the arc ends
    };
    auto& goal = tw->Create("Goal");
    goal.transform().SetPosition({15, 0, 0});
    for (const Case& c : cases) {
        auto& agent = level.MakeAgent("Walker", {5, 0, 0});
        auto& mover = agent.gameObject().AddComponent<AgentLinkMover>();
        mover.target = &goal.transform();
        mover.traversal = c.traversal;
        ASSERT_TRUE(tw.StepUntil([&] { return agent.isOnOffMeshLink(); }, 300));
        EXPECT_FALSE(agent.autoTraverseOffMeshLink);
        // Read while the agent is still on the link, because the loop below ends when it has left
        // it.
        const float endX = agent.currentOffMeshLinkData().endPos.x;
        int frames = 0;
        float peak = 0.f;
        // The cap ends the loop for a mover that does not complete; its 100 frames then fail the
        // maxFrames check.
        while (agent.isOnOffMeshLink() && frames < 100) {
            tw.Step();
            ++frames;
            peak = std::max(peak, agent.transform().position().y);
            // The frame that completes the link may also walk on, so one frame's walk past the end
            // is allowed: 3.5 / 60, about 0.06 m.
            EXPECT_LE(agent.transform().position().x, endX + agent.speed / 60.f + 1e-3f);
        }
        EXPECT_GE(frames, c.minFrames) << static_cast<int>(c.traversal);
        EXPECT_LE(frames, c.maxFrames) << static_cast<int>(c.traversal);
        EXPECT_NEAR(peak, c.peak, 0.06f) << static_cast<int>(c.traversal);
        EXPECT_TRUE(tw.StepUntil(
            [&] {
                return FlatDistance(agent.transform().position(), {15, 0, 0}) < 1e-3f;
            },
            300));
        tw->DestroyImmediate(agent.gameObject());
    }
}

TEST_F(NavigationMoversTest, InstantTraversalPlacesTheAgentAtTheFarEnd) {
    auto& goal = tw->Create("Goal");
    goal.transform().SetPosition({15, 0, 0});
    auto& agent = level.MakeAgent("Walker", {5, 0, 0});
    auto& mover = agent.gameObject().AddComponent<AgentLinkMover>();
    mover.target = &goal.transform();
    mover.traversal = LinkTraversal::Instant;
    ASSERT_TRUE(tw.StepUntil([&] { return agent.isOnOffMeshLink(); }, 300));
    const Vec3 end = agent.currentOffMeshLinkData().endPos;
    tw.Step();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    // Completed at the far end, then one frame's walk on.
    EXPECT_NEAR(agent.transform().position().x - end.x, agent.speed / 60.f, 0.02f);
}

TEST_F(NavigationMoversTest, FriendFollowsThePlayerAndCanBeHeld) {
    auto& player = tw->Create("Hero");
    player.tag = "Player";
    player.transform().SetPosition({7, 0, 7});
    auto& agent = level.MakeAgent("Friend", {-7, 0, -7});
    auto& friendly = agent.gameObject().AddComponent<FriendBehavior>();
    tw.Step();
    EXPECT_TRUE(friendly.isReady);
    EXPECT_EQ(friendly.agent.get(), &agent);
    EXPECT_TRUE(tw.StepUntil(
        [&] {
            return FlatDistance(agent.transform().position(), {7, 0, 7}) < 1e-3f;
        },
        600));

    player.transform().SetPosition({-6, 0, 6});
    tw.Step(60);
    friendly.stopAgent = true;
    // Switched off by hand to show that the held friend's next frame switches position updates on
    // again.
    agent.updatePosition = false;
    tw.Step();
    // Taken one frame after the hold, when it has taken effect; the 60 frames that follow must not
    // move the agent at all, hence the exact comparison.
    const Vec3 held = agent.transform().position();
    tw.Step(60);
    EXPECT_TRUE(agent.isStopped);
    EXPECT_TRUE(agent.updatePosition);
    EXPECT_TRUE(agent.updateRotation);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_GT(agent.remainingDistance(), 1.f);  // still aimed at the player
}

TEST_F(NavigationMoversTest, FriendWithoutAPlayerWaits) {
    auto& agent = level.MakeAgent("Friend", {-7, 0, -7});
    auto& friendly = agent.gameObject().AddComponent<FriendBehavior>();
    tw.Step(3);
    EXPECT_FALSE(friendly.isReady);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_TRUE(tw.HasLog("FriendBehavior on 'Friend' needs a NavMeshAgent and a Player"));
}

TEST(FriendBehaviorData, LevelFilesSetItsFields) {
    TestWorld tw;
    const auto file = engine::Json::parse(R"({"objects": [{"name": "Friend", "components": [
        {"type": "FriendBehavior", "followLayers": 5, "stopAgent": true}]}]})");
    auto roots = engine::SceneFile::Build(tw.world(), file, "level");
    ASSERT_EQ(roots.size(), 1u);
    auto* friendBehavior = roots[0]->GetComponent<FriendBehavior>();
    ASSERT_NE(friendBehavior, nullptr);
    EXPECT_EQ(friendBehavior->followLayers, 5u);
    EXPECT_TRUE(friendBehavior->stopAgent);
    EXPECT_EQ(tw.CountLogs(engine::LogType::Warning), 0);
}
