#pragma once

namespace game {

// Where the character's after-frame steps run (returned by LateUpdateOrder; lower runs first). The camera
// places itself on the animated pose first, so the look rotations read this frame's view and re-centring
// flag; the look rotations write the aim target and flags the IK reads; the mounted gun switches the hand
// offset before the bone controllers, which work on the final pose. Everything else keeps order 0 and runs
// after the chain.
namespace AfterFrameOrder {
inline constexpr int Camera = -40;
inline constexpr int LookRotations = -30;
inline constexpr int IK = -20;
inline constexpr int Guns = -15;
inline constexpr int BoneControllers = -10;
}  // namespace AfterFrameOrder

}  // namespace game
