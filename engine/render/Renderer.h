#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Transform;
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn with materials. `materials()` gives per-renderer copies, made on first use.
class Renderer : public Component {
  public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Bounds localBounds{Vec3(0), Vec3(1)};  // in the object's space

    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    // The first material as this renderer's own copy ("<name> (Instance)"); null when there is none.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m);
    // Every material as this renderer's own copy.
    const std::vector<std::shared_ptr<Material>>& materials();

    // World-space box around localBounds.
    Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    void Instance(size_t i);
    std::vector<bool> instanced_;
};

// The shared-materials member as a member of a derived renderer type, for its registry fields.
template <class T>
constexpr auto SharedMaterialsOf() {
    return static_cast<std::vector<std::shared_ptr<Material>> T::*>(&Renderer::sharedMaterials);
}

class MeshRenderer : public Renderer {};

// A mesh whose vertices follow bones: bones[b] moves the vertices weighted to bind pose b. A bone that is
// missing (or a bind pose the list has no bone for) leaves its vertices where the mesh has them.
class SkinnedMeshRenderer : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;
    bool updateWhenOffscreen = false;

    // The mesh in the bones' present pose, in this renderer's object space; the mesh itself without bone
    // weights. Empty without a mesh.
    void BakeMesh(Mesh& out) const;
};

class SpriteRenderer : public Renderer {
  public:
    std::string spriteName;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
