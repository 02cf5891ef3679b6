/*
 * Drives an IM component through its public members and checks item lookup, adding, merging,
 * splitting, removing, saving and loading. The tests write XML files into a GameTestWorld, call IM
 * and compare the resulting list, the saved file or the log. The database has to be loaded before
 * items are added, because an add is refused for an id it lacks. The inventory is a list of shared
 * ItemRecord pointers, and some tests push records straight into it to reach a state that
 * AddItemToInventory would refuse.
 */
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/IM.h"

using game::IM;
using game::ItemRecord;

namespace {

constexpr const char* kDatabase = "/GameData/DataBase/itemsDB.xml";
constexpr const char* kInventory = "/GameData/DataSave/inventory.xml";

// A small database: ids follow positions.
IM& MakeInventory(GameTestWorld& tw) {
    // Items 1 and 3 stack to 99 and the key to 1, and item 3 sits inside a GROUP to show that
    // nested items are found. Ids equal positions because position 0 holds a placeholder.
    tw.WriteData(kDatabase,
                 "<DB><ITEM id=\"1\" name=\"Floppy Disk\" pickupName=\"Disk\" icon=\"i1\" model=\"m1\" "
                 "stackSize=\"99\" "
                 "description=\"Saves.\"/>"
                 "<ITEM id=\"2\" name=\"Office Key\" pickupName=\"Key\" stackSize=\"1\"/>"
                 "<GROUP><ITEM id=\"3\" name=\"Shotgun Shells\" stackSize=\"99\" extra=\"x\"/></GROUP></DB>");
    // The component belongs to the world, so the returned reference is good only while tw lives.
    IM& im = tw->Create("Stores").AddComponent<IM>();
    im.LoadItemsDB();
    return im;
}

ItemRecord Item(int id, int quantity) {
    ItemRecord r;
    r.id = id;
    r.quantity = quantity;
    return r;
}

// Keeps the list order, so one comparison covers the number of entries and how a quantity was
// split.
std::vector<int> Quantities(const IM& im) {
    std::vector<int> q;
    for (auto& e : im.inventory)
        q.push_back(e->quantity);
    return q;
}

}  // namespace

TEST(ItemDatabase, LooksItemsUpByNameAndIdWithThePartsDefaults) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    ASSERT_EQ(im.itemDatabase.size(), 4u);
    EXPECT_EQ(im.itemDatabase[0]->name, "") << "the placeholder";
    EXPECT_EQ(im.GetItemByName("Shotgun Shells"), 3);
    // An unknown name or id gives 1, the same answer as a real hit on the first record. A caller
    // that must tell the two apart can use GetItemInDataBaseByName, which gives null.
    EXPECT_EQ(im.GetItemByName("Nothing"), 1);
    EXPECT_EQ(im.GetItemByID(2), 2);
    EXPECT_EQ(im.GetItemByID(42), 1);
    EXPECT_EQ(im.GetItemInDataBaseByName("Nothing"), nullptr);
    EXPECT_EQ(im.CreateItemByName("Nothing", 3), nullptr);

    auto made = im.CreateItemByName("Floppy Disk", 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->quantity, 4);
    EXPECT_EQ(made->pickupName, "Disk");
    EXPECT_EQ(made->stackSize, 0) << "records built from the database carry no stack size";
    EXPECT_TRUE(im.inventory.empty());

    // This constructor is not given im, yet it fills the texts from the database im loaded. The
    // form that takes im leaves pickupName empty but still sets the icon.
    ItemRecord fromIns(1);
    EXPECT_EQ(fromIns.name, "Floppy Disk");
    EXPECT_EQ(fromIns.description, "Saves.");
    ItemRecord fromManager(1, im);
    EXPECT_EQ(fromManager.pickupName, "");
    EXPECT_EQ(fromManager.icon, "i1");
}

