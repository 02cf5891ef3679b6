#pragma once
// The mesh file (PATH.mesh.json, see assets/README.md).
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/JsonFields.h"

namespace engine {

class Mesh;

struct MeshFile {
    // Largest number of vertices and of triangle corners a file may hold.
    static constexpr size_t kMaxVertices = 1u << 20;
    static constexpr size_t kMaxCorners = 3u << 20;

    // A mesh from its JSON; null, with the problem logged against `where`, when it is malformed.
    static std::shared_ptr<Mesh> Read(const Json& file, const std::string& name, const std::string& where);
    // The same from the file's text.
    static std::shared_ptr<Mesh> FromText(std::string_view text, const std::string& name,
                                          const std::string& where);
};

}  // namespace engine
