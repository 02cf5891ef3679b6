#include "engine/io/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SceneFile.h"

namespace engine {

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(const Json& file, std::string name,
                                                         std::string where) {
    const Json* objects = nullptr;
    if (file.is_object())
        if (auto it = file.find("objects"); it != file.end()) objects = &*it;
    if (!objects || !objects->is_array() || objects->empty() || !(*objects)[0].is_object()) {
        Log::Error(where + ": a template needs an 'objects' array with one root object");
        return nullptr;
    }
    if (objects->size() > 1) Log::Warning(where + ": a template has one root object; the others are ignored");
    auto t = std::make_shared<ObjectTemplate>();
    t->name = std::move(name);
    t->where_ = std::move(where);
    t->file_ = Json::object();
    t->file_["objects"] = Json::array({(*objects)[0]});
    return t;
}

SceneObject& ObjectTemplate::Build(World& world) const {
    auto roots = SceneFile::Build(world, file_, where_);
    if (!roots.empty()) return *roots.front();
    Log::Error(where_ + ": the template could not be built; an empty object stands in");
    return world.Create(name);
}

SceneObject& ObjectTemplate::Instantiate(World& world) const {
    return Instantiate(world, nullptr);
}

SceneObject& ObjectTemplate::Instantiate(World& world, const Vec3& position, const Quat& rotation) const {
    world.SuspendAwake();
    SceneObject& o = Build(world);
    o.transform().SetPositionAndRotation(position, rotation);
    world.ResumeAwake();
    return o;
}

SceneObject& ObjectTemplate::Instantiate(World& world, Transform* parent) const {
    world.SuspendAwake();
    SceneObject& o = Build(world);
    if (parent) o.transform().SetParent(parent, false);
    world.ResumeAwake();
    return o;
}

}  // namespace engine
