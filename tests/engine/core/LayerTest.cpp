/*
 * Checks the table of layer names, the bit masks made from it and setting a layer on objects. The
 * names are static and shared by all tests, so the first test resets them before and after its own
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(Layers, NamesMasksAndThirtyTwoSlots) {
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), LayerMask::IgnoreRaycast);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    // Slots without a name must not match the empty string.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(9, "Enemy");
    LayerMask::SetLayerName(31, "GUI");
    LayerMask::SetLayerName(32, "Nowhere");  // out of range: ignored
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::LayerToName(31), "GUI");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name adds no bit. The shifts are unsigned because layer 31 uses the top bit.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "GUI", "Unknown"}), (1u << 9) | (1u << 31));
    LayerMask m = LayerMask::GetMask({"Enemy"});
    EXPECT_TRUE(m.Contains(9));
    EXPECT_FALSE(m.Contains(0));
    // A mask has bits 0 to 31, so 32 must be refused and not shifted by.
    EXPECT_FALSE(m.Contains(32));
    EXPECT_TRUE(LayerMask(LayerMask::Everything).Contains(31));
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

TEST(Layers, SetLayerOnOneObjectOrItsWholeTree) {
    TestWorld tw;
    auto& root = tw->Create("root");
    auto& child = tw->Create("child");
    auto& grandchild = tw->Create("grandchild");
    child.transform().SetParent(&root.transform());
    grandchild.transform().SetParent(&child.transform());
    root.SetLayer(5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(child.layer(), 0);
    // The second argument carries the layer down the whole tree, grandchildren included.
    root.SetLayer(9, true);
    EXPECT_EQ(root.layer(), 9);
    EXPECT_EQ(child.layer(), 9);
    EXPECT_EQ(grandchild.layer(), 9);
}
