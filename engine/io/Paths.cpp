/*
 * Picks the data and shipped folders from an option, the environment or the disk, and returns the
 * choice without storing it or creating a folder.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path Paths::ResolveDataFolder(const std::string& option) {
    if (!option.empty()) return fs::path(option);
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "nightward";
    const char* home = std::getenv("HOME");
    std::error_code ec;  // no folder at all leaves a relative path
    fs::path base = home && *home ? fs::path(home) : fs::current_path(ec);
    return base / ".local" / "share" / "nightward";
}

fs::path Paths::ResolveShippedFolder(const std::string& option, const fs::path& programFolder,
                                     const fs::path& sourceAssets) {
    if (!option.empty()) return fs::path(option);
    std::error_code ec;
    fs::path beside = programFolder / "assets";
    // With an empty programFolder, beside would be plain "assets" and be looked up in the working
    // directory. The error_code form turns a failed lookup into false instead of an exception.
    if (!programFolder.empty() && fs::is_directory(beside, ec)) return beside;
    return sourceAssets;
}

}  // namespace engine
