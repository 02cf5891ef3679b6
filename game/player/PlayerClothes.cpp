/*
 * Dresses the character by switching model parts on and off from a fixed table, and records the
 * current and previous outfit through GameDataManager. At start the saved outfit is loaded before
 * it is applied, and a routine then waits for the level to be ready to decide on the alternative
 * materials. Later changes come through ChangeZavuClothes or the console command, and both end in
 * ApplyClothes. The outfit's number serves as save value, table row and console parameter alike,
 * so the three must stay in step.
 */
#include "game/player/PlayerClothes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleConsole.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(PlayerClothes, .Field("currentClothes", &PlayerClothes::currentClothes)
                                      .Field("clothesRenderers", &PlayerClothes::clothesRenderers)
                                      .Field("altHairTipMaterial", &PlayerClothes::altHairTipMaterial)
                                      .Field("altHairMaterial", &PlayerClothes::altHairMaterial)
                                      .Field("altBodyMaterial", &PlayerClothes::altBodyMaterial)
                                      .Field("clothesParts", &PlayerClothes::clothesParts));

PlayerClothes::PlayerClothes() = default;
PlayerClothes::~PlayerClothes() = default;

namespace {

// The parts each outfit switches (numbered from 1) and whether they are on, per outfit.
constexpr std::array<int, 11> kSwitchedParts = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Columns follow kSwitchedParts and rows the values of ZavuClothes. The last row, for instance,
// turns on parts 4, 6, 7 and 12 and turns the other listed parts off. A new outfit needs a row
// here and a higher limit in ApplyClothes and ClothesCommand.
constexpr bool kPartOn[3][11] = {
    {false, false, true, false, false, true, true, true, true, false, false},   // Inspector
    {true, true, false, false, false, false, false, false, false, true, true},  // Alternate
    {false, true, false, true, true, false, false, false, false, true, false},  // Hospital
};
// Numbered from 1 like kSwitchedParts, so it is lowered by one before indexing clothesParts.
constexpr int kHairPart = 5;

std::string Upper(std::string s) {
    // The character goes in as unsigned char because std::toupper is undefined for negative
    // values, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Without a GameDataManager the value is dropped, so outfits can still be changed when there is no
// save.
void SaveInt(const std::string& key, int value) {
    if (GameDataManager::Ins) GameDataManager::Ins->SetInt(key, value);
}

}  // namespace

void PlayerClothes::Start() {
    LoadClothes();
    ApplyClothes(currentClothes);
    StartRoutine(AltMaterialsRoutine());
    SimpleConsole::AddCommand(
        "prclothes", "Change Riza clothes. Param: 0/1/2. Default: 0",
        [this](const ConsoleCommandArgs& args) { return ClothesCommand(args); }, this);
}

void PlayerClothes::ChangeZavuClothes(ZavuClothes outfit) {
    // The old outfit has to be stored before currentClothes is overwritten. Going from Inspector
    // to Hospital saves 0 as the old cloth and 2 as the current one.
    SaveInt(keys::kOldCloth, static_cast<int>(currentClothes));
    currentClothes = outfit;
    ApplyClothes(outfit);
    SaveInt(keys::kCurrentCloth, static_cast<int>(outfit));
}

void PlayerClothes::ApplyClothes(ZavuClothes outfit) {
    int row = static_cast<int>(outfit);
    if (row < 0 || row > 2) return;
    for (size_t i = 0; i < kSwitchedParts.size(); ++i) {
        size_t part = static_cast<size_t>(kSwitchedParts[i] - 1);
        // Model parts may be missing from the list or unassigned; those are passed over and the
        // others still switch.
        if (part < clothesParts.size() && clothesParts[part]) clothesParts[part]->SetActive(kPartOn[row][i]);
    }
}

// Without a save the outfit set on the component stands. With a save but no stored outfit, that
// same value is written as the first entry.
void PlayerClothes::LoadClothes() {
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) return;
    if (data->HasKey(keys::kCurrentCloth))
        currentClothes = static_cast<ZavuClothes>(data->GetInt(keys::kCurrentCloth));
    else
        data->SetInt(keys::kCurrentCloth, static_cast<int>(currentClothes));
    // After loading, previous and current outfit are equal until the first change.
    data->SetInt(keys::kOldCloth, static_cast<int>(currentClothes));
}

std::string PlayerClothes::ClothesCommand(const ConsoleCommandArgs& args) {
    if (args.ArgCount() == 0 || args.GetArg(0).IsNone())
        return "This Command requires at least one valid param!";
    SaveInt(keys::kOldCloth, static_cast<int>(currentClothes));
    static const char* const kReplies[] = {"Inspector Clothes ON", "Alternate Clothes ON",
                                           "Hospital Clothes ON"};
    int value = args.GetArg(0).IntValue();
    // The range test also keeps value inside kReplies, so it must come before the lookup below.
    if (!args.GetArg(0).IsInt() || value < 0 || value > 2) return "Param must be: 0, 1 or 2";
    // The shown outfit becomes the current one, so the cloth sounds and the next change follow it.
    currentClothes = static_cast<ZavuClothes>(value);
    ApplyClothes(currentClothes);
    SaveInt(keys::kCurrentCloth, value);
    return kReplies[value];
}

engine::Routine PlayerClothes::AltMaterialsRoutine() {
    // The level's setting is read only once the manager exists and reports ready; the next line
    // relies on this wait when it uses Ins without a check.
    co_await engine::Until{[] { return LevelManager::Ins && LevelManager::Ins->IsReady(); }};
    if (!LevelManager::Ins->useAltPlayerMaterials) co_return;
    SwapMaterials();
}

void PlayerClothes::SwapMaterials() {
    for (auto& ref : clothesRenderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        // Works on a copy of the list and hands it back whole after the loop, so the renderer gets
        // all its replacements in one call.
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials;
        std::string objectName = Upper(renderer->gameObject().name);
        // The object's name decides for hair, and then every slot is replaced, even an empty one.
        // Otherwise the material's own name decides, so an object without HAIR in its name changes
        // only the slots whose material contains BODY.
        for (auto& slot : materials) {
            std::shared_ptr<engine::Material> replacement;
            if (Contains(objectName, "HAIR"))
                replacement = Contains(objectName, "FRONTALE") || Contains(objectName, "TAIL")
                                  ? altHairTipMaterial
                                  : altHairMaterial;
            else if (slot && Contains(Upper(slot->name), "BODY"))
                replacement = altBodyMaterial;
            if (replacement) slot = replacement;  // a missing alternative keeps the original
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
    // The hair part gets the plain hair material whether or not its renderer is in
    // clothesRenderers. Coming after the loop, this has the last word on that renderer.
    if (clothesParts.size() >= kHairPart && clothesParts[kHairPart - 1] && altHairMaterial)
        if (auto* hair = clothesParts[kHairPart - 1]->GetComponent<engine::Renderer>())
            hair->SetMaterial(altHairMaterial);
}

}  // namespace game
