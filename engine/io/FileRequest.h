#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

// An asynchronous read of a shipped file. When done, either `error` is set or `bytes` (and the same bytes
// as `text`) hold the file exactly.
class FileRequest : public AsyncOperation {
  public:
    std::string relativePath;
    std::string error;
    std::string text;
    std::vector<uint8_t> bytes;

    bool ok() const { return isDone() && error.empty(); }
};

}  // namespace engine
