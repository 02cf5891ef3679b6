#pragma once
// Readers of the JSON asset formats (see assets/README.md); problems are logged with `where`.
#include <memory>
#include <string>

#include "engine/io/JsonFields.h"

namespace engine {

class AnimationClip;
class AudioClip;
class ObjectTemplate;

// A clip file; problems are defaulted.
std::shared_ptr<AnimationClip> ReadAnimationClip(const Json& j, const std::string& defaultName,
                                                 const std::string& where);
// One entry of a sound manifest: {"length": s, "channels": n, "frequency": hz}; null when malformed.
std::shared_ptr<AudioClip> ReadSoundManifestEntry(const Json& entry, std::string name,
                                                  const std::string& where);
// A template: {"objects": [root]}; null when there is no root object.
std::shared_ptr<ObjectTemplate> ReadObjectTemplate(const Json& file, std::string name, std::string where);

}  // namespace engine
