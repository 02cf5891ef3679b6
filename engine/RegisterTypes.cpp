/*
 * Runs the registration of the engine's component types one after another, in a single sequence
 * grouped by subsystem. Each line carries out what a component declared in its own .cpp, so fields
 * and messages stay beside their type and only the order is decided here. That order matters where
 * one type names another as its base: the base's line has to run first.
 */
#include "engine/RegisterTypes.h"

#include "engine/core/Registry.h"

namespace engine {

// Each type's fields and messages are declared with REGISTER_COMPONENT in its own .cpp; a new type adds its
// line here, after the types it names in .Base<B>().
void RegisterTypes() {
    // animation
    RUN_REGISTRATION(Animation);
    // ik
    RUN_REGISTRATION(AimSolver);
    RUN_REGISTRATION(AngleLimit);
    RUN_REGISTRATION(LimbSolver);
    RUN_REGISTRATION(Grounder);
    // audio
    RUN_REGISTRATION(AudioListener);
    RUN_REGISTRATION(AudioSource);
    // physics
    RUN_REGISTRATION(BoxCollider);
    RUN_REGISTRATION(SphereCollider);
    RUN_REGISTRATION(CapsuleCollider);
    RUN_REGISTRATION(MeshCollider);
    RUN_REGISTRATION(CharacterController);
    RUN_REGISTRATION(Rigidbody);
    RUN_REGISTRATION(HingeJoint);
    RUN_REGISTRATION(CharacterJoint);
    // navigation
    RUN_REGISTRATION(NavMeshSettings);
    RUN_REGISTRATION(NavMeshSource);
    RUN_REGISTRATION(OffMeshLink);
    RUN_REGISTRATION(NavMeshAgent);
    // render
    RUN_REGISTRATION(Camera);
    RUN_REGISTRATION(Light);
    RUN_REGISTRATION(LensFlare);
    RUN_REGISTRATION(FlareLayer);
    RUN_REGISTRATION(Skybox);
    RUN_REGISTRATION(MeshFilter);
    RUN_REGISTRATION(MeshRenderer);
    RUN_REGISTRATION(SkinnedMeshRenderer);
    RUN_REGISTRATION(SpriteRenderer);
    RUN_REGISTRATION(LineRenderer);
    RUN_REGISTRATION(TrailRenderer);
    RUN_REGISTRATION(ParticleSystem);
    // ui
    RUN_REGISTRATION(UIWidget);
    // The headings only sort the list for reading, so a base may sit in an earlier group. Before
    // moving a line, look up .Base<B>() in the type's own .cpp and keep B above it.
    RUN_REGISTRATION(UILabel);
    RUN_REGISTRATION(UISprite);
    RUN_REGISTRATION(UITexture);
    RUN_REGISTRATION(UIPanel);
    RUN_REGISTRATION(UIButton);
    RUN_REGISTRATION(UIToggle);
    RUN_REGISTRATION(UISlider);
    RUN_REGISTRATION(UIGrid);
    RUN_REGISTRATION(UITable);
    RUN_REGISTRATION(UIScrollView);
    RUN_REGISTRATION(UICenterOnChild);
    RUN_REGISTRATION(UIDragScrollView);
    RUN_REGISTRATION(UIKeyNavigation);
    RUN_REGISTRATION(UICamera);
    RUN_REGISTRATION(GUIText);
    RUN_REGISTRATION(GUITexture);
    RUN_REGISTRATION(TextMesh);
    // video
    RUN_REGISTRATION(VideoPlayer);
}

}  // namespace engine
