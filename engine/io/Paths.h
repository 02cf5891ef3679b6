#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The two folders of the game: the writable data folder and the shipped (read-only) files.
// Set once by the program (or a test) before the first scene.
class Paths {
  public:
    static const std::filesystem::path& dataFolder() { return data_; }
    static const std::filesystem::path& shippedFolder() { return shipped_; }
    static void SetDataFolder(std::filesystem::path p) { data_ = std::move(p); }
    static void SetShippedFolder(std::filesystem::path p) { shipped_ = std::move(p); }

    // `option` when given, else $XDG_DATA_HOME/nightward, else ~/.local/share/nightward.
    static std::filesystem::path ResolveDataFolder(const std::string& option);
    // `option` when given, else the assets/ folder beside the program, else `sourceAssets`.
    static std::filesystem::path ResolveShippedFolder(const std::string& option,
                                                      const std::filesystem::path& programFolder,
                                                      const std::filesystem::path& sourceAssets);

  private:
    static inline std::filesystem::path data_;
    static inline std::filesystem::path shipped_;
};

}  // namespace engine
