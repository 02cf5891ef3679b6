/*
 * Writes a posed copy of the shared mesh, in this object's local space, by blending up to four
 * bone matrices per vertex.
 */
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // Cleared before sharedMesh is read, so out must be a different mesh. Without a shared mesh it
    // stays empty.
    out.vertices.clear(), out.normals.clear(), out.uv.clear(), out.triangles.clear();
    out.boneWeights.clear(), out.bindposes.clear();
    if (!sharedMesh) return;
    const Mesh& m = *sharedMesh;
    out.name = m.name;
    out.uv = m.uv;
    out.triangles = m.triangles;
    // Without exactly one weight entry per vertex the mesh is copied unposed.
    if (m.boneWeights.size() != m.vertices.size()) {
        out.vertices = m.vertices;
        out.normals = m.normals;
        return;
    }
    // Each bind pose's matrix from the mesh's space, as bound, to this object's space, posed.
    const Mat4 toObject = transform().worldToLocalMatrix();
    // Identity stays in place for a bind pose whose bone is absent or null.
    std::vector<Mat4> skin(m.bindposes.size(), Mat4(1));
    for (size_t b = 0; b < skin.size() && b < bones.size(); ++b)
        if (Transform* bone = bones[b].get())
            skin[b] = toObject * bone->localToWorldMatrix() * m.bindposes[b];
    out.vertices.resize(m.vertices.size());
    out.normals.resize(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Mat4 blend(0);
        float total = 0.f;
        const BoneWeight& w = m.boneWeights[i];
        // A negative bone index turns huge in the cast to size_t and fails the range test.
        for (size_t k = 0; k < 4; ++k)
            if (w.weights[k] > 0.f && size_t(w.bones[k]) < skin.size()) {
                blend += skin[size_t(w.bones[k])] * w.weights[k];
                total += w.weights[k];
            }
        // Dividing by the sum makes up for skipped or unnormalized weights: 0.5 and 0.25 act as
        // 2/3 and 1/3. With no usable weight the vertex stays put.
        blend = total > 0.f ? blend / total : Mat4(1);
        out.vertices[i] = Vec3(blend * Vec4(m.vertices[i], 1.f));
        const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
        // The inverse transpose keeps normals perpendicular to the surface under non-uniform
        // scale.
        const Vec3 turned = glm::transpose(glm::inverse(glm::mat3(blend))) * n;
        out.normals[i] = glm::dot(turned, turned) > 0.f ? glm::normalize(turned) : n;
    }
}

}  // namespace engine
