/*
 * Finds, decodes and caches the assets below the Resources folder. A table maps each C++ type to
 * its file endings, a decoder and an optional fallback. Load and TryLoad differ only in whether a
 * missing asset is logged: both look up the type, then the current world's cache, and only then
 * the disk. Decoding can come back here, as when a material loads its textures. Without a current
 * world, loading still works but nothing is remembered, so each call gives a new object.
 */
#include "engine/io/Resources.h"

#include <map>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/MeshFile.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Paths.h"
#include "engine/io/RenderAssetFile.h"
#include "engine/io/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/texture/Texture2D.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The endings are tried in order, and an empty fallback means there is none. The name is also half
// of the cache key, so types registered under one name share cached assets.
struct AssetType {
    std::string name;
    std::vector<std::string> extensions;
    Resources::Decoder decode;
    Resources::Fallback fallback;
};

std::shared_ptr<Asset> DecodeJson(const std::vector<uint8_t>& bytes, const std::string& where,
                                  const std::function<std::shared_ptr<Asset>(const Json&)>& make) {
    // The view borrows the bytes rather than copying them, so it must not outlive this call.
    auto j = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), where);
    return j ? make(*j) : nullptr;
}

std::unordered_map<std::type_index, AssetType>& Types() {
    // Built on first use, so a RegisterType call made during static initialisation finds the table
    // ready, with the built-in types already in it.
    static std::unordered_map<std::type_index, AssetType> types = [] {
        std::unordered_map<std::type_index, AssetType> t;
        t[typeid(AnimationClip)] = {
            "AnimationClip",
            {".anim.json"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string& where) {
                return DecodeJson(b, where, [&](const Json& j) { return ReadAnimationClip(j, name, where); });
            },
            {}};
        t[typeid(AudioClip)] = {"AudioClip",
                                {".wav"},
                                [](const std::vector<uint8_t>& b, const std::string& name,
                                   const std::string& where) { return AudioClip::FromWav(b, name, where); },
                                [](const fs::path& folder, const std::string& name,
                                   const std::string& where) -> std::shared_ptr<Asset> {
                                    // The manifest lies beside the requested file: for
                                    // "Sounds/door_open" it is sounds.json in the Sounds folder,
                                    // and the key is "door_open".
                                    auto manifest = ReadJsonFile(folder / "sounds.json", where, false);
                                    // The object test must come before the lookup by name; a
                                    // missing entry counts as a missing asset.
                                    if (!manifest || !manifest->is_object() || !manifest->contains(name))
                                        return nullptr;
                                    return ReadSoundManifestEntry((*manifest)[name], name, where);
                                }};
        AssetType texture = {"Texture2D",
                             {".png"},
                             [](const std::vector<uint8_t>& b, const std::string& name,
                                const std::string& where) { return Texture2D::FromPng(b, name, where); },
                             {}};
        t[typeid(Texture2D)] = texture;
        // Types are looked up exactly, with no search through base classes, so Texture needs its
        // own row. As both rows carry the name "Texture2D", a path loaded as either type gives the
        // same cached object.
        t[typeid(Texture)] = texture;
        t[typeid(TextAsset)] = {
            "TextAsset",
            {".txt", ".json", ".xml", ".csv", ".bytes"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string&) {
                auto a = std::make_shared<TextAsset>();
                a->name = name;
                a->text.assign(b.begin(), b.end());
                return a;
            },
            {}};
        t[typeid(Mesh)] = {
            "Mesh",
            {".mesh.json"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string& where) {
                return DecodeJson(b, where, [&](const Json& j) { return MeshFile::Read(j, name, where); });
            },
            {}};
        t[typeid(Material)] = {
            "Material",
            {".mat.json"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string& where) {
                return DecodeJson(
                    b, where, [&](const Json& j) { return RenderAssetFile::ReadMaterial(j, name, where); });
            },
            {}};
        t[typeid(RenderTexture)] = {
            "RenderTexture",
            {".rendertexture.json"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string& where) {
                return DecodeJson(b, where, [&](const Json& j) {
                    return RenderAssetFile::ReadRenderTexture(j, name, where);
                });
            },
            {}};
        t[typeid(ObjectTemplate)] = {
            "ObjectTemplate",
            {".object.json"},
            [](const std::vector<uint8_t>& b, const std::string& name, const std::string& where) {
                return DecodeJson(b, where,
                                  [&](const Json& j) { return ReadObjectTemplate(j, name, where); });
            },
            {}};
        return t;
    }();
    return types;
}