TEST(ItemDatabase, AFaultyDatabaseLeavesSafeAnswers) {
    GameTestWorld tw;
    IM& im = tw->Create("Stores").AddComponent<IM>();
    im.LoadItemsDB();
    EXPECT_TRUE(tw.HasLog("[Item] No Item DB found!"));
    ASSERT_EQ(im.itemDatabase.size(), 1u);
    // An unknown id falls back to position 1. With only the placeholder loaded that position is
    // missing too, so the name stays empty.
    ItemRecord unknown(5);  // position 1 does not exist
    EXPECT_EQ(unknown.name, "");
    EXPECT_TRUE(tw.HasLog("[Item] The item database has no record at position 1"));
    EXPECT_EQ(im.StackSizeOf(5), 1);

    // Warnings count the ITEM elements of the file from 1, while positions count the accepted
    // ones: the element with id x is skipped, so the second element, Zero, lands at position 1. A
    // stack size of 0, by which nothing could be split, becomes 1.
    tw.WriteData(kDatabase,
                 "<DB><ITEM id=\"x\" name=\"Bad\" stackSize=\"5\"/><ITEM id=\"1\" name=\"Zero\" "
                 "stackSize=\"0\"/><ITEM id=\"2\" name=\"None\"/></DB>");
    im.LoadItemsDB();
    ASSERT_EQ(im.itemDatabase.size(), 3u);
    EXPECT_EQ(im.itemDatabase[1]->name, "Zero");
    EXPECT_EQ(im.itemDatabase[1]->stackSize, 1);
    EXPECT_EQ(im.itemDatabase[2]->stackSize, 1);
    EXPECT_TRUE(tw.HasLog("itemsDB.xml: ITEM 1 has no valid \"id\" (\"x\"), skipped"));
    EXPECT_TRUE(tw.HasLog("itemsDB.xml: ITEM 2 has the stack size 0, using 1"));
    im.AddItemToInventory(Item(1, 5));
    EXPECT_EQ(Quantities(im), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(Inventory, RefreshMergesByIdAndSplitsByStackSize) {
    struct Case {
        std::vector<ItemRecord> added;
        std::vector<int> quantities;
    };
    // 250 shells fill two stacks of 99 and leave 52. Adding 150 and then 100 ends the same way,
    // because the parts of one id are summed before they are split again.
    const Case cases[] = {
        {{Item(3, 250)}, {99, 99, 52}},
        {{Item(3, 150), Item(3, 100)}, {99, 99, 52}},
        {{Item(3, 3), Item(3, 2)}, {5}},
        {{Item(2, 3)}, {1, 1, 1}},
        {{Item(3, 99), Item(1, 1), Item(3, 1)}, {99, 1, 1}},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        IM& im = MakeInventory(tw);
        for (const ItemRecord& r : c.added)
            EXPECT_TRUE(im.AddItemToInventory(r));
        EXPECT_EQ(Quantities(im), c.quantities);
    }
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    // A merge within the stack size, 3 + 2 = 5, keeps the first record object and its internalID.
    // Going past it, 5 + 100 = 105, puts new records for 99 and 6 in the list, so a pointer taken
    // earlier may no longer be an entry.
    im.AddItemToInventory(Item(3, 3));
    auto first = im.inventory[0];
    first->internalID = 77;
    im.AddItemToInventory(Item(3, 2));
    EXPECT_EQ(im.inventory[0], first) << "a merged entry keeps its first object";
    EXPECT_EQ(im.inventory[0]->internalID, 77);
    im.AddItemToInventory(Item(3, 100));
    EXPECT_EQ(im.inventory[0]->internalID, 0) << "split entries are new";
    EXPECT_EQ(im.inventory[1]->name, "Shotgun Shells");
    EXPECT_TRUE(tw.HasLog("Shotgun Shells added to stack: 100"));
}

TEST(Inventory, SlotLimitsRefuseWhatDoesNotFit) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    // Pushed directly, since an add would refuse the ids 100 to 197, which the database lacks. The
    // ids differ, so nothing merges and 98 slots are taken.
    for (int i = 0; i < 98; ++i)
        im.inventory.push_back(std::make_shared<ItemRecord>(Item(100 + i, 1)));
    EXPECT_TRUE(im.AddItemToInventory(Item(3, 50))) << "a quantity below the stack size fits";
    EXPECT_EQ(im.inventory.size(), 99u);
    EXPECT_FALSE(im.AddItemToInventory(Item(2, 1))) << "1 + 99 is not below 99";
    EXPECT_EQ(im.inventory.size(), 99u);
    EXPECT_TRUE(tw.HasLog("Inventory Full! Please add more slots on the IM gameObject if you need"));
    EXPECT_FALSE(tw.HasLog("Office Key added to stack"));
    // With 100 entries the list form refuses even one shell, although it could join the stack of
    // 50.
    im.inventory.push_back(std::make_shared<ItemRecord>(Item(500, 1)));
    EXPECT_FALSE(im.AddItemToInventory(std::vector<ItemRecord>{Item(3, 1)}));
}

TEST(Inventory, TheListFormAddsWhatFitsAndSaysWhenSomethingDidNot) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    // Once the floppies have merged, 1 + 2 = 3, two of the three slots are taken, so the shells
    // refused by the first call are accepted by the second. A false result does not mean that
    // nothing was added.
    im.inventorySlots = 3;
    EXPECT_FALSE(
        im.AddItemToInventory(std::vector<ItemRecord>{Item(1, 1), Item(2, 1), Item(1, 2), Item(3, 1)}));
    EXPECT_EQ(Quantities(im), (std::vector<int>{3, 1})) << "the floppies merged, the shells did not fit";
    EXPECT_TRUE(im.AddItemToInventory(std::vector<ItemRecord>{Item(3, 1)}));
    EXPECT_EQ(Quantities(im), (std::vector<int>{3, 1, 1}));
}

