#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws: a mesh asset (a Resources path in scene files), a
// primitive shape by name ("Cube", "Sphere", ...) or a mesh given in code.
class MeshFilter : public Component {
  public:
    std::string mesh;                      // primitive name
    std::shared_ptr<Mesh> sharedMeshFile;  // a mesh asset; drawn instead of the primitive when set

    // The mesh: the asset, else the one given, else the named primitive (made on first use); null when there
    // is none.
    const std::shared_ptr<Mesh>& sharedMesh();
    void SetSharedMesh(std::shared_ptr<Mesh> m);

  private:
    std::shared_ptr<Mesh> mesh_;
    std::string made_;  // the primitive name mesh_ was made for
};

}  // namespace engine
