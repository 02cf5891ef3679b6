#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/GameTestWorld.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/NM.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMelee.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "support/SoundingClips.h"

// A gameplay scene with the data manager, the door manager, the event hub, a main camera and the player
// character instantiated from its template.
class CharacterScene : public GameTestWorld {
  public:
    game::GameDataManager* data = nullptr;
    game::DoorManager* doors = nullptr;
    game::GameEventManager* hub = nullptr;
    engine::SceneObject* character = nullptr;
    game::PlayerStates* states = nullptr;
    game::PlayerAnimations* anims = nullptr;
    game::PlayerController* controller = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayerSounds* sounds = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    engine::Animation* animation = nullptr;

    CharacterScene() : GameTestWorld() {
        ClearEvents();
        engine::Screen::SetResolution(64, 36, false);  // no test here looks at the camera's pixels
    }
    ~CharacterScene() {
        engine::Time::SetTimeScale(1.f);
        ClearEvents();
    }

    static void ClearEvents() {
        game::GameEventManager::OnReady.Clear();
        game::GameEventManager::OnPlayerAttackEvent.Clear();
        game::GameEventManager::OnPlayerReloadEvent.Clear();
        game::DoorManager::OnReady.Clear();
        game::PlayerStates::OnReady.Clear();
    }

    void CreateData() {
        auto& o = world().Create("GameManager");
        o.AddComponent<game::NM>();
        data = &o.AddComponent<game::GameDataManager>();
    }
    void CreateLevel() {
        auto& cam = world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        hub = &world().Create("HUD").AddComponent<game::GameEventManager>();
        doors = &world().Create("DoorManager").AddComponent<game::DoorManager>();
    }
    void CreateCharacter() {
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Characters/Player");
        character = &tpl->Instantiate(world());
        states = character->GetComponent<game::PlayerStates>();
        anims = character->GetComponent<game::PlayerAnimations>();
        controller = character->GetComponent<game::PlayerController>();
        health = character->GetComponent<game::PlayerHealth>();
        sounds = character->GetComponent<game::PlayerSounds>();
        weapons = character->GetComponent<game::PlayerWeapons>();
        animation = character->GetComponent<engine::Animation>();
        // The controller and health keep the values a test gives them: their own per-frame logic is not
        // what these tests look at.
        controller->SetEnabled(false);
        health->SetEnabled(false);
    }

    // The whole scene, stepped until the character's state machine is ready.
    void BuildReady() {
        CreateData();
        CreateLevel();
        CreateCharacter();
        StepUntil([&] { return states->isReady() && hub->isReady(); }, 600);
    }

    engine::AnimationState& State(const std::string& clip) { return *animation->GetState(clip); }
    bool Playing(const std::string& clip) { return animation->IsPlaying(clip); }

    // Mounts a weapon the way the weapon manager leaves it; guns and melee weapons get an instance.
    game::PlayerGun* MountGun(game::Weapons weapon, game::WeaponType type, int clip, int spare,
                              int clipSize) {
        auto& o = world().Create("gun");
        o.transform().SetParent(&character->transform(), false);
        o.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& gun = o.AddComponent<game::PlayerGun>();
        gun.weapon = weapon;
        gun.weaponType = type;
        gun.currentClipSize = clip;
        gun.spareAmmo = spare;
        gun.clipSize = clipSize;
        gun.emptySound = Sound("empty");
        Mount(weapon, type);
        weapons->currentMountedGun = &gun;
        return &gun;
    }
    game::PlayerMelee* MountMelee(game::Weapons weapon, game::WeaponType type) {
        auto& o = world().Create("melee");
        o.transform().SetParent(&character->transform(), false);
        auto& melee = o.AddComponent<game::PlayerMelee>();
        melee.weapon = weapon;
        melee.weaponType = type;
        Mount(weapon, type);
        weapons->currentMountedMelee = &melee;
        return &melee;
    }
    void Mount(game::Weapons weapon, game::WeaponType type) {
        weapons->isReady = true;
        weapons->mountedWeapon = weapon;
        weapons->currentMountedWeaponType = type;
        // A weapon counts as mounted only with its instance in the hand.
        if (game::IsGunType(type) && !weapons->currentMountedGun)
            weapons->currentMountedGun = &world().Create("gun").AddComponent<game::PlayerGun>();
        if (game::IsMeleeType(type) && !weapons->currentMountedMelee)
            weapons->currentMountedMelee = &world().Create("melee").AddComponent<game::PlayerMelee>();
    }

    // A named sound of a tenth of a second.
    static std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
        return engine::AudioClip::Create(name, 4410, 1, 44100);
    }
    // Gives the character one sound of each kind, named after it.
    void GiveSounds() {
        sounds->painClips = {Sound("pain")};
        sounds->shockClips = {Sound("shock")};
        sounds->deathClips = {Sound("death")};
        sounds->meleeClips = {Sound("melee0"), Sound("melee1"), Sound("melee2")};
        sounds->grabFreeClip = Sound("grabFree");
    }
    std::vector<std::string> HeadSounds() { return testing_support::SoundingClips(*sounds->headSource); }
};
