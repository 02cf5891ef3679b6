#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The ground under the character, written by the uneven-ground foot-step triggers.
enum class GroundSlope { StairsUp = 0, StairsDown = 1, Flat = 2 };

// Names the character's clip for each situation from the mounted weapon, the ground, the danger, stealth,
// wound and tiredness flags and the direction of a hit or scare. When created it puts the upper-body clips
// on layer 2 with their mixing bones, so shots, reloads and swings play over the legs.
class PlayerAnimations : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> cutsceneBone;
    engine::Ref<engine::SceneObject> upperBodyBone;
    engine::Ref<engine::SceneObject> reloadBone;
    GroundSlope groundSlope = GroundSlope::Flat;

    static constexpr int kUpperBodyLayer = 2;

    std::string GetAnimNameAim() const;
    std::string GetAnimNameWalkAim() const;
    std::string GetAnimNameFireGuns() const;
    std::string GetAnimNameReloadGun() const;
    std::string GetAnimNameReloadShotgun(int step) const;
    std::string GetAnimNameMeleeSingle() const;
    std::string GetAnimNameMeleeCombo(int index) const;
    std::string GetAnimNameMeleeRebound() const;
    std::string GetAnimNameExplorationIdle() const;
    std::string GetAnimNameExplorationWalk() const;
    std::string GetAnimNameExplorationRun() const;
    std::string GetAnimNameExplorationTurnLeft() const;
    std::string GetAnimNameGetHit() const;
    std::string GetAnimNameGetHitCharged() const;
    std::string GetAnimNameScared() const;
    std::string GetAnimNameDie() const;
    std::string GetAnimNameStruggleLaunch() const;
    std::string GetAnimNameStruggleLoop() const;
    std::string GetAnimNameStruggleEscape() const;

    void Awake() override;

  private:
    struct Flags;
    Flags Read() const;
    // The clip of a scheme by grab side and enemy kind: base, base + "_spectres", base + "_back", ...
    std::string ByGrab(const std::string& base) const;
};

}  // namespace game