TEST(Inventory, QuantitiesOfANameCountAsOneTotal) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    // -1 means no entry of that name, unlike 0, which is an entry that has been used up.
    EXPECT_EQ(im.GetInventoryItemQuantity("Shotgun Shells"), -1);
    EXPECT_FALSE(im.IsItemOnInventoryByName("Shotgun Shells"));
    im.RemoveInventoryItemQuantity("Shotgun Shells", 1);
    EXPECT_TRUE(im.inventory.empty());

    im.AddItemToInventory(Item(3, 250));
    EXPECT_EQ(im.GetInventoryItemQuantity("Shotgun Shells"), 250);
    // Amounts apply to the sum over the stacks, which are then split again: 250 - 1 = 249 gives
    // 99, 99, 51, and 249 + 50 = 299 gives three full stacks and 2.
    im.RemoveInventoryItemQuantity("Shotgun Shells", 1);
    EXPECT_EQ(Quantities(im), (std::vector<int>{99, 99, 51})) << "one unit used is one unit gone";
    im.AddInventoryItemQuantity("Shotgun Shells", 50);
    EXPECT_EQ(Quantities(im), (std::vector<int>{99, 99, 99, 2}));
    im.OverrideInventoryItemQuantity("Shotgun Shells", 100);
    EXPECT_EQ(Quantities(im), (std::vector<int>{99, 1}));
    EXPECT_TRUE(tw.HasLog("Shotgun Shells current stack size: 100"));

    im.FlushInventory();
    im.AddItemToInventory(Item(1, 3));
    // Taking 5 from 3 stops at 0 and the entry stays listed, so the two name checks below give
    // different answers.
    im.RemoveInventoryItemQuantity("Floppy Disk", 5);
    EXPECT_EQ(im.GetInventoryItemQuantity("Floppy Disk"), 0);
    EXPECT_TRUE(im.IsItemOnInventoryByName("Floppy Disk"));
    EXPECT_FALSE(im.IsItemLeftOnInventoryByName("Floppy Disk"));
}

TEST(Inventory, RemovalsTakeTheVeryEntry) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    im.AddItemToInventory(Item(1, 2));
    im.AddItemToInventory(Item(2, 1));
    // The internalID differs from the key's id 2, so the checks show which field is compared.
    im.inventory[1]->internalID = 9;
    EXPECT_TRUE(im.IsItemOnInventoryByID(9));
    EXPECT_FALSE(im.IsItemOnInventoryByID(2)) << "the id field is not compared";
    auto key = im.GetItemByInternalID(9);
    // An equal copy is a different object, and deletion goes by the pointer, so both entries stay.
    im.DeleteItemFromInventory(std::make_shared<ItemRecord>(*key));
    EXPECT_EQ(im.inventory.size(), 2u);
    auto& pickup = tw->Create("key pickup");
    // RemoveItem also destroys the pickup. The handle, unlike the plain reference, can still be
    // asked afterwards whether its object exists.
    engine::Ref<engine::SceneObject> handle(pickup);
    im.RemoveItem(&pickup, key);
    EXPECT_EQ(im.inventory.size(), 1u);
    EXPECT_FALSE(im.IsItemOnInventoryByID(9));
    tw.Step(2);
    EXPECT_FALSE(handle);
}

