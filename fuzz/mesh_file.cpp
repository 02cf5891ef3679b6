// A mesh file: read as a mesh asset; what it gives must be drawable as it is: whole triangles of vertices it
// has, a normal for every vertex, texture coordinates and weights for none or for all, weights of bind
// poses it has that add up to 1, and finite numbers throughout.
#include <cmath>
#include <string>

#include "engine/io/MeshFile.h"
#include "engine/render/Mesh.h"
#include "fuzz/support/FuzzTarget.h"

namespace {

bool Finite(const float* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    auto mesh = engine::MeshFile::FromText(fuzz::Text(data, size), "fuzz", "fuzz.mesh.json");
    if (!mesh) return 0;
    const size_t n = mesh->vertices.size();
    if (mesh->triangles.size() % 3) fuzz::Broken("a part of a triangle");
    for (uint32_t corner : mesh->triangles)
        if (corner >= n) fuzz::Broken("a corner past the vertices");
    if (mesh->normals.size() != n) fuzz::Broken("vertices without normals");
    if (!mesh->uv.empty() && mesh->uv.size() != n) fuzz::Broken("texture coordinates for some vertices");
    if (!mesh->boneWeights.empty() && mesh->boneWeights.size() != n) fuzz::Broken("weights for some vertices");
    for (size_t i = 0; i < n; ++i) {
        if (!Finite(&mesh->vertices[i].x, 3) || !Finite(&mesh->normals[i].x, 3)) fuzz::Broken("a number not finite");
        if (!mesh->uv.empty() && !Finite(&mesh->uv[i].x, 2)) fuzz::Broken("a coordinate not finite");
    }
    for (const engine::Mat4& m : mesh->bindposes)
        if (!Finite(&m[0][0], 16)) fuzz::Broken("a bind pose not finite");
    for (const engine::BoneWeight& w : mesh->boneWeights) {
        float sum = 0.f;
        for (size_t k = 0; k < 4; ++k) {
            if (w.weights[k] < 0.f || !std::isfinite(w.weights[k])) fuzz::Broken("a weight below 0");
            if (w.weights[k] > 0.f && (w.bones[k] < 0 || size_t(w.bones[k]) >= mesh->bindposes.size()))
                fuzz::Broken("a weight on a bind pose the mesh has not");
            sum += w.weights[k];
        }
        if (std::abs(sum - 1.f) > 1e-3f) fuzz::Broken("weights that do not add up to 1");
    }
    return 0;
}
