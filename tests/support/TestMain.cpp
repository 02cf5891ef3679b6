// The test programs' main: registers the component types, then runs the tests.
#include <gtest/gtest.h>

#include "engine/RegisterTypes.h"
#include "engine/core/Registry.h"
#include "game/RegisterTypes.h"

int main(int argc, char** argv) {
    engine::RegisterTypes();
    game::RegisterTypes();
    engine::Registry::RunStartupRegistrations();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
