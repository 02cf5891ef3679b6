/*
 * Renders the scene as mirrored in a plane into a texture, once per LateUpdate, and gives that
 * texture to the mirror materials. Start adds the console command and runs SetUp, which waits for
 * the game data before it opens the isReady_ gate and has the stored option read. Past the gates,
 * RenderReflection gets its texture and camera from EnsureReflectionTargets, sets the mirrored
 * view and clipping, renders, and binds the materials when the texture is new. Texture and cameras
 * are kept between frames until OnDisable drops them; the next rendered frame makes them again.
 */
#include "game/surfaces/MirrorReflection.h"

#include <cmath>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/GameDataManager.h"
#include "game/surfaces/SurfaceOption.h"

namespace game {

REGISTER_COMPONENT(MirrorReflection, .Field("envBox", &MirrorReflection::envBox)
                                         .Field("normalAxis", &MirrorReflection::normalAxis)
                                         .Field("farClipPlane", &MirrorReflection::farClipPlane)
                                         .Field("planeOffset", &MirrorReflection::planeOffset)
                                         .Field("reflectionLayers", &MirrorReflection::reflectionLayers)
                                         .Field("mirrorRenderers", &MirrorReflection::mirrorRenderers)
                                         .Field("textureSize", &MirrorReflection::textureSize));

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// Builds identity minus twice the outer product of n, plus a shift of -2 * w * n; n must have unit
// length or the result also scales. For the plane y = 2, given as (0, 1, 0, -2), a point at y = 5
// goes to -5 + 4 = -1.
Mat4 MirrorReflection::BuildReflectionMatrix(const Vec4& p) {
    Mat4 r(1.f);
    const Vec3 n(p);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            r[col][row] = (col == row ? 1.f : 0.f) - 2.f * n[row] * n[col];
    // The first index is the column, so r[3] is the translation.
    for (int row = 0; row < 3; ++row)
        r[3][row] = -2.f * p.w * n[row];
    return r;
}

// The point is transformed with w = 1 and the normal with w = 0, so the camera's position shifts
// only the point. The last component makes the plane equation zero at that point: with an identity
// matrix, a point at the origin, an up normal, side 1 and offset 0.07 the result is (0, 1, 0,
// -0.07).
Vec4 MirrorReflection::ClipPlaneInCameraSpace(const Mat4& worldToCamera, const Vec3& point,
                                              const Vec3& normal, float side, float offset) {
    const Vec3 offsetPoint = point + normal * offset;
    const Vec3 p(worldToCamera * Vec4(offsetPoint, 1.f));
    const Vec3 n = glm::normalize(Vec3(worldToCamera * Vec4(normal, 0.f))) * side;
    return Vec4(n, -glm::dot(p, n));
}

void MirrorReflection::Awake() {
    Ins = this;
}

void MirrorReflection::OnEnable() {
    sourceCamera_ = engine::Camera::main();
}

void MirrorReflection::Start() {
    // The callback captures nothing and goes through Ins, so it does nothing once Ins is null.
    AddSurfaceOptionCommand(kOptionKey, "Toggle On/Off the mirror reflections.", "Mirror reflections", this,
                            [] {
                                if (Ins) Ins->StartRoutine(Ins->UpdateMirrorReflection());
                            });
    StartRoutine(SetUp());
}

engine::Routine MirrorReflection::SetUp() {
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    StartRoutine(UpdateMirrorReflection());
    // The gate opens without waiting for the option to be read; until then mirrorsEnabled_ is
    // still false and LateUpdate merely clears the keyword.
    isReady_ = true;
}

engine::Routine MirrorReflection::UpdateMirrorReflection() {
    // Waits again because the console command starts this routine directly, perhaps before SetUp
    // has got past its own wait.
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    mirrorsEnabled_ = TakeSurfaceOption(kOptionKey);
}

// A value outside the enum counts as Up.
Vec3 MirrorReflection::Normal() const {
    switch (normalAxis) {
        case MirrorAxis::Right:
            return transform().right();
        case MirrorAxis::Forward:
            return transform().forward();
        case MirrorAxis::Up:
        default:
            return transform().up();
    }
}

void MirrorReflection::LateUpdate() {
    if (!isReady_) return;
    if (!mirrorsEnabled_) {
        engine::Shader::DisableKeyword(kKeyword);
        return;
    }
    if (!sourceCamera_) sourceCamera_ = engine::Camera::main();
    // A camera that something else switched off stays off, and there is nothing to reflect.
    if (!sourceCamera_ || !sourceCamera_->isActiveAndEnabled()) return;
    // The flag is shared by all mirrors, so a LateUpdate reached from inside a reflection's render
    // stops here.
    if (mirrorRenderers.empty() || isRenderingReflection) return;
    isRenderingReflection = true;
    RenderReflection(*sourceCamera_);
    isRenderingReflection = false;
}

void MirrorReflection::RenderReflection(engine::Camera& source) {
    engine::Camera* reflection = EnsureReflectionTargets(source);
    if (!reflection) return;
    const Vec3 p = transform().position();
    const Vec3 n = Normal();
    // Solves n . x + d = 0 for the point moved planeOffset along the normal. A floor at height 2
    // with offset 0.07 gives d = -2.07, which mirrors a camera at height 5 to 4.14 - 5 = -0.86.
    const float d = -glm::dot(n, p) - planeOffset;
    const Mat4 r = BuildReflectionMatrix(Vec4(n, d));

    const Vec3 oldPosition = source.transform().position();
    const Vec3 newPosition(r * Vec4(oldPosition, 1.f));
    // The rightmost matrix acts first: the world is reflected, then seen through the source's
    // view.
    reflection->SetWorldToCameraMatrix(source.worldToCameraMatrix() * r);
    // Needs the view matrix set just above, because the plane is expressed in the reflection
    // camera's own space.
    const Vec4 clip = ClipPlaneInCameraSpace(reflection->worldToCameraMatrix(), p, n, 1.f, planeOffset);
    reflection->ResetProjectionMatrix();
    // The oblique projection lays the near plane on the mirror, so objects behind the mirror do
    // not show up in the reflection. It is built from the source each frame and so follows changes
    // in its projection.
    reflection->SetProjectionMatrix(source.CalculateObliqueMatrix(clip));
    // Clears bit 4 whatever the setting says: a mask of 0xFFFFFFFF becomes 0xFFFFFFEF.
    reflection->cullingMask = reflectionLayers & ~(1u << kSkippedLayer);
    reflection->targetTexture = texture_;

    const bool culling = engine::GL::invertCulling();
    // A reflection reverses the winding of triangles, so front faces would be culled without this.
    // The state is toggled rather than set, and put back after the render, so a caller that
    // already inverted it gets its own state back.
    engine::GL::SetInvertCulling(!culling);
    const Vec3 euler = source.transform().eulerAngles();
    engine::Transform& t = reflection->transform();
    t.SetPositionAndRotation(newPosition, engine::Euler(0.f, euler.y, euler.z));
    // The camera may be destroyed while it renders, for instance if this mirror is disabled
    // meanwhile; t would then dangle, so the reference is tested before t is used again.
    engine::Ref<engine::Camera> rendered(reflection);
    reflection->Render();
    if (rendered) t.SetPosition(oldPosition);
    engine::GL::SetInvertCulling(culling);

    // Switched on only after a render, when the texture has something to show.
    engine::Shader::EnableKeyword(kKeyword);
    if (!materialsSet_) BindMaterials();
}

// Runs once per texture, so a renderer added later or a moved envBox reaches the materials only
// when a new texture is made. It writes to shared materials, which affects other renderers that
// use them too.
void MirrorReflection::BindMaterials() {
    materialsSet_ = true;
    for (auto& renderer : mirrorRenderers) {
        if (!renderer) continue;
        for (auto& m : renderer->sharedMaterials) {
            if (!m) continue;
            if (m->HasProperty("_ReflectionTex")) m->SetTexture("_ReflectionTex", texture_);
            if (envBox && m->HasProperty("_EnvBoxPosition"))
                m->SetVector("_EnvBoxPosition", Vec4(envBox->position(), 0.f));
        }
    }
}

engine::Camera* MirrorReflection::EnsureReflectionTargets(engine::Camera& source) {
    const int size = textureSize > 0 ? textureSize : 1024;
    // Changing textureSize while running takes effect on the next rendered frame; zero or less
    // means 1024.
    if (!texture_ || size != createdTextureSize_) {
        texture_ = engine::RenderTexture::New(size, size, 16);
        texture_->name = "__MirrorReflection" + std::to_string(GetInstanceID());
        texture_->isPowerOfTwo = true;
        createdTextureSize_ = size;
        materialsSet_ = false;  // the materials read the new texture
    }
    auto found = cameras_.find(source.GetInstanceID());
    // An entry whose camera has been destroyed falls through and is overwritten with a new camera
    // below.
    if (found != cameras_.end() && found->second) return found->second.get();

    engine::SceneObject& o = world().Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) +
                                            " for " + std::to_string(source.GetInstanceID()));
    o.hideFlags = engine::HideFlags::HideAndDontSave;
    o.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetEnabled(false);  // renders only when asked
    o.AddComponent<engine::Skybox>();
    o.AddComponent<engine::FlareLayer>();
    // Must follow the AddComponent calls, since the copy looks up the skybox and flare layer on
    // the new camera.
    CopyCameraSettings(source, camera);
    cameras_[source.GetInstanceID()] = &camera;
    return &camera;
}

