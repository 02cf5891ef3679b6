/*
 * Turns JSON scene data into objects of a World in two phases: build everything, then bind what
 * refers to something else. Load reads a scene file and hands it to Build, which runs one Builder
 * per call; Install makes Load the world's scene loader. BuildObject and BuildInstance call each
 * other down the tree, register each created object by path and read its fields, while references,
 * disabled components and inactive objects are only noted. Run works through those lists before it
 * calls ResumeAwake, so the order of its steps matters.
 */
#include "engine/io/SceneFile.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// Templates inside templates nest at most this deep.
constexpr size_t kMaxTemplateNesting = 8;

// One pass over a file: objects by path, references to bind once every object exists. Each template
// instance is a scope of its own, where paths start at the template's root name.
class Builder {
  public:
    // Both hooks serve the value readers through rc_. The first captures this, so a Builder must
    // stay where it was made; it keeps a copy of the JSON with the innermost open scope, or 0 for
    // the file itself, because the object named may not exist yet.
    Builder(World& world, std::string where) : world_(world), where_(std::move(where)) {
        scopes_.push_back({});  // the file
        rc_.reference = [this](const Json& j, RefTarget ref) {
            refs_.push_back({j, ref, rc_.where, open_.empty() ? 0 : open_.back()});
        };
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
        // Nothing may leave between here and ResumeAwake, so the catch lets an exception end the
        // build but not skip the resume; roots finished before it are still returned.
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
        // An index and not a pointer, because scopes_ may move its elements as it grows.
        size_t scope;
    };
    // The file, or one template instance: its objects by path from its root.
    struct Scope {
        std::string rootName;  // the template's own root name, which its references start with
        std::string path;      // the instance's path in the file
        std::string templateName;
        std::unordered_map<std::string, SceneObject*> byPath;  // the first object of a path wins
    };

    void Problem(const std::string& text) { Log::Warning(where_ + ": " + text); }

    void FlushProblems() {
        for (auto& p : rc_.problems)
            Problem(p);
        rc_.problems.clear();
    }

    template <class T>
    bool ReadKey(const Json& j, const char* key, T& out, const std::string& at) {
        // A missing key leaves out as it was, so callers pass their default in it. The result
        // tells only that the key was present, not that its value could be used.
        auto it = j.find(key);
        if (it == j.end()) return false;
        rc_.where = at + ": " + key;
        ReadValue(*it, out, rc_);
        FlushProblems();
        return true;
    }

    static std::string ChildPath(const std::string& parentPath, const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // `name` replaces the entry's own name (a template's root takes its instance's name).
    SceneObject* BuildObject(const Json& j, Transform* parent, const std::string& parentPath,
                             const std::string* name = nullptr) {
        if (!j.is_object()) {
            Problem("object under '" + parentPath + "' is not a JSON object; skipped");
            return nullptr;
        }
        if (auto t = j.find("template"); t != j.end()) return BuildInstance(j, *t, parent, parentPath, name);
        std::string ownName = "GameObject";
        if (name)
            ownName = *name;
        else
            ReadKey(j, "name", ownName, parentPath.empty() ? "object" : parentPath);
        std::string path = ChildPath(parentPath, ownName);
        SceneObject& obj = world_.Create(ownName);
        // Registered before its children are built, so among equal paths the object that comes
        // first in the file wins.
        Register(path, obj);
        if (parent) obj.transform().SetParent(parent, false);
        ReadObjectKeys(obj, j, path);

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                Problem("object '" + path + "': 'components' must be an array");
            else
                for (const Json& c : *it)
                    AddComponentFrom(obj, c, path);
        }
        BuildChildren(obj, j, path);
        return &obj;
    }

