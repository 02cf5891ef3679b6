#pragma once
#include <string>

namespace engine {

// Base of named assets (clips, textures, materials, text): shared by std::shared_ptr, referred to by name in
// data.
class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

}  // namespace engine
