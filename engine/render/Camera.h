#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/render/CameraHooks.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath {
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredLighting = 2,
    DeferredShading = 3
};
namespace DepthTextureMode {
inline constexpr int None = 0;
inline constexpr int Depth = 1;
inline constexpr int DepthNormals = 2;
inline constexpr int MotionVectors = 4;
}  // namespace DepthTextureMode

// A camera. Without a scene rasteriser its image is its background colour (or the previous image for the
// Depth and Nothing clear flags); the image then passes through the image effects on the camera's object.
// Matrices follow the GL convention: camera space looks down -Z, clip space z runs from -1 to 1.
class Camera : public Component {
  public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
    uint32_t cullingMask = LayerMask::Everything;
    std::shared_ptr<RenderTexture> targetTexture;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    int depthTextureMode = DepthTextureMode::None;
    bool orthographic = false;
    float orthographicSize = 5.f;
    bool allowHDR = false;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;
    bool clearStencilAfterLightingPass = false;
    Rect rect{0, 0, 1, 1};  // normalized viewport

    // The enabled camera tagged "MainCamera" (first enabled), or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    // The camera rendering right now, or null.
    static Camera* current();
    static inline Event<Camera&> onPreCull;
    static inline Event<Camera&> onPreRender;
    static inline Event<Camera&> onPostRender;

    // Size of the target in pixels: the target texture's, else the screen's, times the viewport rect.
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.f; }
    bool hdr() const;  // allowHDR where half-float targets are supported

    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& m) { projection_ = {true, m}; }
    void ResetProjectionMatrix() { projection_.first = false; }
    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m) { view_ = {true, m}; }
    void ResetWorldToCameraMatrix() { view_.first = false; }
    Mat4 cameraToWorldMatrix() const;
    // The projection with its near plane replaced by a clip plane given in camera space.
    Mat4 CalculateObliqueMatrix(const Vec4& clipPlane) const;

    // Screen points are pixels from the bottom-left; z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& p) const;
    Vec3 WorldToScreenPoint(const Vec3& p) const;
    Vec3 ViewportToWorldPoint(const Vec3& p) const;
    Vec3 WorldToViewportPoint(const Vec3& p) const;
    Vec3 ScreenToViewportPoint(const Vec3& p) const;
    Vec3 ViewportToScreenPoint(const Vec3& p) const;

    // Renders now (also when disabled), with the pre- and post-render callbacks and the image effects.
    void Render();
    // Renders once with a replacement shader by tag (recorded in the render log).
    void RenderWithShader(std::shared_ptr<Shader> shader, const std::string& replacementTag);
    void SetReplacementShader(std::shared_ptr<Shader> shader, const std::string& replacementTag);
    void ResetReplacementShader();
    const std::shared_ptr<Shader>& replacementShader() const { return replacement_.first; }

    // Copies every camera setting of another camera (not the command buffers or callbacks).
    void CopyFrom(const Camera& other);

    // The depth texture ("_CameraDepthTexture") and the depth-normals texture ("_CameraDepthNormalsTexture")
    // of the last render that asked for them with depthTextureMode; all far (1, and a normal facing the
    // camera) where nothing is drawn, and without a rasterizer. Null before.
    const std::shared_ptr<RenderTexture>& depthTexture() const { return depthTexture_; }
    const std::shared_ptr<RenderTexture>& depthNormalsTexture() const { return depthNormalsTexture_; }

    void AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent evt, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent evt);
    void RemoveAllCommandBuffers() { buffers_.clear(); }
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent evt) const;
    int commandBufferCount() const { return int(buffers_.size()); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void RenderFrame(const std::shared_ptr<Shader>& shader, const std::string& tag);
    void DepthTextures(int width, int height, const std::shared_ptr<Shader>& shader, const std::string& tag);
    void RunBuffers(CameraEvent from, CameraEvent to, RenderTexture& image);
    float aspect_ = 0.f;  // 0: from the pixel size
    std::pair<bool, Mat4> projection_{false, Mat4(1)};
    std::pair<bool, Mat4> view_{false, Mat4(1)};
    std::pair<std::shared_ptr<Shader>, std::string> replacement_;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> buffers_;
    bool rendering_ = false;
    std::shared_ptr<RenderTexture> depthTexture_, depthNormalsTexture_;
};

}  // namespace engine
