/*
 * Checks the store that remembers which spawns of the game may still appear and how many lives
 * they have. Records go in by copy or from an XML file, are found by name or id, and can be saved
 * and read back. The tests pin down what happens for unknown and repeated names and how numbers
 * look in the file.
 */
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/SM.h"

using game::SM;
using game::SpawnRecord;

namespace {

SM& MakeSpawnerStore(GameTestWorld& tw) {
    return tw->Create("Stores").AddComponent<SM>();
}

SpawnRecord Spawn(const std::string& name, int lives = 1, int id = 0) {
    SpawnRecord r;
    r.id = id;
    r.name = name;
    r.lives = lives;
    return r;
}

}  // namespace

TEST(SpawnerStore, SpawnStateIsMinusOneZeroOrOne) {
    GameTestWorld tw;
    SM& sm = MakeSpawnerStore(tw);
    // An unknown name reads as -1 and cannot be set. For a known one the number runs opposite to
    // the flag: setting false gives 1 and setting true gives 0.
    EXPECT_EQ(sm.GetSpawnStateByName("zombie_1"), -1);
    EXPECT_EQ(sm.GetSpawnLivesByName("zombie_1"), -1);
    EXPECT_FALSE(sm.SetSpawnStateByName("zombie_1", false));
    EXPECT_FALSE(sm.SetSpawnStateByID(3, false));
    sm.AddSpawnToList(Spawn("zombie_1", 1, 3));
    EXPECT_EQ(sm.GetSpawnStateByName("zombie_1"), 0);
    EXPECT_TRUE(sm.SetSpawnStateByName("zombie_1", false));
    EXPECT_EQ(sm.GetSpawnStateByName("zombie_1"), 1);
    EXPECT_TRUE(sm.SetSpawnStateByID(3, true));
    EXPECT_EQ(sm.GetSpawnStateByName("zombie_1"), 0);
}

TEST(SpawnerStore, LivesChangeOnEveryRecordOfTheNameWithoutALowerLimit) {
    GameTestWorld tw;
    // The twins come from a file because AddSpawnToList would refuse the second record with the
    // same name.
    tw.WriteData("/GameData/DataSave/spawners.xml",
                 "<SPAWNERS><SPAWN name=\"twin\" lives=\"2\"/><SPAWN name=\"twin\" lives=\"5\"/></SPAWNERS>");
    SM& sm = MakeSpawnerStore(tw);
    sm.LoadSpawnersList();
    ASSERT_EQ(sm.spawnList.size(), 2u);
    // Both twins lose one, 2 to 1 and 5 to 4. The getter answers from the first record, so the
    // second is read from the list directly.
    sm.SubSpawnLivesByName("twin");
    EXPECT_EQ(sm.GetSpawnLivesByName("twin"), 1);
    EXPECT_EQ(sm.spawnList[1]->lives, 4);
    sm.SetSpawnLivesByName("twin", 0);
    sm.SubSpawnLivesByName("twin");
    // Here -1 is a real count, one below 0, though an unknown name gives the same number.
    EXPECT_EQ(sm.GetSpawnLivesByName("twin"), -1);
    sm.AddSpawnLivesByName("twin");
    EXPECT_EQ(sm.spawnList[1]->lives, 0);
}

TEST(SpawnerStore, AddingCopiesAllFieldsAndRemovingNeedsTheStoredRecord) {
    GameTestWorld tw;
    SM& sm = MakeSpawnerStore(tw);
    SpawnRecord mine = Spawn("item_1", 3, 8);
    mine.allowSpawn = false;
    mine.spawnPos = {1, 2, 3};
    // Three records go in and two are stored. The second item_1 is skipped, so the first keeps its
    // 3 lives instead of getting 1.
    sm.AddSpawnToList(std::vector<SpawnRecord>{mine, Spawn("item_1"), Spawn("item_2")});
    ASSERT_EQ(sm.spawnList.size(), 2u);
    auto stored = sm.GetSpawnByName("item_1");
    EXPECT_EQ(stored->lives, 3);
    EXPECT_FALSE(stored->allowSpawn);
    EXPECT_EQ(stored->spawnPos, engine::Vec3(1, 2, 3));
    EXPECT_EQ(sm.GetSpawnByID(8), stored);

    // A record with equal fields is a different object, so nothing is removed. Removal goes by the
    // pointer that the store itself handed out.
    sm.RemoveSpawn(std::make_shared<SpawnRecord>(mine));
    EXPECT_EQ(sm.spawnList.size(), 2u);
    auto& pickup = tw->Create("pickup");
    // This form also destroys the given scene object, which is checked after a step.
    sm.RemoveSpawn(&pickup, stored);
    EXPECT_EQ(sm.spawnList.size(), 1u);
    engine::Ref<engine::SceneObject> handle(pickup);
    tw.Step();
    EXPECT_FALSE(handle);
}

TEST(SpawnerStore, SaveAndLoadKeepSevenDigitsOfEachCoordinate) {
    GameTestWorld tw;
    SM& sm = MakeSpawnerStore(tw);
    SpawnRecord r = Spawn("room_3_spawn", -2, 4);
    r.allowSpawn = false;
    // The values cover the ways a number is written: 12.345678 is rounded to seven digits, very
    // small and large ones use an exponent, and 359.99999 becomes 360.
    r.spawnPos = {12.345678f, -0.00001f, 1e7f};
    r.spawnRot = {0.f, 359.99999f, 90.f};
    sm.AddSpawnToList(r);
    sm.AddSpawnToList(Spawn("second"));
    sm.SaveSpawnersList();
    std::string file = tw.ReadData("/GameData/DataSave/spawners.xml");
    EXPECT_NE(
        file.find(
            "<SPAWN id=\"4\" allowSpawn=\"False\" name=\"room_3_spawn\" lives=\"-2\" spawnPosX=\"12.34568\" "
            "spawnPosY=\"-1E-05\" spawnPosZ=\"1E+07\" spawnRotX=\"0\" spawnRotY=\"360\" spawnRotZ=\"90\" />"),
        std::string::npos)
        << file;
    // Empties the list first, so the two records found afterwards must come from the file.
    sm.FlushSpawnersList();
    sm.LoadSpawnersList();
    ASSERT_EQ(sm.spawnList.size(), 2u);
    auto back = sm.spawnList[0];
    // The rounded value comes back, not the 12.345678 that was stored before saving.
    EXPECT_EQ(back->spawnPos.x, 12.34568f);
    EXPECT_EQ(back->spawnPos.y, -0.00001f);
    EXPECT_EQ(back->lives, -2);
    EXPECT_FALSE(back->allowSpawn);
    EXPECT_EQ(sm.spawnList[1]->name, "second");
    EXPECT_TRUE(sm.spawnList[1]->allowSpawn);
}
