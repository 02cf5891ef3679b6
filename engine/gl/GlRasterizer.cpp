/*
 * Renders a camera's view on the GPU into an image held in memory. Draw loads the image into a
 * framebuffer, collects and sorts the visible items, sets each item's uniforms, draws it and reads
 * the pixels back; DrawDepth does the same with one built-in program, and Blit hands over to
 * GlImagePass. Impl owns the cached meshes, framebuffers and depth programs that these calls
 * share. Each entry point opens the device first, which makes the context current on the calling
 * thread before any GL call.
 */
#include "engine/gl/GlRasterizer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlDevice.h"
#include "engine/gl/GlImagePass.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlResources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine::gl {

namespace {

// Limit for one object, not for the scene: two objects on different layers may each be lit by four
// other lights.
constexpr int kMaxLights = 4;
// Queues above this are blended and drawn far to near; 2500 itself still counts as opaque.
constexpr int kTransparentQueue = 2500;

// Buffers of one uploaded mesh. The weak pointer does not keep the mesh alive; Upload uses it to
// notice that the mesh is gone and to free the buffers.
struct GpuMesh {
    std::weak_ptr<Mesh> source;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

// One mesh drawn with one material. The renderer, material and shader are borrowed, so an item
// must not outlive the draw call that collected it.
struct DrawItem {
    Renderer* renderer;
    std::shared_ptr<Mesh> mesh;
    Material* material;  // null: the default material
    Shader* shader;      // null: the material's
    int queue;
    float distance;
};

// A colour target fills color and depthBuffer, a depth-only one fills depthTexture; the others
// stay 0.
struct Target {
    GLuint fbo = 0, color = 0, depthBuffer = 0, depthTexture = 0;
    bool complete = false;
};

constexpr size_t kMaxTargets = 16;

// The GL form of a target's colour; 0 for the depth formats.
GLenum ColourFormat(RenderTextureFormat f) {
    switch (f) {
        case RenderTextureFormat::Default:
        case RenderTextureFormat::ARGB32:
            return GL_RGBA8;
        case RenderTextureFormat::R8:
            return GL_R8;
        case RenderTextureFormat::RGB565:
            return GL_RGB565;
        case RenderTextureFormat::ARGBHalf:
        case RenderTextureFormat::DefaultHDR:
            return GL_RGBA16F;
        case RenderTextureFormat::RHalf:
            return GL_R16F;
        case RenderTextureFormat::RFloat:
            return GL_R32F;
        case RenderTextureFormat::Depth:
        case RenderTextureFormat::Shadowmap:
            return 0;
        case RenderTextureFormat::ARGBFloat:
            break;
    }
    // ARGBFloat arrives here, as would a value outside the cases above.
    return GL_RGBA32F;
}

// Depth alone, or the view-space normal and the distance along the view over the far plane.
constexpr const char* kDepthSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
out vec3 viewNormal;
out float viewDistance;
void main() {
    vec4 view = nw_View * (nw_Model * vec4(position, 1.0));
    viewNormal = mat3(nw_View) * (nw_NormalMatrix * normal);
    viewDistance = -view.z;
    gl_Position = nw_Projection * view;
}
#endif
#ifdef FRAGMENT
in vec3 viewNormal;
in float viewDistance;
uniform float nw_Far;
out vec4 fragColor;
void main() {
    fragColor = vec4(normalize(viewNormal) * 0.5 + 0.5, viewDistance / nw_Far);
}
#endif
)";

// The program must already be in use, because glUniform calls act on the current one. The inverse
// transpose keeps normals perpendicular to surfaces under uneven scale: a scale of (2, 1, 1)
// multiplies positions by 2 along x but normals by 0.5. GL_FALSE fits, as glm stores matrices by
// column like GL.
void SetTransforms(GlProgram& p, const DrawItem& item, const Mat4& view, const Mat4& projection) {
    const Mat4 model = item.renderer->transform().localToWorldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(p.Uniform("nw_Model"), 1, GL_FALSE, &model[0][0]);
    glUniformMatrix4fv(p.Uniform("nw_View"), 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(p.Uniform("nw_Projection"), 1, GL_FALSE, &projection[0][0]);
    glUniformMatrix3fv(p.Uniform("nw_NormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
}

}  // namespace

struct GlRasterizer::Impl {
    GlResources resources;
    GlImagePass passes;
    // Keyed by address, which a new mesh may reuse after an old one dies; Upload therefore removes
    // dead entries before it searches.
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<std::tuple<int, int, GLenum>, Target> targets;  // by size and colour format (0: depth only)
    GlProgram depthPrograms[2];                              // depth; normals and depth
    // Set once a build has been tried, whether or not it worked.
    bool depthBuilt[2] = {false, false};

    // Frees the cached meshes and framebuffers; passes and depthPrograms then release their own GL
    // objects as members. The context has to be current throughout.
    ~Impl() {
        for (auto& [m, g] : meshes)
            Free(g);
        for (auto& [key, t] : targets)
            Free(t);
    }

    // The names are not reset to 0, so the caller must drop or overwrite the entry afterwards.
    static void Free(Target& t) {
        glDeleteFramebuffers(1, &t.fbo);
        if (t.color) glDeleteTextures(1, &t.color);
        if (t.depthTexture) glDeleteTextures(1, &t.depthTexture);
        if (t.depthBuffer) glDeleteRenderbuffers(1, &t.depthBuffer);
    }

    static void Free(GpuMesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }

    // A framebuffer of that size whose colour has the format's GL form (none for a depth format, whose depth
    // is a texture); bound, with its viewport. A format the device cannot draw into falls back to RGBA32F.
    Target& Bind(int w, int h, RenderTextureFormat format) {
        // The key uses the GL format, so engine formats with the same form share a target, for
        // example Default and ARGB32.
        GLenum colour = ColourFormat(format);
        auto key = std::make_tuple(w, h, colour);
        auto found = targets.find(key);
        if (found == targets.end()) {
            // A seventeenth combination empties the whole cache instead of choosing a victim.
            // References from earlier Bind calls end here; otherwise the map keeps them valid
            // while entries are added.
            if (targets.size() >= kMaxTargets) {
                for (auto& [k, t] : targets)
                    Free(t);
                targets.clear();
            }
            Target t = Make(w, h, colour);
            // Depth formats and RGBA32F itself have no further fallback.
            if (!t.complete && colour && colour != GL_RGBA32F) {
                Free(t);
                t = Make(w, h, GL_RGBA32F);
            }
            // The fallback is stored under the requested format, so later calls find it at once
            // and do not try the failing format again.
            found = targets.emplace(key, t).first;
        }
        // Needed on a cache hit, where Make has not bound anything.
        glBindFramebuffer(GL_FRAMEBUFFER, found->second.fbo);
        glViewport(0, 0, w, h);
        return found->second;
    }

    // Leaves the new framebuffer bound and its contents undefined; callers load the colour and
    // clear the depth before they draw.
    static Target Make(int w, int h, GLenum colour) {
        Target t;
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        if (colour) {
            glGenTextures(1, &t.color);
            glBindTexture(GL_TEXTURE_2D, t.color);
            // The internal format alone decides the storage. GL_RGBA with GL_FLOAT describes the
            // pixels passed in, of which there are none yet, and so also suits formats such as
            // GL_R8.
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(colour), w, h, 0, GL_RGBA, GL_FLOAT, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
            glGenRenderbuffers(1, &t.depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
            glDrawBuffer(GL_COLOR_ATTACHMENT0);
            glReadBuffer(GL_COLOR_ATTACHMENT0);
        } else {
            glGenTextures(1, &t.depthTexture);
            glBindTexture(GL_TEXTURE_2D, t.depthTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depthTexture, 0);
            // Without a colour attachment both buffers must be off, or a 3.3 framebuffer is
            // reported incomplete. The setting belongs to this framebuffer and does not affect the
            // others.
            glDrawBuffer(GL_NONE);
            glReadBuffer(GL_NONE);
        }
        t.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        return t;
    }

    // What the camera sees, with the material and shader each is drawn with, in drawing order; the meshes
    // are kept in held while they are drawn.
    std::vector<DrawItem> Collect(Camera& camera, const std::shared_ptr<Shader>& replacement,
                                  const std::string& tag, std::vector<std::shared_ptr<Mesh>>& held) {
        const Vec3 eye = camera.transform().position();
        std::vector<DrawItem> items;
        // Adds one item for each material, and each item draws the whole mesh: two materials mean
        // two draws. A renderer that is disabled, has no mesh or is on a layer outside the
        // camera's mask adds none; layer 5 is tested against bit 32.
        auto add = [&](Renderer* r, std::shared_ptr<Mesh> mesh) {
            if (!r->enabled() || !(camera.cullingMask & (1u << (r->gameObject().layer() & 31))) || !mesh)
                return;
            held.push_back(std::move(mesh));
            std::vector<Material*> mats;
            for (auto& m : r->sharedMaterials)
                mats.push_back(m.get());
            // No materials at all still gives one item, drawn with the default material.
            if (mats.empty()) mats.push_back(nullptr);
            float distance = glm::length(r->transform().position() - eye);
            for (Material* m : mats) {
                Shader* s = nullptr;
                if (replacement) {
                    if (!tag.empty()) {
                        // With a tag, an item is kept only if its own shader has a non-empty value
                        // equal to the replacement's. If that value is "Opaque", materials tagged
                        // otherwise or not at all are left out. With an empty tag name the
                        // replacement draws them all.
                        std::string want = replacement->GetTag(tag);
                        if (!m || !m->shader || m->shader->GetTag(tag).empty() ||
                            m->shader->GetTag(tag) != want)
                            continue;
                    }
                    s = replacement.get();
                }
                // A replaced item keeps its material, so its queue and properties still apply.
                // Without a material the queue is 2000, which is opaque. Distance is measured to
                // the object's origin, not to its nearest surface.
                items.push_back({r, held.back(), m, s, m ? m->renderQueue() : 2000, distance});
            }
        };
        for (MeshRenderer* r : camera.world().FindObjectsOfType<MeshRenderer>()) {
            auto* filter = r->GetComponent<MeshFilter>();
            if (filter) add(r, filter->sharedMesh());
        }
        // Skinned meshes are drawn in their bones' pose of the moment.
        for (SkinnedMeshRenderer* r : camera.world().FindObjectsOfType<SkinnedMeshRenderer>()) {
            // Tested before baking, so that a hidden renderer costs no posed mesh.
            if (!r->sharedMesh || !r->enabled()) continue;
            // A fresh mesh for each draw, kept alive by held and the items. When they go its weak
            // pointer expires, and the next Upload frees its buffers.
            auto posed = std::make_shared<Mesh>();
            r->BakeMesh(*posed);
            add(r, std::move(posed));
        }
        // Within a queue, opaque items go near to far, so that hidden pixels fail the depth test
        // early, and transparent ones far to near, as blending needs. Distances 3 and 8 stay 3, 8
        // in queue 2000 and become 8, 3 in queue 3000. The stable sort keeps a renderer's
        // materials in list order when their queues are equal.
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            bool transparent = a.queue > kTransparentQueue;
            return transparent ? a.distance > b.distance : a.distance < b.distance;
        });
        return items;
    }

    // Expects the program and its uniforms to be set. The vertex array is bound after Upload,
    // which leaves none bound when it creates a mesh.
    void DrawMesh(const DrawItem& item) {
        GpuMesh* gm = Upload(item.mesh);
        glBindVertexArray(gm->vao);
        glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    }

    GlProgram* DepthProgram(bool normals) {
        GlProgram& p = depthPrograms[normals];
        if (!depthBuilt[normals]) {
            std::string error;
            // Marked before the attempt, so a failing build is logged once and not at each draw.
            depthBuilt[normals] = true;
            if (!p.Build(kDepthSource, normals ? "#define NW_NORMALS\n" : "", error))
                Log::Error("The depth program cannot be built: " + error);
        }
        return p.id() ? &p : nullptr;
    }

    // Returns the mesh's buffers, creating them at first use and reusing them while the mesh
    // lives. The pointer stays valid until a later call finds the mesh gone and erases its entry.
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
        // Meshes that are gone free their buffers.
        for (auto it = meshes.begin(); it != meshes.end();)
            if (it->second.source.expired()) {
                Free(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        auto found = meshes.find(mesh.get());
        if (found != meshes.end()) return &found->second;
        const Mesh& m = *mesh;
        std::vector<float> data;
        data.reserve(m.vertices.size() * 8);
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            // Eight floats a vertex: position, normal, uv. A short or missing array is filled in
            // with an upward normal and a zero uv, so the layout is the same for each mesh.
            Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
            Vec2 t = i < m.uv.size() ? m.uv[i] : Vec2(0);
            data.insert(data.end(),
                        {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, n.x, n.y, n.z, t.x, t.y});
        }
        GpuMesh g;
        g.source = mesh;
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ebo);
        // The element buffer binding is recorded in the vertex array, so the array must be bound
        // here and the buffer must not be unbound before it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        // Indices past the vertices are dropped.
        std::vector<uint32_t> indices;
        // One bad index drops its whole triangle, which keeps the others aligned. The bound i + 2
        // also leaves out an incomplete end: seven indices give two triangles. It is written as a
        // sum because size() - 2 would wrap round for an empty list.
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3)
            if (m.triangles[i] < m.vertices.size() && m.triangles[i + 1] < m.vertices.size() &&
                m.triangles[i + 2] < m.vertices.size())
                indices.insert(indices.end(), {m.triangles[i], m.triangles[i + 1], m.triangles[i + 2]});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        g.count = GLsizei(indices.size());
        const GLsizei stride = 8 * sizeof(float);
        for (GLuint a = 0; a < 3; ++a) {
            glEnableVertexAttribArray(a);
            // Offsets are 0, 12 and 24 bytes in a stride of 32; the uv, attribute 2, has two
            // components and the others three.
            glVertexAttribPointer(a, a == 2 ? 2 : 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(uintptr_t(a * 3 * sizeof(float))));
        }
        // Unbound so that later buffer calls cannot change this mesh's recorded state.
        glBindVertexArray(0);
        return &meshes.emplace(mesh.get(), g).first->second;
    }
};

