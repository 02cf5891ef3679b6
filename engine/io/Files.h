#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

using Path = std::filesystem::path;

bool Exists(const Path& file);  // a file (not a folder)
bool DirectoryExists(const Path& folder);
bool CreateDirectories(const Path& folder);  // true when the folder exists afterwards; errors are logged

// Nothing when the file cannot be read. Bytes are kept exactly: no newline or encoding conversion.
std::optional<std::string> ReadAllText(const Path& file);
std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& file);
// The first line without its line ending (and without a leading UTF-8 byte order mark).
std::optional<std::string> ReadFirstLine(const Path& file);

// Writes a temporary file in the same folder, flushes it to disk and renames it over `file`, so the old
// file stays whole until the new one is complete. False, with an error logged, when any step fails.
bool WriteAtomic(const Path& file, std::string_view data);
// Makes renames and removals in the folder durable (best effort).
void SyncFolder(const Path& folder);

bool Delete(const Path& file);  // true when a file was removed; a missing file is not an error
// Regular files of a folder (not recursive), sorted by name; `extension` like ".xml" filters.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

}  // namespace engine::Files

namespace engine {

// `folder / relative` when that stays inside `folder`: no absolute paths, no ".." above it, and no symbolic
// link leading out of it. Nothing (with a warning logged) otherwise.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder,
                                              const std::string& relative);

}  // namespace engine
