/*
 * Turns the character's present condition into the name of an animation clip, and prepares the
 * shot, reload and swing clips for layered playback. The name methods play nothing and store
 * nothing: those that depend on the character's condition take a new snapshot through Read on each
 * call and test its flags in order of priority, so a name is good only for the moment it was asked
 * for. Awake walks the clip tables once and gives the clips their layer and mixing bones. Names
 * joined from a base and a suffix must spell the table entries exactly, or the clip that plays is
 * not the one that was set up.
 */
#include "game/player/PlayerAnimations.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"

namespace game {

REGISTER_COMPONENT(PlayerAnimations, .Field("cutsceneBone", &PlayerAnimations::cutsceneBone)
                                         .Field("upperBodyBone", &PlayerAnimations::upperBodyBone)
                                         .Field("reloadBone", &PlayerAnimations::reloadBone)
                                         .Field("groundSlope", &PlayerAnimations::groundSlope));

namespace {

// Compared with the plain int from PlayerWeapons::GetMountedWeaponType, so the numbers must agree
// with that method; renumbering here would give one weapon the clips of another.
enum Mounted { kNone = 0, kPistol = 1, kShotgun = 2, kKnife = 3, kPipe = 4, kBat = 5 };

// Awake mixes these in from upperBodyBone. Each name that GetAnimNameFireGuns can return has to be
// listed here.
const std::array<const char*, 3> kShotClips = {"clip_aim_shoot_gun", "clip_aim_shoot_shotgun",
                                               "clip_aim_shoot_shotgun_small"};
// Awake mixes these in from reloadBone instead. The shotgun reloads come in three stages, and
// their endings must stay the ones GetAnimNameReloadShotgun appends.
const std::array<const char*, 8> kReloadClips = {
    "clip_aim_reload_gun",
    "clip_aim_reload_revolver",
    "clip_aim_reload_shotgun_launch",
    "clip_aim_reload_shotgun_loop",
    "clip_aim_reload_shotgun_end",
    "clip_aim_reload_shotgun_small_launch",
    "clip_aim_reload_shotgun_small_loop",
    "clip_aim_reload_shotgun_small_end",
};
// Only the swings are listed. The rebound clips named by GetAnimNameMeleeRebound are not, so Awake
// leaves their layer and mixing as they are.
const std::array<const char*, 9> kMeleeClips = {
    "clip_aim_attack_knife_1a", "clip_aim_attack_knife_1b", "clip_aim_attack_knife_1c",
    "clip_aim_attack_pipe_1a",  "clip_aim_attack_pipe_1b",  "clip_aim_attack_pipe_1c",
    "clip_aim_attack_bat_1a",   "clip_aim_attack_bat_1b",   "clip_aim_attack_bat_1c",
};

std::string Pick(bool condition, const char* yes, const char* no) {
    return condition ? yes : no;
}

}  // namespace

// What the clip choice depends on, read from the character's own components.
struct PlayerAnimations::Flags {
    // The defaults stand for an unarmed, calm and healthy character, and remain in force for any
    // component that Read does not find.
    int mounted = kNone;
    bool smallShotgun = false;
    bool revolver = false;
    bool heavy = false;
    bool danger = false;
    bool stealth = false;
    bool wounded = false;
    bool tired = false;
    // False means a grab from behind, so without PlayerStates the struggle names carry "_back".
    bool grabFront = false;
    bool spectre = false;
    IncomingDirection attackFrom = IncomingDirection::Front;
    IncomingDirection scareFrom = IncomingDirection::Front;
};

// Looks the components up anew on each call, so no pointer is kept and a weapon change shows in
// the next name. A missing component just leaves its flags at their defaults, and the callers
// still get a name.
PlayerAnimations::Flags PlayerAnimations::Read() const {
    Flags f;
    if (auto* weapons = GetComponent<PlayerWeapons>()) {
        f.mounted = weapons->GetMountedWeaponType();
        f.smallShotgun = weapons->GetMountedWeapon() == Weapons::ShotgunSmall;
        f.revolver = weapons->GetMountedWeapon() == Weapons::Magnum;
        f.heavy = weapons->IsHeavyWeapon();
    }
    if (auto* states = GetComponent<PlayerStates>()) {
        f.danger = states->isInDanger;
        f.stealth = states->IsStealthing();
        f.grabFront = states->IsGrabFront();
        f.spectre = states->IsEnemySpectre();
        f.attackFrom = states->GetIncomingAttackDirection();
        f.scareFrom = states->GetIncomingScareDirection();
    }
    if (auto* health = GetComponent<PlayerHealth>()) {
        f.wounded = health->IsWounded();
        f.tired = health->IsTired();
    }
    return f;
}

void PlayerAnimations::Awake() {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) {
        engine::Log::Warning("PlayerAnimations on '" + gameObject().name + "' has no Animation to set up");
        return;
    }
    // Handles one clip at a time, so a clip that is absent logs a warning and the rest are still
    // set up.
    auto setUp = [&](const char* clip, const engine::Ref<engine::SceneObject>& bone) {
        engine::AnimationState* state = animation->GetState(clip);
        if (!state) {
            engine::Log::Warning("PlayerAnimations on '" + gameObject().name + "': no clip named '" + clip +
                                 "'");
            return;
        }
        // Without a bone no mixing transform is added and only the layer changes. An unassigned
        // upperBodyBone or reloadBone therefore does not stop the set-up.
        if (bone) state->AddMixingTransform(bone->transform(), true);
        state->layer = kUpperBodyLayer;
    };
    for (const char* clip : kShotClips)
        setUp(clip, upperBodyBone);
    for (const char* clip : kReloadClips)
        setUp(clip, reloadBone);
    // Swings get no mixing bone on purpose of the null passed here; they share just the layer with
    // the shots and reloads.
    for (const char* clip : kMeleeClips)
        setUp(clip, nullptr);
}