    void BuildChildren(SceneObject& obj, const Json& j, const std::string& path) {
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                Problem("object '" + path + "': 'children' must be an array");
            else
                for (const Json& c : *it)
                    BuildObject(c, &obj.transform(), path);
        }
    }

    // {"template": "Characters/Player", ...}: a copy of the template's root object. The entry's name, tag,
    // layer, transform and active flag replace the template's; a component whose type the root already
    // has sets fields of the first one, other components and the children are added.
    SceneObject* BuildInstance(const Json& j, const Json& templateName, Transform* parent,
                               const std::string& parentPath, const std::string* nameOverride) {
        std::string name;
        if (nameOverride)
            name = *nameOverride;
        else
            ReadKey(j, "name", name, parentPath.empty() ? "object" : parentPath);
        // For messages only: "Lamp" under "Room" gives "object 'Room/Lamp'", the same entry
        // without a name "object under 'Room'", and a nameless root just "object".
        const std::string at = !name.empty()        ? "object '" + ChildPath(parentPath, name) + "'"
                               : parentPath.empty() ? std::string("object")
                                                    : "object under '" + parentPath + "'";
        const Json* root = FindTemplate(templateName, at);
        if (!root) {
            // The "template" key is taken out of the copy, or BuildObject would come straight back
            // here without end.
            Json plain = j;
            plain.erase("template");
            return BuildObject(plain, parent, parentPath, nameOverride);
        }
        if (name.empty()) {
            // Without a name in the entry, the instance takes the template root's name, and
            // "GameObject" when that has none either.
            name = "GameObject";
            if (auto n = root->find("name"); n != root->end() && n->is_string()) name = n->get<std::string>();
        }
        const std::string path = ChildPath(parentPath, name);
        std::string rootName = "GameObject";
        if (auto n = root->find("name"); n != root->end() && n->is_string()) rootName = n->get<std::string>();
        // The scope must be open while the template's root is built, so that Register and the
        // reference hook use it. It leaves open_ afterwards but stays in scopes_, as
        // BindReferences needs its paths at the end.
        scopes_.push_back({rootName, path, templateName.get<std::string>(), {}});
        open_.push_back(scopes_.size() - 1);
        SceneObject* obj = BuildObject(*root, parent, parentPath, &name);
        open_.pop_back();
        if (!obj) return nullptr;

        // ReadObjectKeys only adds to inactive_, so an entry with "active": true has to take out
        // what the template's root put there.
        if (auto it = j.find("active"); it != j.end() && it->is_boolean() && it->get<bool>())
            std::erase_if(inactive_, [&](const Ref<SceneObject>& o) { return o.get() == obj; });
        ReadObjectKeys(*obj, j, path);
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                Problem("object '" + path + "': 'components' must be an array");
            } else {
                // With two components of one type on the root, the first entry of that type
                // changes the first and the second entry the second.
                std::vector<const Component*> changed;
                for (const Json& c : *it)
                    if (!OverrideComponent(*obj, c, path, changed)) AddComponentFrom(*obj, c, path);
            }
        }
        // Built with the template's scope closed: added children are not among the template's own
        // paths, and references they hold start from the enclosing scope, not the template's root.
        BuildChildren(*obj, j, path);
        return obj;
    }

    // The template's root object; null (logged) when the name is no template or would include itself.
    const Json* FindTemplate(const Json& templateName, const std::string& at) {
        if (!templateName.is_string()) {
            Problem(at + ": 'template' must be a resource path; built without it");
            return nullptr;
        }
        const std::string name = templateName.get<std::string>();
        // Only instances still being built count, so two copies of a template may stand side by
        // side; A holding B holding A is refused at the second A.
        for (size_t s : open_)
            if (scopes_[s].templateName == name) {
                Problem(at + ": template '" + name + "' includes itself; built without it");
                return nullptr;
            }
        // Eight instances may be open at once; a ninth level is built as a plain object.
        if (open_.size() >= kMaxTemplateNesting) {
            Problem(at + ": templates nest deeper than " + std::to_string(kMaxTemplateNesting) +
                    " levels; built without '" + name + "'");
            return nullptr;
        }
        auto tpl =
            std::dynamic_pointer_cast<ObjectTemplate>(Resources::TryLoad(name, typeid(ObjectTemplate)));
        if (!tpl) {
            Problem(at + ": template '" + name + "' not found; built without it");
            return nullptr;
        }
        // The returned pointer leads into the template's document, so the Builder holds the
        // template until it is done. Only the first entry of "objects" is used.
        templates_.push_back(tpl);
        return &tpl->Document().json["objects"][0];
    }

    // Sets the listed fields on the instance's first component of that type not changed yet.
    bool OverrideComponent(SceneObject& obj, const Json& j, const std::string& path,
                           std::vector<const Component*>& changed) {
        // False here and below sends the entry on to AddComponentFrom, which reports a bad type or
        // adds the component.
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return false;
        const std::string typeName = j["type"].get<std::string>();
        const ComponentType* type = Registry::Find(typeName);
        if (!type) return false;
        for (auto& c : obj.components()) {
            if (!c->IsAlive() || c->TypeName() != typeName) continue;
            if (std::find(changed.begin(), changed.end(), c.get()) != changed.end()) continue;
            changed.push_back(c.get());
            ReadComponentFields(*c, *type, j, "object '" + path + "': " + typeName);
            return true;
        }
        return false;
    }

    // Adds the object's path to the file's scope and to each open template instance's scope.
    void Register(const std::string& path, SceneObject& obj) {
        scopes_[0].byPath.emplace(path, &obj);
        for (size_t s : open_) {
            Scope& scope = scopes_[s];
            // For an instance at "Level/Hero" of a template whose root is "Player", "Level/Hero"
            // becomes "Player" and "Level/Hero/Gun" becomes "Player/Gun". The "/" in the second
            // test keeps "Level/Hero2" out.
            if (path == scope.path)
                scope.byPath.emplace(scope.rootName, &obj);
            else if (path.starts_with(scope.path + "/"))
                scope.byPath.emplace(scope.rootName + path.substr(scope.path.size()), &obj);
        }
    }

    void ReadObjectKeys(SceneObject& obj, const Json& j, const std::string& path) {
        // An instance's root passes here twice, first with the template's entry and then with its
        // own, so a key that is absent must leave the object as it is.
        ReadKey(j, "tag", obj.tag, "object '" + path + "'");
        if (auto it = j.find("layer"); it != j.end()) {
            // A value that is neither a whole number nor a string stays -1: 3.5 is reported as
            // unknown, as is 32, and the object keeps the layer it had.
            int layer = it->is_number_integer() ? it->get<int>() : -1;
            if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0 || layer > 31)
                Problem("object '" + path + "': unknown layer " + it->dump());
            else
                obj.SetLayer(layer);
        }
        if (auto it = j.find("transform"); it != j.end()) {
            // Starts from the current values, so an entry that gives only "position" keeps the
            // rotation and scale of its template.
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
    }

    void AddComponentFrom(SceneObject& obj, const Json& j, const std::string& path) {
        std::string at = "object '" + path + "'";
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Problem(at + ": a component needs a 'type' name; skipped");
            return;
        }
        std::string typeName = j["type"].get<std::string>();
        const ComponentType* type = Registry::Find(typeName);
        // Transform is refused because the object already has one, which the "transform" key sets.
        if (!type || !type->factory || typeName == "Transform") {
            Problem(at + ": unknown component type '" + typeName + "'; skipped");
            return;
        }
        engine::Component* c = obj.AddComponent(typeName);
        if (c) ReadComponentFields(*c, *type, j, at + ": " + typeName);
    }

    void ReadComponentFields(engine::Component& c, const ComponentType& type, const Json& j,
                             const std::string& at) {
        for (auto& [name, value] : j.items()) {
            const std::string& key = name;  // a lambda may not capture a structured binding
            if (key == "type" || key == "enabled") continue;
            const auto& fields = type.fields.fields();
            auto f = std::find_if(fields.begin(), fields.end(), [&](const auto& x) { return x.name == key; });
            if (f == fields.end()) {
                Problem(at + " has no field '" + key + "'");
                continue;
            }
            // The reference hook stores this text too, so a problem found while binding can still
            // name the field.
            rc_.where = at + "." + key;
            ReadField(value, *f, &c, rc_);
            FlushProblems();
        }
        bool enabled = true;
        if (ReadKey(j, "enabled", enabled, at) && !enabled) disabled_.emplace_back(&c);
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
            // Paths are looked up in the scope the reference was read in: "Player/Gun" inside a
            // template finds the gun of its own instance, whatever that instance is called in the
            // scene.
            const auto& byPath = scopes_[p.scope].byPath;
            auto it = byPath.find(path);
            if (it == byPath.end() || !it->second) {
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
        // Without a type name the object itself is tried first, then its live components in order
        // until the field accepts one.
        if (type.empty() && ref.Set(&target)) return true;
        for (auto& c : target.components()) {
            if (!c->IsAlive() || (!type.empty() && c->TypeName() != type)) continue;
            // index counts down over live components of the named type: with 1, the first is
            // passed over and the second is tried. Zero and below mean the first. No later one is
            // tried if that one does not fit.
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
    std::vector<Scope> scopes_;  // [0] is the file
    std::vector<size_t> open_;   // the template instances being built, innermost last
    std::vector<std::shared_ptr<ObjectTemplate>> templates_;
    std::vector<PendingRef> refs_;
    std::vector<Ref<engine::Component>> disabled_;
    std::vector<Ref<SceneObject>> inactive_;
};

}  // namespace

std::vector<SceneObject*> SceneFile::Build(World& world, const Json& file, const std::string& where) {
    return Builder(world, where).Run(file);
}

// True means only that the JSON could be read; entries that Build had to skip are in the log.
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
        // Points into *j, so it is good only inside this block.
        const Json* list = j->is_object() && j->contains("scenes") ? &(*j)["scenes"] : nullptr;
        if (!list || !list->is_array()) {
            Log::Error(where + ": expected {\"scenes\": [names in build order]}");
        } else {
            for (const Json& n : *list) {
                // Entries that are not names are left out and later ones move up: ["A", 5, "B"]
                // gives A, B.
                if (n.is_string())
                    names.push_back(n.get<std::string>());
                else
                    Log::Error(where + ": scene " + std::to_string(names.size()) + " is not a name");
            }
            world.scenes().SetBuildList(std::move(names));
        }
    }
    // Set even when build.json is missing or malformed; the build list is then not touched. The
    // lambda captures nothing, so it may outlive this call.
    world.scenes().SetFileLoader([](World& w, const std::string& name) { return SceneFile::Load(w, name); });
}

}  // namespace engine