TEST(Inventory, TheFileKeepsIdsAndQuantitiesAndTakesTextsFromTheDatabase) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    im.AddItemToInventory(Item(3, 120));
    im.AddItemToInventory(Item(2, 1));
    im.inventory.push_back(std::make_shared<ItemRecord>(Item(42, 6)));
    im.inventory.back()->internalID = 5;
    im.SaveInventory(im.inventory);
    EXPECT_EQ(tw.ReadData(kInventory),
              "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<INVENTORY>\n"
              "  <ITEM id=\"3\" internalID=\"0\" quantity=\"99\" />\n"
              "  <ITEM id=\"3\" internalID=\"0\" quantity=\"21\" />\n"
              "  <ITEM id=\"2\" internalID=\"0\" quantity=\"1\" />\n"
              "  <ITEM id=\"42\" internalID=\"5\" quantity=\"6\" />\n</INVENTORY>\n");
    im.LoadInventory();
    ASSERT_EQ(Quantities(im), (std::vector<int>{99, 21, 1, 6}));
    EXPECT_EQ(im.inventory[0]->name, "Shotgun Shells");
    EXPECT_EQ(im.inventory[3]->id, 42);
    EXPECT_EQ(im.inventory[3]->internalID, 5);
    EXPECT_EQ(im.inventory[3]->name, "Floppy Disk") << "an unknown id takes the first record's texts";

    // The argument is what gets written: im.inventory still has four entries here, yet the file
    // ends up with an empty root.
    im.SaveInventory({});
    EXPECT_EQ(tw.ReadData(kInventory), "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<INVENTORY />\n");
}

TEST(Inventory, FaultyInventoryFilesLoadWhatTheyCan) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    im.LoadInventory();
    EXPECT_TRUE(tw.HasLog("[Item] No inventory file found."));
    tw.WriteData(kInventory, "<ITEM id=\"1\" internalID=\"0\" quantity=\"3\"/>");
    im.LoadInventory();
    EXPECT_TRUE(im.inventory.empty()) << "a root that is itself an item holds no list";
    // The second and third items each have an unreadable number, and the text breaks off inside
    // the fourth. The good first item is kept all the same, and its missing internalID is
    // accepted.
    tw.WriteData(kInventory,
                 "<INVENTORY><ITEM id=\"1\" quantity=\"3\"/><ITEM id=\"?\" quantity=\"1\"/>"
                 "<ITEM id=\"2\" quantity=\"many\"/><ITEM id=\"3\" quan");
    im.LoadInventory();
    EXPECT_EQ(Quantities(im), (std::vector<int>{3, 1}));
}

TEST(Inventory, HugeQuantitiesStayWithinTheSlotsAndNeverWrap) {
    struct Case {
        const char* what;
        const char* file;  // inventory.xml
        std::function<void(IM&)> act;
        size_t entries;
        long long total;  // of the item id 2 (stack size 1) or 3 (stack size 99)
        bool full;        // "Inventory Full!" logged
    };
    // Loading keeps a big quantity as one entry, and a refresh or a change splits it. Two million
    // keys that stack to 1 exceed 99 slots, so the surplus stays inside the 99 entries and one
    // used leaves 1999999. Merging two entries of 2147483647 stops at that value. Shells fit up to
    // 99 * 99 = 9801, so 9802 is refused and the 5 stay.
    const Case cases[] = {
        {"two million of a stack of 1, then one used", "<I><ITEM id=\"2\" quantity=\"2000000\"/></I>",
         [](IM& im) { im.RemoveInventoryItemQuantity("Office Key", 1); }, 99, 1999999, true},
        {"an add to an inventory past its slots", "<I><ITEM id=\"2\" quantity=\"2000000\"/></I>",
         [](IM& im) { EXPECT_FALSE(im.AddItemToInventory(Item(1, 1))); }, 1, 2000000, true},
        {"the largest quantity, then a refresh", "<I><ITEM id=\"2\" quantity=\"2147483647\"/></I>",
         [](IM& im) { im.RefreshInventory(); }, 99, 2147483647, true},
        {"two of the largest quantity merge without wrapping",
         "<I><ITEM id=\"3\" quantity=\"2147483647\"/><ITEM id=\"3\" quantity=\"2147483647\"/></I>",
         [](IM& im) { im.RefreshInventory(); }, 99, 2147483647, true},
        {"adding the largest amount is refused", "<I><ITEM id=\"3\" quantity=\"5\"/></I>",
         [](IM& im) { im.AddInventoryItemQuantity("Shotgun Shells", 2147483647); }, 1, 5, true},
        {"overriding past the slots is refused", "<I><ITEM id=\"3\" quantity=\"5\"/></I>",
         [](IM& im) { im.OverrideInventoryItemQuantity("Shotgun Shells", 99 * 99 + 1); }, 1, 5, true},
        {"overriding to what fits", "<I><ITEM id=\"3\" quantity=\"5\"/></I>",
         [](IM& im) { im.OverrideInventoryItemQuantity("Shotgun Shells", 99 * 99); }, 99, 99 * 99, false},
        {"removing the smallest amount", "<I><ITEM id=\"3\" quantity=\"5\"/></I>",
         [](IM& im) { im.RemoveInventoryItemQuantity("Shotgun Shells", -2147483647 - 1); }, 1, 5, true},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        IM& im = MakeInventory(tw);
        tw.WriteData(kInventory, c.file);
        im.LoadInventory();
        c.act(im);
        EXPECT_EQ(im.inventory.size(), c.entries) << c.what;
        // Wider than int, so a doubled quantity would show as a wrong total and not overflow here.
        long long total = 0;
        for (auto& e : im.inventory)
            if (e->id != 1) total += e->quantity;
        EXPECT_EQ(total, c.total) << c.what;
        for (auto& e : im.inventory)
            EXPECT_GE(e->quantity, 0) << c.what;
        EXPECT_EQ(tw.HasLog("Inventory Full! Please add more slots on the IM gameObject if you need"), c.full)
            << c.what;
    }
}

