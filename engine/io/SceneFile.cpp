#include "engine/io/SceneFile.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// One pass over a file: objects by path, references to bind once every object exists.
class Builder {
  public:
    Builder(World& world, std::string where) : world_(world), where_(std::move(where)) {
        rc_.reference = [this](const Json& j, RefTarget ref) { refs_.push_back({j, ref, rc_.where}); };
        rc_.asset = [](const std::string& name, std::type_index type) {
            auto a = Resources::TryLoad(name, type);
            return a ? a : Resources::FindLoaded(name, type);
        };
    }

    std::vector<SceneObject*> Run(const Json& file) {
        std::vector<SceneObject*> roots;
        const Json* objects = nullptr;
        if (file.is_object())
            if (auto it = file.find("objects"); it != file.end() && it->is_array()) objects = &*it;
        if (!objects) {
            Log::Error(where_ + ": expected an object with an 'objects' array");
            return roots;
        }
        world_.SuspendAwake();
        try {
            for (const Json& o : *objects)
                if (SceneObject* r = BuildObject(o, nullptr, "")) roots.push_back(r);
            BindReferences();
            for (auto& c : disabled_)
                if (c) c->SetEnabled(false);
            for (auto& o : inactive_)
                if (o) o->SetActive(false);
        } catch (const std::exception& e) {
            Log::Exception(e, where_);
        }
        world_.ResumeAwake();
        return roots;
    }

  private:
    struct PendingRef {
        Json value;
        RefTarget ref;
        std::string where;
    };

    void Problem(const std::string& text) { Log::Warning(where_ + ": " + text); }

    void FlushProblems() {
        for (auto& p : rc_.problems)
            Problem(p);
        rc_.problems.clear();
    }

