#pragma once
#include <memory>
#include <string>

#include "engine/io/FileRequest.h"

namespace engine {

// Reads of the shipped files folder (Paths::shippedFolder()).
class ShippedFiles {
  public:
    // Completes at the start of the next frame of the running world (at once when no world runs). A leading
    // "/" means the folder's top. A missing file, or a path leading out of the folder, is an error.
    static std::shared_ptr<FileRequest> ReadAsync(const std::string& relative);
};

}  // namespace engine
