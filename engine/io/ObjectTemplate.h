#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;
class Transform;
class World;
struct SceneDocument;

// An object tree described in the scene file format, loaded with Resources::Load<ObjectTemplate>("path") and
// copied into a world. The file's first root object is the template.
class ObjectTemplate : public Asset {
  public:
    // Made by the template reader (ReadObjectTemplate in engine/io/AssetFiles.h).
    ObjectTemplate(std::string name, std::string where, std::shared_ptr<const SceneDocument> file);
    // A template from the text of a template file; null with a logged error when it is not one.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view text, std::string name,
                                                    std::string where);

    // The copy's creation hooks have run when these return.
    SceneObject& Instantiate(World& world) const;
    SceneObject& Instantiate(World& world, const Vec3& position, const Quat& rotation) const;
    SceneObject& Instantiate(World& world, Transform* parent) const;  // local pose kept under the parent
    // {"objects": [root]}, for scene files that place a copy of the template.
    const SceneDocument& Document() const { return *file_; }
    // Whether the root object's entry, as written, holds a component of that type, and a text field of the
    // first one ("" when absent or not text): a caller can check a template before it creates anything.
    bool RootHasComponent(std::string_view type) const;
    std::string RootComponentText(std::string_view type, std::string_view field) const;

  private:
    SceneObject& Build(World& world) const;
    std::shared_ptr<const SceneDocument> file_;  // {"objects": [root]}
    std::string where_;
};

}  // namespace engine
