/*
 * Builds a playable weapons level for tests and offers short accessors into it. Build() boots the
 * first scene if no data manager exists yet, creates the achievements, the camera and the
 * character, and ends with one step. The component pointers stay null until Build() fills them.
 * The accessors go through the weapons component and the IM and GameDataManager singletons, so
 * Build() has to come first. The static events are cleared at boot and at destruction, which keeps
 * one test's handlers from reaching the next.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/player/BoneOffsetFollow.h"
#include "game/player/HitInfo.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerMelee.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"

// Stands in for an enemy: keeps every record that "ApplyDamage" brings.
class DamageReceiver : public engine::Component {
  public:
    // Kept in order of arrival with duplicates, so a test can count hits as well as read them.
    std::vector<game::HitInfo> received;
    void ApplyDamage(game::HitInfo info) { received.push_back(info); }
};

// A gameplay level with the data manager, the weapon challenges, the main camera at the origin looking along
// +Z and the character one unit ahead of it holding the shipped weapon templates.
class WeaponsScene : public GameTestWorld {
  public:
    game::PlayerStates* player = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::BoneOffsetFollow* offsetter = nullptr;
    game::AchievementsManager* achievements = nullptr;
    engine::Transform* socket = nullptr;

    // Each name is appended to "Weapons/" to load its template.
    static inline const std::vector<std::string> kAllWeapons = {
        "Magnum", "DesertEagle", "ShotgunSmall", "ShotgunLarge", "KnifeSmall", "WoodenBat", "PipeSmall"};

    // The events are static and outlive the scene, so handlers left in them would still be called
    // after their objects are gone.
    ~WeaponsScene() { ClearEvents(); }
    static void ClearEvents() {
        game::PlayerStates::OnReady.Clear();
        game::PlayerWeapons::OnReady.Clear();
    }

    // The first scene, run until the data manager and its stores are ready.
    void Boot() {
        ClearEvents();
        game::BuildBootScene(world());
        // Ins is tested first because it can still be null during the early steps.
        StepUntil([] { return game::GameDataManager::Ins && game::GameDataManager::Ins->IsReady(); }, 60);
    }

    void Build(const std::vector<std::string>& templates = kAllWeapons) {
        // An existing data manager is reused, so a test may call Boot() itself, prepare its data
        // and then build.
        if (!game::GameDataManager::Ins) Boot();
        achievements = &world().Create("Achievements").AddComponent<game::AchievementsManager>();
        achievements->achievements = {{"challenge_only_use_the_pipe", 1, 1},
                                      {"challenge_only_use_the_revolver", 1, 1}};

        auto& cam = world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        cam.transform().SetPosition({0.f, 1.f, 0.f});

        auto& character = world().Create("Player");
        character.tag = "Player";
        character.SetLayer(engine::LayerMask::IgnoreRaycast);
        character.transform().SetPosition({0.f, 1.f, 1.f});
        player = &character.AddComponent<game::PlayerStates>();
        auto& hand = world().Create("HandSocket");
        hand.transform().SetParent(&character.transform(), false);
        // With the unrotated character at (0, 1, 1), the socket stands at (0.3, 1.2, 1.3) in the
        // world.
        hand.transform().SetLocalPosition({0.3f, 0.2f, 0.3f});
        socket = &hand.transform();
        auto& offset = world().Create("HandOffset");
        offset.transform().SetParent(&character.transform(), false);
        offsetter = &offset.AddComponent<game::BoneOffsetFollow>();

        weapons = &character.AddComponent<game::PlayerWeapons>();
        // The templates, the socket and the offsetter are set after AddComponent but before
        // Step(), so they are in place for the first frame but not for code that runs inside
        // AddComponent.
        for (const auto& t : templates)
            weapons->weaponsPrefabs.push_back(
                engine::Resources::Load<engine::ObjectTemplate>("Weapons/" + t));
        weapons->weaponHandSocket = socket;
        weapons->handOffsetter = offsetter;
        player->SetReady(true);
        Step();
    }

    game::PlayerGun* Gun(game::Weapons w) const { return weapons->GetWeaponGunByName(w); }
    game::PlayerMelee* Melee(game::Weapons w) const {
        // Empty slots are skipped and the first match wins; a weapon that wasn't built gives null.
        for (auto& m : weapons->listOfMelees)
            if (m && m->weapon == w) return m.get();
        return nullptr;
    }
    game::IM& Inventory() const { return *game::IM::Ins; }
    game::GameDataManager& Data() const { return *game::GameDataManager::Ins; }
    int CountObjects(const std::string& name) {
        int n = 0;
        // An object that is destroyed but still listed doesn't count.
        for (auto* o : world().objects())
            if (o->IsAlive() && o->name == name) ++n;
        return n;
    }
    int Quantity(const std::string& item) const { return Inventory().GetInventoryItemQuantity(item); }
    void Give(const std::string& item, int quantity) {
        // The new item is dereferenced at once, so the name must be one that CreateItemByName can
        // build.
        Inventory().AddItemToInventory(*Inventory().CreateItemByName(item, quantity));
    }
};
