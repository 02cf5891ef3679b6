/*
 * Renders one frame by hand through a camera built in Awake() and drawing into a 32 by 32 texture.
 * The routine started there waits a moment, renders, switches the camera object off, and sets the
 * ready flag before it raises OnReady, so a listener that asks isReady() already gets true.
 */
#include "game/core/LevelWarmup.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(LevelWarmup, .Field("warmupLayers", &LevelWarmup::warmupLayers));

void LevelWarmup::Awake() {
    Ins = this;
    warmupTexture = engine::RenderTexture::New(32, 32, 24);
    warmupTexture->Create();

    engine::SceneObject& camObject = world().Create("warmupCamera");
    camObject.hideFlags = engine::HideFlags::HideAndDontSave;
    engine::Camera* cam = &camObject.AddComponent<engine::Camera>();
    cam->useOcclusionCulling = false;
    cam->orthographic = false;
    cam->depth = -3.f;
    cam->clearFlags = engine::CameraClearFlags::Nothing;
    cam->farClipPlane = 500.f;
    cam->renderingPath = engine::RenderingPath::UsePlayerSettings;
    cam->cullingMask = warmupLayers;
    cam->targetTexture = warmupTexture;
    cam->SetEnabled(false);
    warmupCameraObject = &camObject;
    warmupCamera = cam;

    StartRoutine(WarmupRoutine());
}

void LevelWarmup::OnDestroy() {
    warmupTexture.reset();
}

void LevelWarmup::OnApplicationQuit() {
    // A newer instance may have taken Ins in its own Awake(), and an older one must not clear it.
    if (Ins == this) Ins.reset();
}

void LevelWarmup::WarmupObject(engine::SceneObject*) {
    engine::Log::Warning(
        "Individual warmup is currently disabled, please re-enable it in this component if you want to use "
        "it. "
        "No action taken.");
}

engine::Routine LevelWarmup::WarmupRoutine() {
    engine::Log::Info("Warming up assets...");
    engine::Time::SetTimeScale(1.f);
    // Real time: a level manager that holds the level paused must not keep the screen fade waiting.
    co_await engine::RealSeconds{0.1f};

    // Other code runs during the wait, so the camera is tested before use; without it the render
    // is skipped and ready is still reported.
    if (warmupCamera) {
        engine::Transform& t = warmupCamera->transform();
        // Pitched 90 degrees, the camera looks straight down from height 250, and the far plane at
        // 500 lets it see down to height -250.
        t.SetPosition(engine::Vec3(0.f, 250.f, 0.f));
        t.SetEulerAngles(engine::Vec3(90.f, 0.f, 0.f));
        warmupCamera->farClipPlane = 500.f;
        warmupCamera->cullingMask = warmupLayers;
        warmupCamera->Render();
        warmupCamera->cullingMask = engine::LayerMask::Nothing;
    }
    if (warmupCameraObject) warmupCameraObject->SetActive(false);
    engine::Log::Info("Assets warmup completed.");
    isReady_ = true;
    OnReady.Raise();
}

}  // namespace game
