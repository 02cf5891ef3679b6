/*
 * Manages a renderer's material slots, computes its world box and registers the renderer
 * components' fields. Materials start out shared; asking for one through material or materials
 * replaces that slot with a private copy, so edits do not reach other renderers. The flags in
 * instanced_ run parallel to sharedMaterials and record which slots are already private.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    // Marks the slot as shared again, so the next material call copies the new material.
    if (!instanced_.empty()) instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    sharedMaterials = std::move(list);
    instanced_.assign(sharedMaterials.size(), false);
}

void Renderer::Instance(size_t i) {
    // The public list may have changed length, so the flags are matched to it before indexing.
    instanced_.resize(sharedMaterials.size(), false);
    if (i >= sharedMaterials.size() || instanced_[i] || !sharedMaterials[i]) return;
    auto copy = std::make_shared<Material>(*sharedMaterials[i]);
    copy->name = sharedMaterials[i]->name + " (Instance)";
    // The copy takes over the shared slot, so sharedMaterial returns it from now on too.
    sharedMaterials[i] = std::move(copy);
    instanced_[i] = true;
}

Material* Renderer::material() {
    if (sharedMaterials.empty()) return nullptr;
    Instance(0);
    return sharedMaterials[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    instanced_.resize(sharedMaterials.size(), false);
    // The given material counts as this renderer's own and is not copied. This must follow
    // SetSharedMaterial, which clears the flag.
    instanced_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i)
        Instance(i);
    return sharedMaterials;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    Bounds out(t.TransformPoint(localBounds.center), Vec3(0));
    Vec3 e = localBounds.extents;
    // Rotation can make any corner the outermost, so all eight are transformed. Each bit of i
    // picks a side: 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        Vec3 corner(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        out.Encapsulate(t.TransformPoint(localBounds.center + corner));
    }
    return out;
}

// A pointer to an inherited member has the base class's type, so the casts turn it into one of the
// registered class.
REGISTER_COMPONENT(MeshRenderer,
                   .Field("sharedMaterials", SharedMaterialsOf<MeshRenderer>())
                       .Field("receiveShadows", static_cast<bool MeshRenderer::*>(&Renderer::receiveShadows))
                       .Field("shadowCastingMode",
                              static_cast<ShadowCastingMode MeshRenderer::*>(&Renderer::shadowCastingMode))
                       .Field("sortingOrder", static_cast<int MeshRenderer::*>(&Renderer::sortingOrder)));
REGISTER_COMPONENT(SkinnedMeshRenderer,
                   .Field("sharedMaterials", SharedMaterialsOf<SkinnedMeshRenderer>())
                       .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
                       .Field("rootBone", &SkinnedMeshRenderer::rootBone)
                       .Field("bones", &SkinnedMeshRenderer::bones)
                       .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen));
REGISTER_COMPONENT(SpriteRenderer,
                   .Field("sharedMaterials", SharedMaterialsOf<SpriteRenderer>())
                       .Field("spriteName", &SpriteRenderer::spriteName)
                       .Field("color", &SpriteRenderer::color)
                       .Field("sortingOrder", static_cast<int SpriteRenderer::*>(&Renderer::sortingOrder)));

}  // namespace engine