// Pipe and bat share one pose. Any type without a case, bare hands included, falls back to the
// flashlight pose.
std::string PlayerAnimations::GetAnimNameAim() const {
    Flags f = Read();
    switch (f.mounted) {
        case kPistol:
            return "clip_aim_gun";
        case kShotgun:
            return Pick(f.smallShotgun, "clip_aim_shotgun_small", "clip_aim_shotgun");
        case kKnife:
            return "clip_aim_knife";
        case kPipe:
        case kBat:
            return "clip_aim_pipe";
        default:
            return "clip_aim_flashlight";
    }
}

// Must group the weapons as GetAnimNameAim does, or the pose would change as the character starts
// to walk while aiming.
std::string PlayerAnimations::GetAnimNameWalkAim() const {
    Flags f = Read();
    switch (f.mounted) {
        case kPistol:
            return "clip_aim_walk_gun";
        case kShotgun:
            return Pick(f.smallShotgun, "clip_aim_walk_shotgun_small", "clip_aim_walk_shotgun");
        case kKnife:
            return "clip_aim_walk_knife";
        case kPipe:
        case kBat:
            return "clip_aim_walk_pipe";
        default:
            return "clip_aim_walk_flashlight";
    }
}

// Everything but the pistol type counts as a shotgun here, so call it only with a firearm mounted:
// a knife would also get "clip_aim_shoot_shotgun".
std::string PlayerAnimations::GetAnimNameFireGuns() const {
    Flags f = Read();
    if (f.mounted == kPistol) return "clip_aim_shoot_gun";
    return Pick(f.smallShotgun, "clip_aim_shoot_shotgun_small", "clip_aim_shoot_shotgun");
}

std::string PlayerAnimations::GetAnimNameReloadGun() const {
    return Pick(Read().revolver, "clip_aim_reload_revolver", "clip_aim_reload_gun");
}

// Step 1 is the launch, step 2 the loop, and any other number the end. With the small shotgun,
// step 2 gives "clip_aim_reload_shotgun_small_loop". The method does not track progress; the
// caller supplies the step.
std::string PlayerAnimations::GetAnimNameReloadShotgun(int step) const {
    const std::string base =
        Read().smallShotgun ? "clip_aim_reload_shotgun_small" : "clip_aim_reload_shotgun";
    if (step == 1) return base + "_launch";
    if (step == 2) return base + "_loop";
    return base + "_end";
}

namespace {
// Anything that is neither knife nor pipe is taken for the bat, so the mounted weapon must be a
// melee one for the name to make sense.
std::string MeleeBase(int mounted) {
    if (mounted == kKnife) return "clip_aim_attack_knife";
    if (mounted == kPipe) return "clip_aim_attack_pipe";
    return "clip_aim_attack_bat";
}
}  // namespace

std::string PlayerAnimations::GetAnimNameMeleeSingle() const {
    return MeleeBase(Read().mounted) + "_1a";
}

// Continues the "_1a" swing of GetAnimNameMeleeSingle: index 1 gives "_1b" and any other index
// "_1c". A pipe with index 2 yields "clip_aim_attack_pipe_1c".
std::string PlayerAnimations::GetAnimNameMeleeCombo(int index) const {
    return MeleeBase(Read().mounted) + (index == 1 ? "_1b" : "_1c");
}

std::string PlayerAnimations::GetAnimNameMeleeRebound() const {
    int mounted = Read().mounted;
    if (mounted == kKnife) return "clip_aim_attack_melee_rebound_knife";
    if (mounted == kPipe) return "clip_aim_attack_melee_rebound_pipe";
    return "clip_aim_attack_melee_rebound_bat";
}

// The first match wins, so combined states must be tested before single ones. In danger, stealth
// is ignored and a wound outranks tiredness: danger, wounded and tired together give
// "clip_explo_idle_danger_wounded". Out of danger, tiredness outranks stealth.
std::string PlayerAnimations::GetAnimNameExplorationIdle() const {
    Flags f = Read();
    if (f.danger && f.wounded) return "clip_explo_idle_danger_wounded";
    if (f.danger && f.tired) return "clip_explo_idle_danger_tired";
    if (f.danger) return "clip_explo_idle_danger";
    if (f.wounded && f.stealth) return "clip_explo_idle_stealth_wounded";
    if (f.wounded) return "clip_explo_idle_wounded";
    if (f.tired) return "clip_explo_idle_tired";
    if (f.stealth) return "clip_explo_idle_stealth";
    return "clip_explo_idle";
}