TEST(Inventory, AFileWithMoreEntriesThanSlotsLoadsOnlyTheSlots) {
    GameTestWorld tw;
    IM& im = MakeInventory(tw);
    im.inventorySlots = 3;
    // The negative quantity becomes 0 but its item still uses a slot, so the third item is the
    // last to fit.
    tw.WriteData(
        kInventory,
        "<I><ITEM id=\"1\" quantity=\"1\"/><ITEM id=\"2\" quantity=\"-4\"/><ITEM id=\"3\" quantity=\"2\"/>"
        "<ITEM id=\"1\" quantity=\"9\"/></I>");
    im.LoadInventory();
    EXPECT_EQ(Quantities(im), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(tw.HasLog("inventory.xml: ITEM 4 is past the 3 slots, skipped"));
    EXPECT_TRUE(tw.HasLog("inventory.xml: ITEM 2 has the quantity -4, using 0"));

    // Thousands past the slots: a few lines and a count, not a line each.
    std::string many = "<I>";
    // 5000 items against 3 slots leave 4997 skipped: ten get a line each and 4987 are counted in
    // one summary.
    for (int i = 0; i < 5000; ++i)
        many += "<ITEM id=\"1\" quantity=\"1\"/>";
    tw.WriteData(kInventory, many + "</I>");
    // The first load logged a skipped item too; without clearing, the count would be 11.
    tw.ClearLogs();
    im.LoadInventory();
    EXPECT_EQ(im.inventory.size(), 3u);
    EXPECT_EQ(tw.CountLogs("slots, skipped"), 10);
    EXPECT_TRUE(tw.HasLog("inventory.xml: 4987 more warning(s) like these not shown (4997 in all)"));
}

TEST(Inventory, WhatTheDatabaseDoesNotHoldOrAQuantityBelowOneIsRefused) {
    struct Case {
        const char* what;
        const char* database;  // null: no file
        ItemRecord item;
        const char* warning;
    };
    const Case cases[] = {
        {"no database", nullptr, Item(7, 3),
         "[Item] Cannot add the item 7: the item database has no such id"},
        {"empty database", "", Item(7, 3), "[Item] Cannot add the item 7: the item database has no such id"},
        {"an id the database lacks", "<DB><ITEM id=\"1\" name=\"A\" stackSize=\"5\"/></DB>", Item(7, 1),
         "[Item] Cannot add the item 7: the item database has no such id"},
        {"the placeholder's id", "<DB><ITEM id=\"1\" name=\"A\" stackSize=\"5\"/></DB>", Item(0, 1),
         "[Item] Cannot add the item 0: the item database has no such id"},
        {"a negative quantity", "<DB><ITEM id=\"1\" name=\"A\" stackSize=\"5\"/></DB>", Item(1, -50),
         "[Item] Cannot add -50 of the item 1: the quantity must be at least 1"},
        {"no quantity", "<DB><ITEM id=\"1\" name=\"A\" stackSize=\"5\"/></DB>", Item(1, 0),
         "[Item] Cannot add 0 of the item 1: the quantity must be at least 1"},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        if (c.database) tw.WriteData(kDatabase, c.database);
        IM& im = tw->Create("Stores").AddComponent<IM>();
        im.LoadItemsDB();
        EXPECT_FALSE(im.AddItemToInventory(c.item)) << c.what;
        // Both forms log the same warning, hence the count of two below.
        EXPECT_FALSE(im.AddItemToInventory(std::vector<ItemRecord>{c.item})) << c.what;
        EXPECT_TRUE(im.inventory.empty()) << c.what;
        EXPECT_EQ(tw.CountLogs(c.warning), 2) << c.what;
        EXPECT_FALSE(tw.HasLog("added to stack")) << c.what;
    }
}
