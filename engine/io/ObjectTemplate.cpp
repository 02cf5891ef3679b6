/*
 * Reads an object template from JSON and copies its tree into a World on request. Reading checks
 * the shape once and keeps just the first root object in a new document, which the template then
 * holds as const. Component queries and copies both work from that document, so neither needs the
 * file again. Instantiate builds the copy with awakening suspended, places it, and then resumes.
 */
#include "engine/io/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SceneFile.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, std::string where, std::shared_ptr<const SceneDocument> file)
    : file_(std::move(file)), where_(std::move(where)) {
    // The parameter hides the inherited member, so this-> is needed.
    this->name = std::move(name);
}

std::shared_ptr<ObjectTemplate> ReadObjectTemplate(const Json& file, std::string name, std::string where) {
    const Json* objects = nullptr;
    if (file.is_object())
        if (auto it = file.find("objects"); it != file.end()) objects = &*it;
    // FindRootComponent later reads objects[0] and searches it without checks, so an empty list or
    // a root that is not an object must stop here.
    if (!objects || !objects->is_array() || objects->empty() || !(*objects)[0].is_object()) {
        Log::Error(where + ": a template needs an 'objects' array with one root object");
        return nullptr;
    }
    if (objects->size() > 1) Log::Warning(where + ": a template has one root object; the others are ignored");
    auto doc = std::make_shared<SceneDocument>();
    doc->json = Json::object();
    // A list of [A, B] becomes {"objects": [A]}.
    doc->json["objects"] = Json::array({(*objects)[0]});
    return std::make_shared<ObjectTemplate>(std::move(name), std::move(where), std::move(doc));
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text, std::string name,
                                                         std::string where) {
    auto j = ParseJson(text, where);
    return j ? ReadObjectTemplate(*j, std::move(name), std::move(where)) : nullptr;
}

namespace {

const Json* FindRootComponent(const SceneDocument& file, std::string_view type) {
    const Json& root = file.json["objects"][0];
    auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return nullptr;
    // Entries that are not objects, or whose type is not text, are passed over. The result points
    // into the document and lasts only as long as it does.
    for (const Json& c : *components) {
        if (!c.is_object()) continue;
        auto t = c.find("type");
        if (t != c.end() && t->is_string() && t->get_ref<const std::string&>() == type) return &c;
    }
    return nullptr;
}

}  // namespace

bool ObjectTemplate::RootHasComponent(std::string_view type) const {
    return FindRootComponent(*file_, type) != nullptr;
}

std::string ObjectTemplate::RootComponentText(std::string_view type, std::string_view field) const {
    const Json* c = FindRootComponent(*file_, type);
    if (!c) return {};
    auto f = c->find(field);
    return f != c->end() && f->is_string() ? f->get<std::string>() : std::string();
}

SceneObject& ObjectTemplate::Build(World& world) const {
    auto roots = SceneFile::Build(world, file_->json, where_);
    if (!roots.empty()) return *roots.front();
    // The return type is a reference, so a failed build still has to yield an object.
    Log::Error(where_ + ": the template could not be built; an empty object stands in");
    return world.Create(name);
}

SceneObject& ObjectTemplate::Instantiate(World& world) const {
    return Instantiate(world, nullptr);
}

SceneObject& ObjectTemplate::Instantiate(World& world, const Vec3& position, const Quat& rotation) const {
    // The pose is set before awakening resumes, so hooks held back until then see the copy at its
    // final place.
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
