#include "engine/gl/GlRasterizer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <set>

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

constexpr int kMaxLights = 4;
constexpr int kTransparentQueue = 2500;

struct GpuMesh {
    std::weak_ptr<Mesh> source;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

struct DrawItem {
    MeshRenderer* renderer;
    Mesh* mesh;
    Material* material;  // null: the default material
    Shader* shader;      // null: the material's
    int queue;
    float distance;
};

}  // namespace

struct GlRasterizer::Impl {
    GlResources resources;
    GlImagePass passes;
    std::map<const Mesh*, GpuMesh> meshes;
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;

    ~Impl() {
        for (auto& [m, g] : meshes)
            Free(g);
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteTextures(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }

    static void Free(GpuMesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }

    void Target(int w, int h) {
        if (fbo && w == width && h == height) return;
        if (!fbo) {
            glGenFramebuffers(1, &fbo);
            glGenTextures(1, &color);
            glGenRenderbuffers(1, &depth);
        }
        width = w, height = h;
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, w, h, 0, GL_RGBA, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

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
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        // Indices past the vertices are dropped.
        std::vector<uint32_t> indices;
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
            glVertexAttribPointer(a, a == 2 ? 2 : 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(uintptr_t(a * 3 * sizeof(float))));
        }
        glBindVertexArray(0);
        return &meshes.emplace(mesh.get(), g).first->second;
    }
};

GlRasterizer::GlRasterizer() : impl_(std::make_unique<Impl>()) {}

GlRasterizer::~GlRasterizer() {
    std::string unused;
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
    const int w = image.width(), h = image.height();
    g.Target(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glViewport(0, 0, w, h);
    glBindTexture(GL_TEXTURE_2D, g.color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
    glClear(GL_DEPTH_BUFFER_BIT);

    // What the camera sees, with the material and shader each is drawn with.
    const Vec3 eye = camera.transform().position();
    std::vector<DrawItem> items;
    std::vector<std::shared_ptr<Mesh>> held;
    for (MeshRenderer* r : camera.world().FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !(camera.cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        held.push_back(filter->sharedMesh());
        std::vector<Material*> mats;
        for (auto& m : r->sharedMaterials)
            mats.push_back(m.get());
        if (mats.empty()) mats.push_back(nullptr);
        float distance = glm::length(r->transform().position() - eye);
        for (Material* m : mats) {
            Shader* s = nullptr;
            if (replacement) {
                if (!tag.empty()) {
                    std::string want = replacement->GetTag(tag);
                    if (!m || !m->shader || m->shader->GetTag(tag).empty() || m->shader->GetTag(tag) != want)
                        continue;
                }
                s = replacement.get();
            }
            items.push_back({r, filter->sharedMesh().get(), m, s, m ? m->renderQueue() : 2000, distance});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        bool transparent = a.queue > kTransparentQueue;
        return transparent ? a.distance > b.distance : a.distance < b.distance;
    });

    // The lights, directional ones first.
    std::vector<Light*> lights;
    for (Light* l : camera.world().FindObjectsOfType<Light>())
        if (l->enabled() && l->type != LightType::Area) lights.push_back(l);
    std::stable_partition(lights.begin(), lights.end(),
                          [](Light* l) { return l->type == LightType::Directional; });

    const Mat4 view = camera.worldToCameraMatrix(), projection = camera.projectionMatrix();
    const auto& settings = RenderState::Current().renderSettings;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        const Shader* shader =
            item.shader ? item.shader : (item.material ? item.material->shader.get() : nullptr);
        GlProgram* p = g.resources.Program(shader ? shader->name : "Standard", KeywordDefines(item.material),
                                           GlResources::Use::Surface);
        if (!p) continue;
        glUseProgram(p->id());
        const Mat4 model = item.renderer->transform().localToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(p->Uniform("nw_Model"), 1, GL_FALSE, &model[0][0]);
        glUniformMatrix4fv(p->Uniform("nw_View"), 1, GL_FALSE, &view[0][0]);
        glUniformMatrix4fv(p->Uniform("nw_Projection"), 1, GL_FALSE, &projection[0][0]);
        glUniformMatrix3fv(p->Uniform("nw_NormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);

        // Defaults, then the shader's declared values, the globals and the material's own.
        int unit = 0;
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
            if (!(l->cullingMask & layerBit)) continue;
            std::string i = "[";
            i += std::to_string(count);
            i += ']';
            Vec4 position = l->type == LightType::Directional ? Vec4(-l->transform().forward(), 0.f)
                                                              : Vec4(l->transform().position(), 1.f);
            Vec4 spot(l->transform().forward(),
                      l->type == LightType::Spot ? std::cos(l->spotAngle * 0.5f * kDeg2Rad) : -2.f);
            Vec4 colour = l->color * l->intensity;
            glUniform4fv(p->Uniform("nw_LightPosition" + i), 1, &position[0]);
            glUniform4fv(p->Uniform("nw_LightColor" + i), 1, &colour[0]);
            glUniform4fv(p->Uniform("nw_LightSpot" + i), 1, &spot[0]);
            glUniform1f(p->Uniform("nw_LightRange" + i), std::max(l->range, 1e-3f));
            ++count;
        }
        glUniform1i(p->Uniform("nw_LightCount"), count);
        Vec4 ambient = settings.ambientLight * settings.ambientIntensity;
        glUniform4fv(p->Uniform("nw_Ambient"), 1, &ambient[0]);
        glUniform1i(p->Uniform("nw_FogMode"), settings.fog ? int(settings.fogMode) : 0);
        glUniform4fv(p->Uniform("nw_FogColor"), 1, &settings.fogColor[0]);
        glUniform3f(p->Uniform("nw_FogParams"), settings.fogDensity, settings.fogStartDistance,
                    settings.fogEndDistance);

        const bool transparent = item.queue > kTransparentQueue;
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        auto mesh = std::find_if(held.begin(), held.end(), [&](auto& m) { return m.get() == item.mesh; });
        GpuMesh* gm = g.Upload(*mesh);
        glBindVertexArray(gm->vao);
        glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, image.data());
    if (IsLowPrecision(image.format)) {
        Color* px = image.data();
        for (size_t k = 0, n = size_t(w) * size_t(h); k < n; ++k)
            px[k] = glm::clamp(px[k], Color(0), Color(1));
    }
    g.resources.EndDraw();
}

bool GlRasterizer::Blit(const Texture* source, RenderTexture& destination, const Material& material, int pass,
                        const std::vector<Vec2>& taps) {
    std::string unused;
    if (!GlDevice::Open(unused)) return false;
    return impl_->passes.Run(impl_->resources, source, destination, material, pass, taps);
}

}  // namespace engine::gl