GlRasterizer::GlRasterizer() : impl_(std::make_unique<Impl>()) {}

GlRasterizer::~GlRasterizer() {
    std::string unused;
    // Opening the device makes its context current, so the GL deletes made while Impl is destroyed
    // reach the right context.
    if (GlDevice::Open(unused)) impl_.reset();
}

std::string GlRasterizer::device() const {
    std::string unused;
    GlDevice* d = GlDevice::Open(unused);
    return d ? d->renderer() + " (OpenGL " + d->version() + ")" : std::string("no device");
}

std::shared_ptr<GlRasterizer> GlRasterizer::Create(std::string& error) {
    if (!GlDevice::Open(error)) return nullptr;
    return std::shared_ptr<GlRasterizer>(new GlRasterizer());
}

void GlRasterizer::Draw(Camera& camera, RenderTexture& image, const std::shared_ptr<Shader>& replacement,
                        const std::string& tag) {
    std::string unused;
    if (!GlDevice::Open(unused)) return;
    Impl& g = *impl_;
    // Depth formats have no colour attachment to shade into, so they take the depth path.
    if (IsDepthFormat(image.format)) {
        DrawDepth(camera, image, false, replacement, tag);
        return;
    }
    const int w = image.width(), h = image.height();
    Target& target = g.Bind(w, h, image.format);
    glBindTexture(GL_TEXTURE_2D, target.color);
    // Drawing goes over what the image already holds, so a background put there earlier stays
    // where no mesh covers it. Only the depth starts afresh.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
    glClear(GL_DEPTH_BUFFER_BIT);

    std::vector<std::shared_ptr<Mesh>> held;
    const std::vector<DrawItem> items = g.Collect(camera, replacement, tag, held);

    // The lights, directional ones first.
    std::vector<Light*> lights;
    for (Light* l : camera.world().FindObjectsOfType<Light>())
        if (l->enabled() && l->type != LightType::Area) lights.push_back(l);
    // Directional lights take the limited places first. The others follow in the order they were
    // found, not by distance.
    std::stable_partition(lights.begin(), lights.end(),
                          [](Light* l) { return l->type == LightType::Directional; });

    const Mat4 view = camera.worldToCameraMatrix(), projection = camera.projectionMatrix();
    const auto& settings = RenderState::Current().renderSettings;
    glEnable(GL_DEPTH_TEST);
    // Items that draw the same mesh with several materials have equal depths; GL_LESS would reject
    // the second one.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        // A replacement shader comes before the material's own; with neither, the program named
        // "Standard" is used.
        const Shader* shader =
            item.shader ? item.shader : (item.material ? item.material->shader.get() : nullptr);
        GlProgram* p = g.resources.Program(shader ? shader->name : "Standard", KeywordDefines(item.material),
                                           GlResources::Use::Surface);
        // An item whose program is unavailable is left out, and the rest are still drawn.
        if (!p) continue;
        glUseProgram(p->id());
        SetTransforms(*p, item, view, projection);

        // Defaults, then the shader's declared values, the globals and the material's own.
        int unit = 0;
        // A program keeps its uniform values between draws. Without these two, an item that sets
        // no colour would show the one left by the previous item using the same program.
        g.resources.Set(*p, "_Color", Vec4(1), unit);
        g.resources.Set(*p, "_MainTex_ST", Vec4(1, 1, 0, 0), unit);
        for (auto& [name, value] : RenderState::Current().globals)
            g.resources.Set(*p, name, value, unit);
        if (item.material)
            for (auto& [name, value] : item.material->properties())
                g.resources.Set(*p, name, value, unit);
        if (p->Uniform("_MainTex") >= 0 && !(item.material && item.material->GetTexture("_MainTex")))
            g.resources.BindTexture(p->Uniform("_MainTex"), nullptr, unit);

        int count = 0;
        const uint32_t layerBit = 1u << (item.renderer->gameObject().layer() & 31);
        for (Light* l : lights) {
            if (count == kMaxLights) break;
            // Skipped lights do not raise count, so the slots stay contiguous: if the second of
            // three is masked out, the third goes into [1].
            if (!(l->cullingMask & layerBit)) continue;
            std::string i = "[";
            i += std::to_string(count);
            i += ']';
            // The w component tells the kinds apart: 0 marks a direction towards the light, hence
            // the minus, and 1 a position in the world.
            Vec4 position = l->type == LightType::Directional ? Vec4(-l->transform().forward(), 0.f)
                                                              : Vec4(l->transform().position(), 1.f);
            // For a spot light w is the cosine of half its angle: 60 degrees gives cos 30, about
            // 0.866. The -2 for other kinds lies below any cosine, so no direction falls outside
            // such a cone.
            Vec4 spot(l->transform().forward(),
                      l->type == LightType::Spot ? std::cos(l->spotAngle * 0.5f * kDeg2Rad) : -2.f);
            Vec4 colour = l->color * l->intensity;
            glUniform4fv(p->Uniform("nw_LightPosition" + i), 1, &position[0]);
            glUniform4fv(p->Uniform("nw_LightColor" + i), 1, &colour[0]);
            glUniform4fv(p->Uniform("nw_LightSpot" + i), 1, &spot[0]);
            // The lower bound keeps a range of zero from reaching the shader.
            glUniform1f(p->Uniform("nw_LightRange" + i), std::max(l->range, 1e-3f));
            ++count;
        }
        // A shader that does not use one of these names gets location -1, which GL ignores, so no
        // test is needed here.
        glUniform1i(p->Uniform("nw_LightCount"), count);
        Vec4 ambient = settings.ambientLight * settings.ambientIntensity;
        glUniform4fv(p->Uniform("nw_Ambient"), 1, &ambient[0]);
        glUniform1i(p->Uniform("nw_FogMode"), settings.fog ? int(settings.fogMode) : 0);
        glUniform4fv(p->Uniform("nw_FogColor"), 1, &settings.fogColor[0]);
        glUniform3f(p->Uniform("nw_FogParams"), settings.fogDensity, settings.fogStartDistance,
                    settings.fogEndDistance);

        // Transparent items are still hidden by nearer opaque ones, since the depth test stays on,
        // but they write no depth and so do not hide one another.
        const bool transparent = item.queue > kTransparentQueue;
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        g.DrawMesh(item);
    }
    glBindVertexArray(0);
    // glClear obeys the depth mask. Left off by a last transparent item, it would make the depth
    // clear of the next draw do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
    // Matters when Bind fell back to RGBA32F, which can hold values outside 0 to 1.
    if (IsLowPrecision(image.format)) {
        Color* px = image.data();
        for (size_t k = 0, n = size_t(w) * size_t(h); k < n; ++k)
            px[k] = glm::clamp(px[k], Color(0), Color(1));
    }
    g.resources.EndDraw();
}

