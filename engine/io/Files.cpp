/*
 * Wraps file access so that callers learn of failures from return values. ReadAllBytes builds on
 * ReadAllText, WriteAtomic goes through a temporary file that is renamed over the target, and
 * SafeJoin decides whether a relative path may be used under a folder. The functions share no
 * state.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::Files {

namespace fs = std::filesystem;

bool Exists(const Path& file) {
    std::error_code ec;
    // Links are followed, so a link to a regular file counts; an error counts as false.
    return fs::is_regular_file(file, ec);
}

bool DirectoryExists(const Path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool CreateDirectories(const Path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Judged by the folder being there, since create_directories also returns false when the
    // folder already existed.
    if (DirectoryExists(folder)) return true;
    Log::Error("Cannot create folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder"));
    return false;
}

std::optional<std::string> ReadAllText(const Path& file) {
    // Opening a folder for reading can succeed on Linux, so folders are turned away before the
    // stream is made.
    if (!Exists(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return s;
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& file) {
    auto text = ReadAllText(file);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> ReadFirstLine(const Path& file) {
    if (!Exists(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    // An empty file sets only the fail and end bits, so it gives an empty line and not nothing.
    if (in.bad()) return std::nullopt;
    // getline drops the "\n" alone; the "\r" of a Windows line ending is still there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    return line;
}

namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the
        // other 6. A call interrupted by a signal is repeated; on other errors errno is left for
        // the caller.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool Fail(const Path& file, const char* step, int err, const std::string& temp) {
    // `err` arrives as a number because unlink may change errno. An empty `temp` means that there
    // is no file to remove.
    if (!temp.empty()) ::unlink(temp.c_str());
    Log::Error("Cannot write " + file.string() + " (" + step + "): " + std::strerror(err));
    return false;
}

}  // namespace

bool WriteAtomic(const Path& file, std::string_view data) {
    Path folder = file.parent_path().empty() ? Path(".") : file.parent_path();
    std::string name = ".";
    name += file.filename().string();
    name += ".XXXXXX";
    // "save.json" gives ".save.json.XXXXXX", whose X's mkstemp replaces in this very string. It
    // lies beside the target because rename cannot cross file systems.
    std::string temp = (folder / name).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(file, "create temporary file", errno, {});
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, data)) {
        // Saved first, as close may overwrite errno.
        int err = errno;
        ::close(fd);
        return Fail(file, "write", err, temp);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(file, "flush", err, temp);
    }
    if (::close(fd) != 0) return Fail(file, "close", errno, temp);
    if (::rename(temp.c_str(), file.c_str()) != 0) return Fail(file, "rename", errno, temp);
    // Make the rename itself durable; a failure here leaves a complete file either way.
    SyncFolder(folder);
    return true;
}

void SyncFolder(const Path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool Delete(const Path& file) {
    std::error_code ec;
    bool removed = fs::remove(file, ec);
    if (ec) Log::Error("Cannot delete " + file.string() + ": " + ec.message());
    // Removing a missing file returns false without setting `ec`, so it is not logged.
    return removed && !ec;
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the listing
    // with the files found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The comparison is exact and includes the dot: ".xml" does not match "A.XML".
        if (!extension.empty() && it->path().extension() != extension) continue;
        out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine::Files

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> SafeJoin(const fs::path& folder, const std::string& relative) {
    fs::path rel(relative);
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::Warning("Path \"" + relative + "\" refused: " + why);
        return std::nullopt;
    };
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return refuse("absolute path");
    // Folding the dots leaves a leading ".." only where the path climbs out: "a/../b" becomes "b",
    // but "a/../../b" becomes "../b".
    fs::path norm = rel.lexically_normal();
    if (!norm.empty() && *norm.begin() == "..") return refuse("it leaves its folder");
    fs::path joined = folder / norm;
    std::error_code ec;
    // Links are resolved on both sides, so a folder that is itself reached through a link still
    // compares correctly. The weak form accepts a file that does not exist yet.
    fs::path realFolder = fs::weakly_canonical(folder, ec);
    if (ec) return refuse("its folder cannot be resolved");
    fs::path real = fs::weakly_canonical(joined, ec);
    if (ec) return refuse("it cannot be resolved");
    // From "/data", "/data/x" is "x" while "/etc" is "../etc".
    fs::path inside = real.lexically_relative(realFolder);
    if (inside.empty() || *inside.begin() == "..") return refuse("a link leads out of its folder");
    return joined;
}

}  // namespace engine
