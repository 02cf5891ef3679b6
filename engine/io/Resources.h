#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// Named assets from the shipped "Resources" folder. A path has no extension ("Sounds/door_open"); each asset
// type tries its own file endings. Loaded assets are shared and cached by the running world.
class Resources {
  public:
    // Decodes the bytes of one file; null (with the problem logged against `where`) when malformed.
    using Decoder = std::function<std::shared_ptr<Asset>(const std::vector<uint8_t>& bytes,
                                                         const std::string& name, const std::string& where)>;
    // Tried when no file of the type's endings exists (the sound manifest); null when it has nothing.
    using Fallback = std::function<std::shared_ptr<Asset>(const std::filesystem::path& folder,
                                                          const std::string& name, const std::string& where)>;

    // Null, with an error logged, when the asset is missing or malformed.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T))));
    }
    static std::shared_ptr<Asset> Load(const std::string& path, std::type_index type);
    // The same without the error for a missing asset (malformed ones are still logged).
    static std::shared_ptr<Asset> TryLoad(const std::string& path, std::type_index type);

    // Adds an asset type (the built-in ones are clips, sounds, textures, text and object templates).
    template <class T>
    static void RegisterType(std::string typeName, std::vector<std::string> extensions, Decoder decode,
                             Fallback fallback = {}) {
        RegisterType(std::type_index(typeid(T)), std::move(typeName), std::move(extensions),
                     std::move(decode), std::move(fallback));
    }
    static void RegisterType(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                             Decoder decode, Fallback fallback = {});
    // An asset of that type and name that the current world has loaded already, else null.
    static std::shared_ptr<Asset> FindLoaded(const std::string& name, std::type_index type);

    // Forgets the current world's cache; the next Load reads the files again.
    static void UnloadUnusedAssets();
    static std::filesystem::path folder();  // <shipped files>/Resources
};

}  // namespace engine