// Each new reflection camera takes the source's settings once.
void MirrorReflection::CopyCameraSettings(const engine::Camera& source, engine::Camera& reflection) const {
    reflection.clearFlags = source.clearFlags;
    reflection.backgroundColor = engine::Color(0, 0, 0, 1);
    if (source.clearFlags == engine::CameraClearFlags::Skybox) {
        auto* sky = reflection.GetComponent<engine::Skybox>();
        auto* sourceSky = source.GetComponent<engine::Skybox>();
        if (sky) {
            // The camera's own skybox stays off unless the source has one with a material.
            sky->SetEnabled(sourceSky && sourceSky->material);
            if (sourceSky) sky->material = sourceSky->material;
        }
    }
    reflection.farClipPlane = farClipPlane > 0.f ? farClipPlane : source.farClipPlane;
    reflection.nearClipPlane = source.nearClipPlane;
    reflection.orthographic = source.orthographic;
    reflection.fieldOfView = source.fieldOfView;
    reflection.SetAspect(source.aspect());
    reflection.orthographicSize = source.orthographicSize;
    reflection.allowHDR = source.allowHDR;
    reflection.useOcclusionCulling = false;
    reflection.depthTextureMode = engine::DepthTextureMode::None;
    if (auto* flare = reflection.GetComponent<engine::FlareLayer>()) flare->SetEnabled(false);
}

// Looks up without creating; a destroyed camera also gives null.
engine::Camera* MirrorReflection::ReflectionCameraOf(const engine::Camera& source) const {
    auto found = cameras_.find(source.GetInstanceID());
    return found != cameras_.end() ? found->second.get() : nullptr;
}

// isReady_ is kept, so a mirror enabled again resumes without a new wait. The size of 0 goes with
// the dropped texture, and the cameras are destroyed here because this component created them.
void MirrorReflection::OnDisable() {
    texture_.reset();
    createdTextureSize_ = 0;
    for (auto& [id, camera] : cameras_)
        if (camera) world().Destroy(camera->gameObject());
    cameras_.clear();
}

void MirrorReflection::OnApplicationQuit() {
    Ins = nullptr;
}

}  // namespace game
