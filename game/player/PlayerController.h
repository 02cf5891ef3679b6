#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

// Moves the player character; the event hub switches it off while a message or the pause holds the game.
class PlayerController : public engine::Component {
  public:
    float runSpeed = 3.2f;

    engine::Vec3 targetDirection{0.f, 0.f, 0.f};  // the wanted move: zero or at least 0.2 long
    engine::Vec3 moveDirection{0.f, 0.f, 1.f};    // unit facing and move direction
    engine::Vec3 centerDirection{0.f, 0.f, 1.f};
    float centerTurnSpeed = 10.f;
    float turnRate = 0.f;  // the character's own turning this frame; positive is to the right
    bool isCentering = false;

    // While centring the character stands and turns toward the direction given.
    void CenterPlayerDirection(const engine::Vec3& direction, float speed);
    void CenterPlayer(bool value) { isCentering = value; }
    // The character eases to a stop, facing where it faces now.
    void InertialStop();

    float GetTargetDirectionMagnitude() const;
    float GetControllerSpeedWhileRunning() const;  // the capsule's speed over the run speed
    float GetPlayerRightTurning() const { return turnRate; }
};

}  // namespace game
