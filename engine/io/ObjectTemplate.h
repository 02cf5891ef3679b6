#pragma once
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Serialize.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// An object tree described in the scene file format, loaded with Resources::Load<ObjectTemplate>("path") and
// copied into a world. The file's first root object is the template.
class ObjectTemplate : public Asset {
  public:
    static std::shared_ptr<ObjectTemplate> FromJson(const Json& file, std::string name, std::string where);

    // The copy's creation hooks have run when these return.
    SceneObject& Instantiate(World& world) const;
    SceneObject& Instantiate(World& world, const Vec3& position, const Quat& rotation) const;
    SceneObject& Instantiate(World& world, Transform* parent) const;  // local pose kept under the parent

    const Json& root() const { return file_["objects"][0]; }

  private:
    SceneObject& Build(World& world) const;
    Json file_;  // {"objects": [root]}
    std::string where_;
};

}  // namespace engine