    template <class T>
    bool ReadKey(const Json& j, const char* key, T& out, const std::string& at) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        rc_.where = at + ": " + key;
        ReadValue(*it, out, rc_);
        FlushProblems();
        return true;
    }

    SceneObject* BuildObject(const Json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object()) {
            Problem("object under '" + parentPath + "' is not a JSON object; skipped");
            return nullptr;
        }
        std::string name = "GameObject";
        ReadKey(j, "name", name, parentPath.empty() ? "object" : parentPath);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        SceneObject& obj = world_.Create(name);
        byPath_.emplace(path, &obj);
        if (parent) obj.transform().SetParent(parent, false);

        ReadKey(j, "tag", obj.tag, "object '" + path + "'");
        if (auto it = j.find("layer"); it != j.end()) {
            int layer = it->is_number_integer() ? it->get<int>() : -1;
            if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0 || layer > 31)
                Problem("object '" + path + "': unknown layer " + it->dump());
            else
                obj.SetLayer(layer);
        }
        if (auto it = j.find("transform"); it != j.end()) {
            Vec3 p = obj.transform().localPosition(), s = obj.transform().localScale();
            Quat r = obj.transform().localRotation();
            std::string at = "object '" + path + "': transform";
            if (it->is_object()) {
                ReadKey(*it, "position", p, at);
                ReadKey(*it, "rotation", r, at);
                ReadKey(*it, "scale", s, at);
            } else {
                Problem(at + " must be an object");
            }
            obj.transform().SetLocalPosition(p);
            obj.transform().SetLocalRotation(r);
            obj.transform().SetLocalScale(s);
        }
        bool active = true;
        if (ReadKey(j, "active", active, "object '" + path + "'") && !active) inactive_.emplace_back(obj);

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                Problem("object '" + path + "': 'components' must be an array");
            else
                for (const Json& c : *it)
                    AddComponentFrom(obj, c, path);
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                Problem("object '" + path + "': 'children' must be an array");
            else
                for (const Json& c : *it)
                    BuildObject(c, &obj.transform(), path);
        }
        return &obj;
    }

    void AddComponentFrom(SceneObject& obj, const Json& j, const std::string& path) {
        std::string at = "object '" + path + "'";
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Problem(at + ": a component needs a 'type' name; skipped");
            return;
        }
        std::string typeName = j["type"].get<std::string>();
        const ComponentType* type = Registry::Find(typeName);
        if (!type || !type->factory || typeName == "Transform") {
            Problem(at + ": unknown component type '" + typeName + "'; skipped");
            return;
        }
        engine::Component* c = obj.AddComponent(typeName);
        if (!c) return;
        at += ": " + typeName;
        for (auto& [name, value] : j.items()) {
            const std::string& key = name;  // a lambda may not capture a structured binding
            if (key == "type" || key == "enabled") continue;
            const auto& fields = type->fields.fields();
            auto f = std::find_if(fields.begin(), fields.end(), [&](const auto& x) { return x.name == key; });
            if (f == fields.end()) {
                Problem(at + " has no field '" + key + "'");
                continue;
            }
            rc_.where = at + "." + key;
            ReadField(value, *f, c, rc_);
            FlushProblems();
        }
        bool enabled = true;
        if (ReadKey(j, "enabled", enabled, at) && !enabled) disabled_.emplace_back(c);
    }

    // "Root/Child", or {"path": "Root/Child", "component": "Type", "index": n} for the n-th of a type.
    void BindReferences() {
        for (auto& p : refs_) {
            std::string path, type;
            int index = 0;
            if (p.value.is_string()) {
                path = p.value.get<std::string>();
            } else if (p.value.is_object() && p.value.contains("path") && p.value["path"].is_string()) {
                path = p.value["path"].get<std::string>();
                if (auto c = p.value.find("component"); c != p.value.end() && c->is_string())
                    type = c->get<std::string>();
                if (auto i = p.value.find("index"); i != p.value.end() && i->is_number_integer())
                    index = i->get<int>();
            } else {
                Problem(p.where + ": a reference is a path or {\"path\", \"component\"}, not " +
                        p.value.dump());
                continue;
            }
            auto it = byPath_.find(path);
            if (it == byPath_.end() || !it->second) {
                Problem(p.where + ": dangling reference to '" + path + "'");
                continue;
            }
            SceneObject& target = *it->second;
            if (!Bind(p.ref, target, type, index))
                Problem(p.where + ": '" + path + "' has no " + (type.empty() ? "object or component" : type) +
                        " of the field's type");
        }
    }

    static bool Bind(RefTarget ref, SceneObject& target, const std::string& type, int index) {
        if (type.empty() && ref.Set(&target)) return true;
        for (auto& c : target.components()) {
            if (!c->IsAlive() || (!type.empty() && c->TypeName() != type)) continue;
            if (!type.empty() && index-- > 0) continue;
            if (ref.Set(c.get())) return true;
            if (!type.empty()) return false;
        }
        ref.Set(nullptr);
        return false;
    }

    World& world_;
    std::string where_;
    ReadContext rc_;
    std::unordered_map<std::string, SceneObject*> byPath_;  // the first object of a path wins
    std::vector<PendingRef> refs_;
    std::vector<Ref<engine::Component>> disabled_;
    std::vector<Ref<SceneObject>> inactive_;
};

}  // namespace

std::vector<SceneObject*> SceneFile::Build(World& world, const Json& file, const std::string& where) {
    return Builder(world, where).Run(file);
}

bool SceneFile::Load(World& world, const std::string& sceneName) {
    std::string where = "scenes/" + sceneName + ".json";
    auto j = ReadJsonFile(Paths::shippedFolder() / "scenes" / (sceneName + ".json"), where);
    if (!j) return false;
    Build(world, *j, where);
    return true;
}

void SceneFile::Install(World& world) {
    const std::string where = "scenes/build.json";
    if (auto j = ReadJsonFile(Paths::shippedFolder() / "scenes" / "build.json", where)) {
        std::vector<std::string> names;
        const Json* list = j->is_object() && j->contains("scenes") ? &(*j)["scenes"] : nullptr;
        if (!list || !list->is_array()) {
            Log::Error(where + ": expected {\"scenes\": [names in build order]}");
        } else {
            for (const Json& n : *list) {
                if (n.is_string())
                    names.push_back(n.get<std::string>());
                else
                    Log::Error(where + ": scene " + std::to_string(names.size()) + " is not a name");
            }
            world.scenes().SetBuildList(std::move(names));
        }
    }
    world.scenes().SetFileLoader([](World& w, const std::string& name) { return SceneFile::Load(w, name); });
}

}  // namespace engine
