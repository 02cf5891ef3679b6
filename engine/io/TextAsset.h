#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// The bytes of a shipped text or data file (.txt, .json, .xml, .csv, .bytes), unchanged.
class TextAsset : public Asset {
  public:
    std::string text;
    const std::string& bytes() const { return text; }
};

}  // namespace engine
