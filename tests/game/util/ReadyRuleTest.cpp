#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/DoorManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/ProceduralLevelCreator.h"
#include "game/player/JiggleBone.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFootStepZone.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLookRotations.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DynamicHudFlashlightSwitch.h"

using namespace game;

namespace {

// The ready rule: at its first frame a component switches its object off when the scene has no data manager,
// before it looks for anything else.
template <class T>
class ReadyRule : public ::testing::Test {
  protected:
    void TearDown() override {
        if constexpr (requires { T::Ins; }) T::Ins.reset();
        PlayerStates::OnReady.Clear();
    }
};

// A component that follows the rule joins by adding its name here.
using FollowTheRule =
    ::testing::Types<PlayerController, PlayerHealth, PlayerLookRotations, PlayerFootStepZone, PlayerWeapons,
                     JiggleBone, OrbitCollision, DoorManager, ProceduralLevelCreator,
                     DynamicHudFlashlightSwitch, GameEventManager>;
TYPED_TEST_SUITE(ReadyRule, FollowTheRule);

TYPED_TEST(ReadyRule, SwitchesItsObjectOffWithoutTheDataManager) {
    GameTestWorld tw;
    auto& object = tw->Create("Player");
    object.AddComponent<TypeParam>();
    tw.Step(2);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
