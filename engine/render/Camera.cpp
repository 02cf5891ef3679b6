/*
 * Turns camera settings into view and projection matrices, converts points between world, viewport
 * and screen space, and renders frames. Enabled cameras are listed in RenderSystem, where main and
 * allCameras look them up. Render and RenderWithShader both end in RenderFrame, which runs
 * callbacks, command buffers, depth textures, the rasterizer and image effects in a fixed order,
 * then records the render. RenderState carries what is shared: the screen, the rasterizer, the
 * temporary textures and the camera being rendered. While set, aspect_, projection_ and view_
 * replace the computed values.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SystemInfo.h"

namespace engine {

// With several tagged cameras the first in RenderSystem's list wins; null without a world or a
// tagged camera.
Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Camera* c : w->GetSystem<RenderSystem>().cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::Current();
    return w ? w->GetSystem<RenderSystem>().cameras() : std::vector<Camera*>{};
}

Camera* Camera::current() {
    // The cast relies on renderingCamera holding nothing but a Camera; RenderFrame stores itself
    // there and restores the previous value afterwards.
    return static_cast<Camera*>(RenderState::Current().renderingCamera);
}

void Camera::OnEnable() {
    world().GetSystem<RenderSystem>().AddCamera(*this);
}
void Camera::OnDisable() {
    world().GetSystem<RenderSystem>().RemoveCamera(*this);
}

int Camera::pixelWidth() const {
    // At least 1, so that an empty rectangle still gives a valid image size.
    return std::max(1, int(std::lround(pixelRect().width)));
}
int Camera::pixelHeight() const {
    return std::max(1, int(std::lround(pixelRect().height)));
}

Rect Camera::pixelRect() const {
    float w = targetTexture ? float(targetTexture->width()) : float(RenderState::Current().screen.width);
    float h = targetTexture ? float(targetTexture->height()) : float(RenderState::Current().screen.height);
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    // The edges are clamped, not the width: x 0.5 with width 1 on an 800 pixel target gives pixels
    // 400 to 800.
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    if (aspect_ > 0.f) return aspect_;
    Rect r = pixelRect();
    // A rectangle without height falls back to 1 instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.f;
}

bool Camera::hdr() const {
    return allowHDR && SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf);
}

Mat4 Camera::projectionMatrix() const {
    if (projection_.first) return projection_.second;
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
        float hw = orthographicSize * aspect();
        return glm::ortho(-hw, hw, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    if (view_.first) return view_.second;
    Mat4 local = TRS(transform().position(), transform().rotation(), Vec3(1));
    // The transform looks along +z while the projection expects -z ahead, hence the flip. The
    // object's scale is left out, so scaling it does not distort the view.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(local);
}

Mat4 Camera::cameraToWorldMatrix() const {
    return glm::inverse(worldToCameraMatrix());
}

// Replaces the near plane by the given camera-space plane. q is the view-space corner of the
// frustum opposite the plane; scaling the plane by 2 / dot(plane, q) puts the far limit through
// that corner, which keeps as much depth range as possible.
Mat4 Camera::CalculateObliqueMatrix(const Vec4& plane) const {
    Mat4 p = projectionMatrix();
    auto sgn = [](float v) { return v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f); };
    Vec4 q = glm::inverse(p) * Vec4(sgn(plane.x), sgn(plane.y), 1.f, 1.f);
    float d = glm::dot(plane, q);
    // A plane through that corner cannot be scaled, so the normal projection is returned.
    if (std::fabs(d) < 1e-12f) return p;
    Vec4 c = plane * (2.f / d);
    // Rewrites the third row only, as plane minus fourth row. Clip z + w then equals the plane
    // equation, so clipping at -w cuts along the plane; x and y stay as they were.
    for (int col = 0; col < 4; ++col)
        p[col][2] = c[col] - p[col][3];
    return p;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    Rect r = pixelRect();
    // z passes through as the distance ahead of the camera; the floor avoids dividing by an empty
    // rectangle.
    return {(s.x - r.x) / std::max(r.width, 1e-6f), (s.y - r.y) / std::max(r.height, 1e-6f), s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    // Unproject the viewport point on the near and far planes and pick the point at distance z.
    Mat4 invP = glm::inverse(projectionMatrix());
    Vec2 ndc(v.x * 2.f - 1.f, v.y * 2.f - 1.f);
    Vec4 a = invP * Vec4(ndc, -1.f, 1.f), b = invP * Vec4(ndc, 1.f, 1.f);
    Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    // View space looks along -z, so the distances ahead are the negated z values.
    float za = -pa.z, zb = -pb.z;
    // Interpolates by depth, not by length along the ray: with planes at 1 and 101, z 51 gives t
    // 0.5. Nothing clamps t, so a z outside the planes extrapolates.
    float t = std::fabs(zb - za) > 1e-9f ? (v.z - za) / (zb - za) : 0.f;
    Vec3 view = pa + (pb - pa) * t;
    Vec4 world = cameraToWorldMatrix() * Vec4(view, 1.f);
    return Vec3(world);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& p) const {
    Vec4 view = worldToCameraMatrix() * Vec4(p, 1.f);
    Vec4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has w 0 under perspective; the tiny substitute avoids the
    // division by zero.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // The returned z is the distance ahead of the camera and is negative for points behind it.
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, -view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

void Camera::Render() {
    RenderFrame(replacement_.first, replacement_.second);
}

void Camera::RenderWithShader(std::shared_ptr<Shader> shader, const std::string& tag) {
    // Applies to this call only; a shader stored by SetReplacementShader stays in place for later
    // Render calls.
    RenderFrame(shader, tag);
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, const std::string& tag) {
    replacement_ = {std::move(shader), tag};
}
void Camera::ResetReplacementShader() {
    replacement_ = {nullptr, std::string()};
}

// Copies settings, matrix overrides and pose, but not the command buffers, the replacement shader
// or the object's scale. The target texture is shared, so both cameras then draw into the same
// image.
void Camera::CopyFrom(const Camera& o) {
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    depth = o.depth;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    cullingMask = o.cullingMask;
    targetTexture = o.targetTexture;
    renderingPath = o.renderingPath;
    depthTextureMode = o.depthTextureMode;
    orthographic = o.orthographic;
    orthographicSize = o.orthographicSize;
    allowHDR = o.allowHDR;
    allowMSAA = o.allowMSAA;
    useOcclusionCulling = o.useOcclusionCulling;
    clearStencilAfterLightingPass = o.clearStencilAfterLightingPass;
    rect = o.rect;
    aspect_ = o.aspect_;
    projection_ = o.projection_;
    view_ = o.view_;
    transform().SetPositionAndRotation(o.transform().position(), o.transform().rotation());
}

void Camera::AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer) {
    // Null buffers are dropped, so RunBuffers can call its entries unchecked. Adding a buffer
    // twice runs it twice.
    if (buffer) buffers_.emplace_back(evt, std::move(buffer));
}
void Camera::RemoveCommandBuffer(CameraEvent evt, const std::shared_ptr<CommandBuffer>& buffer) {
    // Removes all entries with this event and buffer, including duplicates.
    std::erase_if(buffers_, [&](const auto& b) { return b.first == evt && b.second == buffer; });
}
void Camera::RemoveCommandBuffers(CameraEvent evt) {
    std::erase_if(buffers_, [&](const auto& b) { return b.first == evt; });
}
std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent evt) const {
    std::vector<std::shared_ptr<CommandBuffer>> out;
    for (auto& b : buffers_)
        if (b.first == evt) out.push_back(b.second);
    return out;
}

void Camera::RunBuffers(CameraEvent from, CameraEvent to, RenderTexture& image) {
    // Works on a copy, so the list may change while a buffer executes. Within the inclusive range
    // buffers run in the order they were added, not sorted by event.
    auto copy = buffers_;
    for (auto& [evt, buf] : copy)
        if (int(evt) >= int(from) && int(evt) <= int(to)) buf->Execute(image);
}

// Calls f for the object's enabled components that implement I. The list is gathered first because
// a callback may add, remove or disable components; the handles are then checked again before the
// call, so one destroyed or disabled by an earlier callback is skipped.
template <class I, class F>
static void ForEachOnObject(SceneObject& obj, F&& f) {
    std::vector<Ref<Component>> list;
    for (auto& c : obj.components())
        if (c->IsAlive() && c->enabled() && dynamic_cast<I*>(c.get())) list.emplace_back(c.get());
    for (auto& r : list)
        if (r && r->enabled()) f(*r, *dynamic_cast<I*>(r.get()));
}

void Camera::DepthTextures(int w, int h, const std::shared_ptr<Shader>& shader, const std::string& tag) {
    auto& s = RenderState::Current();
    auto draw = [&](std::shared_ptr<RenderTexture>& t, RenderTextureFormat f, Color cleared, bool normals,
                    const char* global) {
        // Textures are kept between frames and replaced only when the image size changes.
        if (!t || t->width() != w || t->height() != h) t = RenderTexture::New(w, h, 24, f);
        t->name = global;
        t->Clear(cleared);
        if (s.rasterizer) s.rasterizer->DrawDepth(*this, *t, normals, shader, tag);
        // Published even without a rasterizer; shaders then read the cleared values.
        Shader::SetGlobalTexture(global, t);
    };
    if (depthTextureMode & DepthTextureMode::Depth)
        draw(depthTexture_, RenderTextureFormat::Depth, Color(1), false, "_CameraDepthTexture");
    if (depthTextureMode & DepthTextureMode::DepthNormals)
        draw(depthNormalsTexture_, RenderTextureFormat::ARGBHalf, Color(0.5f, 0.5f, 1.f, 1.f), true,
             "_CameraDepthNormalsTexture");
}

void Camera::RenderFrame(const std::shared_ptr<Shader>& shader, const std::string& tag) {
    // A callback or effect that renders its own camera would recurse without end. Rendering
    // another camera from there is allowed, because the previous one is restored afterwards.
    if (rendering_) {
        Log::Warning("Camera '" + name() + "': Render called while it renders; ignored");
        return;
    }
    auto& s = RenderState::Current();
    Component* previous = s.renderingCamera;
    s.renderingCamera = this;
    rendering_ = true;
    // Callbacks may destroy this camera; the handle reveals that without touching members.
    Ref<Camera> self(this);

    ForEachOnObject<CameraCallbacks>(gameObject(), [](Component& c, CameraCallbacks& cb) {
        World::SafeCall(c, "OnPreCull", [&] { cb.OnPreCull(); });
    });
    onPreCull.Raise(*this);
    ForEachOnObject<CameraCallbacks>(gameObject(), [](Component& c, CameraCallbacks& cb) {
        World::SafeCall(c, "OnPreRender", [&] { cb.OnPreRender(); });
    });
    onPreRender.Raise(*this);
    // The camera is gone, so only locals may be used from here on, and rendering_ is not reset.
    if (!self) {
        s.renderingCamera = previous;
        return;
    }

    const Rect pr = pixelRect();
    const int w = pixelWidth(), h = pixelHeight();
    std::shared_ptr<RenderTexture> output = targetTexture ? targetTexture : s.ScreenImage();
    // True when the camera covers its whole target. Then image and target agree pixel by pixel,
    // and drawing can go straight into it.
    const bool direct = int(pr.x) == 0 && int(pr.y) == 0 && output->width() == w && output->height() == h;
    const bool depthTarget = targetTexture && IsDepthFormat(targetTexture->format);
    const RenderTextureFormat fmt = depthTarget ? targetTexture->format
                                    : hdr()     ? RenderTextureFormat::ARGBHalf
                                                : RenderTextureFormat::Default;

    // Handles rather than pointers, as an effect may destroy another one further down the chain.
    std::vector<Ref<Component>> effects;
    for (auto& c : gameObject().components())
        if (c->IsAlive() && c->enabled() && dynamic_cast<ImageEffect*>(c.get()))
            effects.emplace_back(c.get());

    // The camera's own image.
    std::vector<std::shared_ptr<RenderTexture>> held;
    // Temporaries stay held until the end of the frame, so an effect's source is not handed out
    // again as its destination.
    auto take = [&] {
        held.push_back(s.TakeTemporary(w, h, 24, fmt, FilterMode::Bilinear, 1, true));
        return held.back();
    };
    // Effects need a source separate from the target, and a partial rectangle needs an image of
    // its own size; otherwise the extra copy is saved.
    std::shared_ptr<RenderTexture> image = (effects.empty() && direct) ? output : take();
    // A frame nobody looks at keeps its images as they were; the effects and callbacks run all the same.
    const bool unseen = s.skipUnseenPasses;
    if (!unseen && (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor)) {
        image->Clear(depthTarget ? Color(1) : backgroundColor);
    } else if (!unseen && image != output) {
        // Without a clear, a separate image starts from what the target already shows, so the
        // camera draws over it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image->SetPixel(x, y, output->Fetch(int(pr.x) + x, int(pr.y) + y));
    }
    // The depth textures come first, so that the scene's transparent shaders can read them.
    RunBuffers(CameraEvent::BeforeDepthTexture, CameraEvent::BeforeDepthTexture, *image);
    DepthTextures(w, h, shader, tag);
    RunBuffers(CameraEvent::AfterDepthTexture, CameraEvent::BeforeForwardOpaque, *image);
    if (s.rasterizer) s.rasterizer->Draw(*this, *image, shader, tag);
    RunBuffers(CameraEvent::AfterForwardOpaque, CameraEvent::BeforeImageEffects, *image);

    // The image-effect chain, in component order; the last effect writes the final image.
    std::shared_ptr<RenderTexture> src = image;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (!effects[i] || !effects[i]->enabled()) continue;
        // If the last effect was disabled or destroyed meanwhile, this line is not reached for it,
        // and the copy below delivers the result instead.
        std::shared_ptr<RenderTexture> dst = (i + 1 == effects.size() && direct) ? output : take();
        auto* effect = dynamic_cast<ImageEffect*>(effects[i].get());
        World::SafeCall(*effects[i], "OnRenderImage", [&] { effect->OnRenderImage(*src, *dst); });
        src = dst;
    }
    if (src != output && !unseen) {
        if (direct) {
            Color* out = output->data();
            // One flat index serves both images because direct guarantees equal sizes.
            for (size_t k = 0; k < src->pixels().size(); ++k)
                out[k] = output->Store(src->pixels()[k]);
        } else {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    output->SetPixel(int(pr.x) + x, int(pr.y) + y, src->Texel(x, y));
        }
    }
    // Runs after the copy, so these buffers see the finished target, which may be larger than the
    // camera's rectangle.
    RunBuffers(CameraEvent::AfterImageEffects, CameraEvent::AfterEverything, *output);
    for (auto& t : held)
        s.ReturnTemporary(t.get());

    RenderRecord rec;
    rec.frame = s.frame;
    rec.camera = name();
    rec.target = targetTexture ? targetTexture->name : std::string("screen");
    rec.width = w;
    rec.height = h;
    rec.cullingMask = cullingMask;
    rec.replacementShader = shader ? shader->name : std::string();
    rec.replacementTag = tag;
    // Counts the effects found before drawing, including those skipped later.
    rec.imageEffects = int(effects.size());
    s.renders.push_back(std::move(rec));

    // The record is already stored and the target complete when these callbacks run. rendering_ is
    // still set, so a Render call on this camera from here is ignored.
    ForEachOnObject<CameraCallbacks>(gameObject(), [](Component& c, CameraCallbacks& cb) {
        World::SafeCall(c, "OnPostRender", [&] { cb.OnPostRender(); });
    });
    onPostRender.Raise(*this);
    rendering_ = false;
    s.renderingCamera = previous;
}

// Registers plain settings only; rect, the overrides, command buffers and replacement shader are
// not among them.
REGISTER_COMPONENT(Camera, .Field("fieldOfView", &Camera::fieldOfView)
                               .Field("nearClipPlane", &Camera::nearClipPlane)
                               .Field("farClipPlane", &Camera::farClipPlane)
                               .Field("depth", &Camera::depth)
                               .Field("clearFlags", &Camera::clearFlags)
                               .Field("backgroundColor", &Camera::backgroundColor)
                               .Field("cullingMask", &Camera::cullingMask)
                               .Field("targetTexture", &Camera::targetTexture)
                               .Field("renderingPath", &Camera::renderingPath)
                               .Field("depthTextureMode", &Camera::depthTextureMode)
                               .Field("orthographic", &Camera::orthographic)
                               .Field("orthographicSize", &Camera::orthographicSize)
                               .Field("allowHDR", &Camera::allowHDR)
                               .Field("allowMSAA", &Camera::allowMSAA)
                               .Field("useOcclusionCulling", &Camera::useOcclusionCulling));

}  // namespace engine
