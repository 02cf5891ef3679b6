#pragma once
#include <string>
#include <vector>

#include "engine/io/JsonFields.h"

namespace engine {

class SceneObject;
class World;

// Scenes and object templates as data (format in assets/README.md): objects with name, tag, layer, active
// flag, transform, components with their registered fields, and children. References name objects of the
// same file by path; assets are named by their Resources path. Bad entries are logged with the file, the
// object and the field, and the rest loads.
class SceneFile {
  public:
    // Creates the root objects of `file` and everything below them. Creation hooks run once every object
    // and field exists.
    static std::vector<SceneObject*> Build(World& world, const Json& file, const std::string& where);
    // Builds <shipped files>/scenes/NAME.json; false when the file is missing or not JSON.
    static bool Load(World& world, const std::string& sceneName);
    // Reads the build list from scenes/build.json and lets the scene manager load listed scenes from files.
    static void Install(World& world);
};

inline void InstallSceneFiles(World& world) {
    SceneFile::Install(world);
}

}  // namespace engine