// Stairs come before every other state, so a wounded character on stairs still gets the plain
// stairs clip. The weapon matters only when no wound or calm stealth clip applies, and tiredness
// is not consulted.
std::string PlayerAnimations::GetAnimNameExplorationWalk() const {
    Flags f = Read();
    if (groundSlope == GroundSlope::StairsUp) return "clip_explo_walk_stairs_up";
    if (groundSlope == GroundSlope::StairsDown) return "clip_explo_walk_stairs_down";
    if (f.danger && f.wounded) return "clip_explo_walk_danger_wounded";
    if (f.danger && f.heavy) return "clip_explo_walk_danger_pipe_shotgun";
    if (f.danger) return "clip_explo_walk_danger_gun_knife_flashlight";
    if (f.wounded && f.stealth) return "clip_explo_walk_stealth_wounded";
    if (f.wounded) return "clip_explo_walk_wounded";
    if (f.stealth) return "clip_explo_walk_stealth";
    if (f.heavy) return "clip_explo_walk_pipe_shotgun";
    return "clip_explo_walk_gun_knife_flashlight";
}

// Follows the order of the walk without a stealth case, so a stealthy runner gets the ordinary
// run. Tiredness does not change the clip either; PlayerController expresses it through a lower
// speed.
std::string PlayerAnimations::GetAnimNameExplorationRun() const {
    Flags f = Read();
    if (groundSlope == GroundSlope::StairsUp) return "clip_explo_run_stairs_up";
    if (groundSlope == GroundSlope::StairsDown) return "clip_explo_run_stairs_down";
    if (f.danger && f.wounded) return "clip_explo_run_danger_wounded";
    if (f.danger && f.heavy) return "clip_explo_run_danger_shotgun_pipe";
    if (f.danger) return "clip_explo_run_danger_gun_knife_flashlight";
    if (f.wounded) return "clip_explo_run_wounded";
    if (f.heavy) return "clip_explo_run_shotgun_pipe";
    return "clip_explo_run_gun_knife_flashlight";
}

std::string PlayerAnimations::GetAnimNameExplorationTurnLeft() const {
    Flags f = Read();
    if (f.danger)
        return Pick(f.wounded, "clip_explo_turn_left_danger_wounded", "clip_explo_turn_left_danger");
    // Stealth has no turning clip of its own here and borrows the stealth walk. Danger is tested
    // first and hides stealth.
    if (f.stealth) return Pick(f.wounded, "clip_explo_walk_stealth_wounded", "clip_explo_walk_stealth");
    return Pick(f.wounded, "clip_explo_turn_left_wounded", "clip_explo_turn_left");
}

namespace {
// Any direction other than front, left or right ends in "_back", so a value added to the enum
// would count as a hit from behind.
std::string ByDirection(const std::string& base, IncomingDirection d) {
    switch (d) {
        case IncomingDirection::Front:
            return base + "_front";
        case IncomingDirection::Left:
            return base + "_left";
        case IncomingDirection::Right:
            return base + "_right";
        default:
            return base + "_back";
    }
}
}  // namespace

std::string PlayerAnimations::GetAnimNameGetHit() const {
    return ByDirection("clip_global_gethit", Read().attackFrom);
}

std::string PlayerAnimations::GetAnimNameGetHitCharged() const {
    return ByDirection("clip_global_gethit_charged", Read().attackFrom);
}

// Left and right count as behind, since only the front has its own clips. The random choice is
// between the two frontal clips, and the danger suffix goes last: a frontal scare in danger may
// give "clip_global_shock_hand_danger".
std::string PlayerAnimations::GetAnimNameScared() const {
    Flags f = Read();
    const std::string danger = f.danger ? "_danger" : "";
    if (f.scareFrom != IncomingDirection::Front) return "clip_global_shock_back" + danger;
    if (engine::Random::Range(1, 3) == 1) return "clip_global_shock_hand" + danger;
    return "clip_global_shock" + danger;
}

std::string PlayerAnimations::GetAnimNameDie() const {
    return engine::Random::Range(1, 3) == 1 ? "clip_global_die1" : "clip_global_die2";
}

// The side comes before the enemy kind, an order the clip names rely on. A spectre grabbing from
// behind turns "clip_global_struggle_loop" into "clip_global_struggle_loop_back_spectres".
std::string PlayerAnimations::ByGrab(const std::string& base) const {
    Flags f = Read();
    return base + (f.grabFront ? "" : "_back") + (f.spectre ? "_spectres" : "");
}

std::string PlayerAnimations::GetAnimNameStruggleLaunch() const {
    return ByGrab("clip_global_struggle_launch");
}

std::string PlayerAnimations::GetAnimNameStruggleLoop() const {
    return ByGrab("clip_global_struggle_loop");
}

std::string PlayerAnimations::GetAnimNameStruggleEscape() const {
    return ByGrab("clip_global_struggle_escape");
}

}  // namespace game
