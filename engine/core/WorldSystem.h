#pragma once

namespace engine {

class World;

// A module that takes part in the frame (input, physics, navigation, animation, rendering, GUI, files).
// Systems are created on first use with World::GetSystem<S>() and called in the order they were created.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}        // 1. input is sampled
    virtual void FixedStep(World&, float) {}  // 2. after FixedUpdate, once per fixed step
    virtual void AfterFixedSteps(World&) {}   //    once per frame after the fixed steps, before Update
    virtual void AfterRoutines(World&) {}     // 5. navigation agents
    virtual void Animate(World&) {}           // 6. animation and clip events
    virtual void Render(World&) {}            // 8. cameras and image effects
    virtual void BeginGUI(World&) {}          // 9. before OnGUI
    virtual void EndGUI(World&) {}            //    after OnGUI
    virtual void EndFrame(World&) {}          // after deferred destroys and scene loads
    virtual void BeforeSceneUnload(World&) {}
    virtual void AfterSceneLoad(World&) {}   // the new scene's objects exist, before sceneLoaded
    virtual int order() const { return 0; }  // lower runs first within a phase
};

}  // namespace engine
