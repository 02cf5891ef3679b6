#include <gtest/gtest.h>

#include "engine/io/SceneFile.h"
#include "engine/navigation/NavMesh.h"
#include "game/GameTestWorld.h"
#include "game/core/GameEventManager.h"
#include "game/core/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSounds.h"

using engine::Vec3;

namespace {

// The shipped Prologue loaded from its build index, stepped until the character can walk.
struct Prologue : GameTestWorld {
    engine::SceneObject* player = nullptr;
    game::PlayerSounds* sounds = nullptr;

    Prologue() {
        engine::InstallSceneFiles(world());
        world().scenes().LoadScene(5);
        Step();
        player = world().FindWithTag("Player");
        sounds = player ? player->GetComponent<game::PlayerSounds>() : nullptr;
        StepUntil(
            [&] {
                auto* c = player ? player->GetComponent<game::PlayerController>() : nullptr;
                return c && c->IsInitialized() && game::LevelManager::Ins &&
                       game::LevelManager::Ins->isReady();
            },
            600);
    }
    ~Prologue() {
        game::GameEventManager::OnReady.Clear();
        game::LevelManager::OnReady.Clear();
    }
    std::string StepClip() const {
        return sounds->footStepOverrideClip ? sounds->footStepOverrideClip->name : "";
    }
};

}  // namespace

TEST(Prologue, TheLevelComesUpWiredWithAWalkableWayFromTheCellToTheOffice) {
    Prologue p;
    ASSERT_TRUE(p.player && p.sounds);
    EXPECT_EQ(p->scenes().GetActiveScene().name, "Prologue");
    EXPECT_TRUE(game::LevelManager::Ins && game::LevelManager::Ins->isReady());
    for (const auto& line : p.logs())
        EXPECT_TRUE(line.type != engine::LogType::Warning && line.type != engine::LogType::Error) << line.text;
    EXPECT_NEAR(p.player->transform().position().y, 0.f, 0.1f);  // on the cell's floor

    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath({0, 0, -3}, {0, 1, 24}, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Length(), 26.f);
}

TEST(Prologue, TheCharacterWalksUpTheStepAndStairsThroughTheFootStepZones) {
    Prologue p;
    ASSERT_TRUE(p.sounds);
    ASSERT_NE(p.sounds->footStepClip, nullptr);
    EXPECT_EQ(p.sounds->footStepClip->name, "concrete");  // the level's default
    EXPECT_EQ(p.StepClip(), "");
    p.Press(engine::KeyCode::W);
    struct Stop {
        float z;
        const char* clip;
        float floor;
    };
    for (const Stop& s : {Stop{8.f, "metal", 0.f}, Stop{13.f, "metal", 0.2f}, Stop{21.f, "carpet", 1.f}}) {
        ASSERT_TRUE(p.StepUntil([&] { return p.player->transform().position().z > s.z; }, 60 * 30)) << s.z;
        EXPECT_EQ(p.StepClip(), s.clip) << s.z;
        EXPECT_NEAR(p.player->transform().position().y, s.floor, 0.1f) << s.z;
    }
}
