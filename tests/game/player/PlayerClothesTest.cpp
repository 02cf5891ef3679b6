/*
 * Checks how PlayerClothes turns an outfit number into visible parts, saved keys, console replies
 * and swapped materials. The fixture hands it thirteen objects, and the tests read their on/off
 * state back as a string of ones and zeros. What the start-up reads, such as saved keys, renderers
 * and the level flag, has to be in place before MakeReady. The tables run their rows in order on
 * one scene, so a row begins with the outfit the row before it left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleConsole.h"
#include "game/player/PlayerScene.h"
#include "game/util/ConsoleCommandArgs.h"

using game::PlayerClothes;
using game::ZavuClothes;

namespace {

// The character's thirteen parts, all on at first.
struct ClothesTest : ::testing::Test {
    // Declared before the reference below, because members are initialised in declaration order
    // and the reference is taken from the scene.
    PlayerScene s;
    PlayerClothes& clothes = *s.clothes;
    std::vector<engine::SceneObject*> parts;

    // Parts are numbered from 1 but stored from 0, so parts[4] is part 5. The same order goes into
    // clothesParts, which lets a position in the string stand for a part number.
    void SetUp() override {
        for (int i = 1; i <= 13; ++i) {
            parts.push_back(&s->Create("part" + std::to_string(i)));
            clothes.clothesParts.emplace_back(parts.back());
        }
    }
    // The console is reached through static calls, so a command registered in one test would
    // otherwise be carried over into the next.
    void TearDown() override { game::SimpleConsole::ResetForTests(); }
    // One character per part, part 1 first: "0110100111100" means that parts 2, 3, 5, 8, 9, 10 and
    // 11 are on.
    std::string Shown() const {
        std::string out;
        for (auto* p : parts)
            out += p->activeSelf() ? '1' : '0';
        return out;
    }
    int Saved(const std::string& key) const { return s.data->GetInt(key); }
};

}  // namespace

// Parts 1 to 13 per outfit; parts 2 and 3 keep what they were.
TEST_F(ClothesTest, OutfitTable) {
    struct Case {
        int outfit;
        const char* shown;
    };
    // The order matters: 5 and -1 come after outfit 2 and must leave its string as it was.
    const Case cases[] = {
        {0, "0110100111100"},  {1, "1111000000011"},
        {2, "0111011000010"},  {5, "0111011000010"},  // not an outfit: nothing changes
        {-1, "0111011000010"},
    };
    for (const Case& c : cases) {
        clothes.ApplyClothes(static_cast<ZavuClothes>(c.outfit));
        EXPECT_EQ(Shown(), c.shown) << c.outfit;
    }
    // Part 2 is switched off by hand. The Inspector outfit then gives the same string as in the
    // table except for the second character, so applying an outfit does not switch that part back
    // on.
    parts[1]->SetActive(false);
    clothes.ApplyClothes(ZavuClothes::Inspector);
    EXPECT_EQ(Shown(), "0010100111100");
}

TEST_F(ClothesTest, ANewSaveWritesTheDefaultOutfitAndApplyIt) {
    s.MakeReady();
    EXPECT_EQ(Saved("ZavuCurrentCloth"), 0);
    EXPECT_EQ(Saved("ZavuOldCloth"), 0);
    // A value of 0 alone does not show that the key was written, so its presence is checked too.
    EXPECT_TRUE(s.data->HasKey("ZavuCurrentCloth"));
    EXPECT_EQ(Shown(), "0110100111100");
    // A change moves the current outfit to the old key before storing the new one: from 0 to 2
    // leaves old 0 and current 2, then from 2 to 1 leaves old 2 and current 1.
    clothes.ChangeZavuClothes(ZavuClothes::Hospital);
    EXPECT_EQ(clothes.currentClothes, ZavuClothes::Hospital);
    EXPECT_EQ(Saved("ZavuCurrentCloth"), 2);
    EXPECT_EQ(Saved("ZavuOldCloth"), 0);
    EXPECT_EQ(Shown(), "0111011000010");
    clothes.ChangeZavuClothes(ZavuClothes::Alternate);
    EXPECT_EQ(Saved("ZavuOldCloth"), 2);
    EXPECT_EQ(Saved("ZavuCurrentCloth"), 1);
}

TEST_F(ClothesTest, ASavedOutfitIsShownAtStart) {
    s.data->SetInt("ZavuCurrentCloth", 1);
    s.data->SetInt("ZavuOldCloth", 2);
    s.MakeReady();
    EXPECT_EQ(clothes.currentClothes, ZavuClothes::Alternate);
    // Showing the saved outfit at start also records it as the old one, so the stored 2 is
    // replaced by 1.
    EXPECT_EQ(Saved("ZavuOldCloth"), 1);
    EXPECT_EQ(Shown(), "1111000000011");
}

// The console command: its replies, the outfit and the two keys.
TEST_F(ClothesTest, ConsoleCommandTable) {
    s.MakeReady();
    struct Case {
        const char* args;
        const char* reply;
        ZavuClothes outfit;
        int old;
    };
    // A parameter that is refused still copies the current outfit to the old key, as the rows for
    // 7, x and 1.5 show with 2. An empty call leaves that key alone, so its last column is not
    // used. In "0 1" the first parameter decides.
    const Case cases[] = {
        {"", "This Command requires at least one valid param!", ZavuClothes::Inspector, 0},
        {"2", "Hospital Clothes ON", ZavuClothes::Hospital, 0},
        {"7", "Param must be: 0, 1 or 2", ZavuClothes::Hospital, 2},
        {"x", "Param must be: 0, 1 or 2", ZavuClothes::Hospital, 2},
        {"1.5", "Param must be: 0, 1 or 2", ZavuClothes::Hospital, 2},
        {"1", "Alternate Clothes ON", ZavuClothes::Alternate, 2},
        {"0 1", "Inspector Clothes ON", ZavuClothes::Inspector, 1},
    };
    const game::ConsoleCommand* command = game::SimpleConsole::FindCommand("prclothes");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->help, "Change Riza clothes. Param: 0/1/2. Default: 0");
    for (const Case& c : cases) {
        // No outfit has the number -1, so a key the command wrote can be told from one it left
        // alone.
        s.data->SetInt("ZavuOldCloth", -1);
        EXPECT_EQ(command->handler(game::ConsoleCommandArgs(c.args)), c.reply) << c.args;
        EXPECT_EQ(clothes.currentClothes, c.outfit) << c.args;
        EXPECT_EQ(Saved("ZavuCurrentCloth"), static_cast<int>(c.outfit)) << c.args;
        if (std::string(c.args).empty())
            EXPECT_EQ(Saved("ZavuOldCloth"), -1);
        else
            EXPECT_EQ(Saved("ZavuOldCloth"), c.old) << c.args;
    }
    EXPECT_EQ(Shown(), "0110100111100");
}

namespace {

// Adds three alternative materials and helpers that build renderers from names. Materials are
// compared by name, as the component may put its own material object in a slot.
struct MaterialsTest : ClothesTest {
    std::shared_ptr<engine::Material> tip = Named("altTip"), hair = Named("altHair"), body = Named("altBody");
    static std::shared_ptr<engine::Material> Named(const std::string& name) {
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        return m;
    }
    // Registers the new renderer in clothesRenderers, so it must be called before MakeReady for
    // the start-up to find it.
    engine::Renderer& AddRenderer(const std::string& object, std::vector<std::string> materials) {
        auto& r = s->Create(object).AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> list;
        for (auto& m : materials)
            list.push_back(Named(m));
        r.SetSharedMaterials(list);
        clothes.clothesRenderers.emplace_back(&r);
        return r;
    }
    // An empty slot is listed as "null" instead of being skipped, so the slot positions stay
    // comparable.
    static std::vector<std::string> Names(const engine::Renderer& r) {
        std::vector<std::string> out;
        for (auto& m : r.sharedMaterials)
            out.push_back(m ? m->name : "null");
        return out;
    }
};

}  // namespace

// Renderer object names and material names decide the alternative material of each slot.
TEST_F(MaterialsTest, SwapTable) {
    clothes.altHairTipMaterial = tip;
    clothes.altHairMaterial = hair;
    clothes.altBodyMaterial = body;
    // This renderer sits on part 5 and is not added to clothesRenderers, yet it is expected to get
    // the hair material as well.
    auto& partHair = parts[4]->AddComponent<engine::MeshRenderer>();
    partHair.SetSharedMaterial(Named("hair_original"));
    struct Case {
        const char* object;
        std::vector<std::string> materials;
        std::vector<std::string> after;
    };
    // For a hair object the object name decides, so even its m_body slot becomes altHair, while
    // the frontale and tail pieces take the tip material. For body and legs the slot's material
    // name decides, in either letter case: skin_body_01 and Body are swapped, eyes and cloth stay.
    const std::vector<Case> cases = {
        {"Zavu_Hair", {"m_hair", "m_body"}, {"altHair", "altHair"}},
        {"zavu_hair_frontale", {"m_hair"}, {"altTip"}},
        {"HairTail", {"x"}, {"altTip"}},
        {"Zavu_Body", {"skin_body_01", "eyes"}, {"altBody", "eyes"}},
        {"Zavu_Legs", {"Body", "cloth"}, {"altBody", "cloth"}},
        {"Zavu_Shoes", {"shoes"}, {"shoes"}},
    };
    std::vector<engine::Renderer*> renderers;
    for (const Case& c : cases)
        renderers.push_back(&AddRenderer(c.object, c.materials));
    auto& level = s->Create("Level").AddComponent<game::LevelManager>();
    level.useAltPlayerMaterials = true;
    s.MakeReady();
    s.StepUntil([&] { return level.IsReady(); }, 600);
    // The swap depends on the level's flag, so it is looked for one frame after the level is
    // ready.
    s.Step();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Names(*renderers[i]), cases[i].after) << cases[i].object;
    ASSERT_NE(partHair.sharedMaterial(), nullptr);
    // Just the beginning of the name is compared, so a name with something appended to altHair
    // passes too.
    EXPECT_EQ(partHair.material()->name.rfind("altHair", 0), 0u);
}

TEST_F(MaterialsTest, WithoutTheLevelFlagTheMaterialsStay) {
    clothes.altHairMaterial = hair;
    clothes.altBodyMaterial = body;
    auto& r = AddRenderer("Zavu_Hair", {"m_hair"});
    auto& level = s->Create("Level").AddComponent<game::LevelManager>();
    s.MakeReady();
    s.StepUntil([&] { return level.IsReady(); }, 600);
    // Three frames instead of the one that is enough for the swap above, so a late swap would show
    // up here.
    s.Step(3);
    EXPECT_EQ(Names(r), std::vector<std::string>{"m_hair"});
}