// The assets a world has loaded, by loader name (a base type shares its loader's entries) and path.
class ResourceCache : public WorldSystem {
  public:
    // The path is compared as text, just as the caller wrote it.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> assets;
};

ResourceCache* Cache() {
    World* w = World::Current();
    return w ? &w->GetSystem<ResourceCache>() : nullptr;
}

const AssetType* TypeOf(std::type_index type, const std::string& path) {
    auto it = Types().find(type);
    if (it != Types().end()) return &it->second;
    Log::Error("Resources: no loader for the asset type of '" + path + "'");
    return nullptr;
}

std::shared_ptr<Asset> LoadFile(const std::string& path, const AssetType& t, bool logMissing) {
    auto base = SafeJoin(Resources::folder(), path);
    // An empty path would stand for the folder itself, so it is refused like one that SafeJoin
    // rejects. This error is logged for TryLoad too.
    if (!base || path.empty()) {
        Log::Error("Resources: '" + path + "' is not a path inside the Resources folder");
        return nullptr;
    }
    std::string name = fs::path(path).filename().string();
    for (const auto& ext : t.extensions) {
        // The ending is appended, not swapped in, so a dot in the name survives: "door.v2" becomes
        // "door.v2.png".
        fs::path file = base->string() + ext;
        if (!Files::Exists(file)) continue;
        std::string where = "Resources/" + path + ext;
        auto bytes = Files::ReadAllBytes(file);
        // The first file that exists decides the outcome. If it cannot be read or decoded the
        // result is null, and neither later endings nor the fallback are tried.
        if (!bytes) {
            Log::Error(where + ": cannot be read");
            return nullptr;
        }
        return t.decode(*bytes, name, where);
    }
    if (t.fallback)
        if (auto a = t.fallback(base->parent_path(), name, "Resources/" + path)) return a;
    if (logMissing) Log::Error("Resources: no " + t.name + " at '" + path + "'");
    return nullptr;
}

std::shared_ptr<Asset> LoadCached(const std::string& path, std::type_index type, bool logMissing) {
    // Elements of an unordered_map stay in place when others are added, so this pointer holds even
    // if another type is registered during the load.
    const AssetType* t = TypeOf(type, path);
    if (!t) return nullptr;
    ResourceCache* cache = Cache();
    // A hit returns the shared object itself, so a change made through one holder is seen by the
    // others.
    if (cache)
        if (auto it = cache->assets.find({t->name, path}); it != cache->assets.end()) return it->second;
    auto a = LoadFile(path, *t, logMissing);
    // Stored only after decoding, so assets loaded along the way enter the cache first. Failures
    // are not stored: the next call tries the disk again and may log again.
    if (a && cache) cache->assets[{t->name, path}] = a;
    return a;
}

}  // namespace

fs::path Resources::folder() {
    return Paths::shippedFolder() / "Resources";
}

std::shared_ptr<Asset> Resources::Load(const std::string& path, std::type_index type) {
    return LoadCached(path, type, true);
}

std::shared_ptr<Asset> Resources::TryLoad(const std::string& path, std::type_index type) {
    return LoadCached(path, type, false);
}

std::shared_ptr<Asset> Resources::FindLoaded(const std::string& name, std::type_index type) {
    auto it = Types().find(type);
    ResourceCache* cache = Cache();
    if (!cache || it == Types().end()) return nullptr;
    // Compares the asset's own name, not its path. "Sounds/door" and "Music/door" are both named
    // "door" when loaded from files; the map is sorted, so the Music one is returned.
    for (auto& [key, a] : cache->assets)
        if (key.first == it->second.name && a->name == name) return a;
    return nullptr;
}

void Resources::RegisterType(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                             Decoder decode, Fallback fallback) {
    // Registering a type again replaces its row, built-in ones included, but assets already cached
    // stay as they are.
    Types()[type] = {std::move(typeName), std::move(extensions), std::move(decode), std::move(fallback)};
}

void Resources::UnloadUnusedAssets() {
    // Drops every entry, even for assets still in use. Those live on through their holders'
    // pointers, but a later Load of the same path makes a separate object.
    if (ResourceCache* cache = Cache()) cache->assets.clear();
}

}  // namespace engine
