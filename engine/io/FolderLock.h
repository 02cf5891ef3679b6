#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a folder, held while the object lives (and released when the process ends): one
// process at a time uses the folder. It is a lock on the file ".lock" inside the folder.
class FolderLock {
  public:
    static constexpr const char* kFileName = ".lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another holder has the folder or the lock file cannot be opened; error() tells which.
    bool Take(const std::filesystem::path& folder);
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