// With normals set, the image receives the encoded view normal and the distance divided by the far
// plane; without it, the depth buffer as grey.
void GlRasterizer::DrawDepth(Camera& camera, RenderTexture& image, bool normals,
                             const std::shared_ptr<Shader>& replacement, const std::string& tag) {
    std::string unused;
    if (!GlDevice::Open(unused)) return;
    Impl& g = *impl_;
    GlProgram* p = g.DepthProgram(normals);
    if (!p) return;
    const int w = image.width(), h = image.height();
    Target& target = g.Bind(w, h, normals ? RenderTextureFormat::ARGBFloat : RenderTextureFormat::Depth);
    if (normals) {
        glBindTexture(GL_TEXTURE_2D, target.color);
        // Pixels that no mesh covers keep the image's earlier values in this mode.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
    }
    // 1.0 is the far end of the depth range, so in the depth-only mode an uncovered pixel reads 1.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    std::vector<std::shared_ptr<Mesh>> held;
    const std::vector<DrawItem> items = g.Collect(camera, replacement, tag, held);
    const Mat4 view = camera.worldToCameraMatrix(), projection = camera.projectionMatrix();
    // One program serves all the items, so it is bound once and only the transforms change in the
    // loop.
    glUseProgram(p->id());
    // The shader divides by this value, so it is kept above zero.
    glUniform1f(p->Uniform("nw_Far"), std::max(camera.farClipPlane, 1e-5f));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        // Transparent items leave no trace in depth, in line with Draw, where they do not write
        // it.
        if (item.queue > kTransparentQueue) continue;
        SetTransforms(*p, item, view, projection);
        g.DrawMesh(item);
    }
    glBindVertexArray(0);
    if (normals) {
        glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
        return;
    }
    // Depth comes back as one float a pixel and is spread over the colour: 0.25 becomes (0.25,
    // 0.25, 0.25, 1). This replaces the whole image, and under a perspective projection the values
    // are not linear in distance.
    std::vector<float> depth(size_t(w) * size_t(h));
    glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    Color* px = image.data();
    for (size_t k = 0; k < depth.size(); ++k)
        px[k] = Color(depth[k], depth[k], depth[k], 1.f);
}

// False means that nothing was drawn, either for want of a device or because Run lacked a shader
// or a program.
bool GlRasterizer::Blit(const Texture* source, RenderTexture& destination, const Material& material, int pass,
                        const std::vector<Vec2>& taps) {
    std::string unused;
    if (!GlDevice::Open(unused)) return false;
    return impl_->passes.Run(impl_->resources, source, destination, material, pass, taps);
}

}  // namespace engine::gl
