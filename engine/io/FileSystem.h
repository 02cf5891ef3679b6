#pragma once
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/io/FileRequest.h"

namespace engine {

// Completes the file requests of a world: those made during one frame finish when the next one begins.
class FileSystem : public WorldSystem {
  public:
    void BeginFrame(World&) override;
    int order() const override { return -90; }

    void Add(std::shared_ptr<FileRequest> request) { pending_.push_back(std::move(request)); }
    size_t pending() const { return pending_.size(); }

    // Reads the file of a request now and completes it.
    static void Complete(FileRequest& request);

  private:
    std::vector<std::shared_ptr<FileRequest>> pending_;
};

}  // namespace engine
