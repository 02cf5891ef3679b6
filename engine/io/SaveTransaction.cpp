/*
 * Writes a set of named texts into one folder so that they replace their targets together, with a
 * marker file as the point of no return. Stage only collects data in memory; Commit does the disk
 * work, and Recover, which needs only the folder, picks up what a stopped Commit left behind. The
 * two share no memory and agree through names alone, so the form of a staged name, the marker's
 * name and the marker's line format must stay the same on both sides.
 */
#include "engine/io/SaveTransaction.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarkerHeader = "nightward save";
constexpr std::string_view kMarkerEnd = "end";

// Guards both the folder and the marker format: a separator could lead out of the folder, a line
// break would split one marker line in two, and a leading dot could clash with the marker or a
// staged file. Commit applies it before writing and ReadMarker again after reading.
bool PlainName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\\n\r", 0) == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// ".NAME.XXXXXX": the temporary of an atomic write (six letters or digits, as mkstemp makes them).
bool IsTemporaryName(std::string_view name) {
    // The shortest match has nine characters, as in ".a.x1Y2z3". Staged files and the marker do
    // not match: ".a.save-new" has '-' among its last six, and ".save-commit" has '-' where the
    // second dot must be.
    if (name.size() < 9 || name.front() != '.' || name[name.size() - 7] != '.') return false;
    for (char c : name.substr(name.size() - 6))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void Hook(SaveTransaction::Step step, size_t index) {
    if (SaveTransaction::stepHook) SaveTransaction::stepHook(step, index);
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("Cannot replace " + to.string() + ": " + std::strerror(errno));
    return false;
}

bool RemoveFile(const fs::path& file) {
    return ::unlink(file.c_str()) == 0;  // never a folder
}

// The regular files of a folder whose names pass the test, gathered before any is removed.
template <class F>
std::vector<fs::path> FilesNamed(const fs::path& folder, F&& test) {
    std::vector<fs::path> out;
    std::error_code ec, fileError;
    // An error of the walk ends it with what was gathered so far; fileError is separate so that
    // one unreadable entry does not stop the rest.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (test(it->path().filename().string()) && it->is_regular_file(fileError)) out.push_back(it->path());
    return out;
}

// The names a marker lists, or nothing when it is not a whole marker.
std::optional<std::vector<std::string>> ReadMarker(const fs::path& marker) {
    auto text = Files::ReadAllText(marker);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) return std::nullopt;  // a whole marker ends with a line break
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    // The lines "nightward save", "a.xml", "end" give the one name a.xml; a text cut short lacks
    // the last line and is refused.
    if (lines.size() < 2 || lines.front() != kMarkerHeader || lines.back() != kMarkerEnd) return std::nullopt;
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    for (const auto& n : names)
        if (!PlainName(n)) return std::nullopt;
    return names;
}

}  // namespace

SaveTransaction::SaveTransaction(fs::path folder) : folder_(std::move(folder)) {}

fs::path SaveTransaction::StagedPath(const std::string& name) const {
    return folder_ / ("." + name + std::string(kStagedSuffix));
}

void SaveTransaction::Stage(std::string name, std::string data) {
    // Keeps files_ free of duplicate names, so no two entries share a staged path.
    for (auto& f : files_)
        if (f.first == name) {
            f.second = std::move(data);
            return;
        }
    files_.emplace_back(std::move(name), std::move(data));
}

void SaveTransaction::DropStaged() const {
    // After a failed write some of these files do not exist yet; the failed unlink is ignored.
    for (const auto& f : files_)
        RemoveFile(StagedPath(f.first));
}

bool SaveTransaction::Commit() {
    unfinished_ = false;
    if (files_.empty()) return true;
    for (const auto& f : files_)
        if (!PlainName(f.first)) {
            Log::Error("Cannot save \"" + f.first + "\" in " + folder_.string() + ": not a plain file name");
            return false;
        }
    if (!Files::CreateDirectories(folder_)) return false;
    // A folder (or a device) where a file should be would make its rename fail after the commit point.
    for (const auto& f : files_) {
        std::error_code ec;
        // symlink_status looks at the link itself, as rename does: a link is replaced, not
        // followed, so it is allowed even when it points to a folder.
        auto status = fs::symlink_status(folder_ / f.first, ec);
        if (!ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
            Log::Error("Cannot save " + (folder_ / f.first).string() +
                       ": something other than a file stands there");
            return false;
        }
    }
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!Files::WriteAtomic(StagedPath(files_[i].first), files_[i].second)) {
            DropStaged();
            return false;
        }
        Hook(Step::Staged, i);
    }
    std::string marker(kMarkerHeader);
    marker += '\n';
    for (const auto& f : files_)
        marker += f.first + "\n";
    marker += kMarkerEnd;
    marker += '\n';
    // Written only after every staged file is in place, since Recover takes a listed name without
    // a staged file as already renamed.
    if (!Files::WriteAtomic(folder_ / kMarkerName, marker)) {
        DropStaged();
        return false;
    }
    Hook(Step::MarkerWritten, 0);
    bool renamed = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        // Rename stands before && so that one failure does not stop the later files.
        renamed = Rename(StagedPath(files_[i].first), folder_ / files_[i].first) && renamed;
        Hook(Step::Renamed, i);
    }
    // Synced before the marker goes, so that its removal does not reach the disk ahead of the
    // renames.
    Files::SyncFolder(folder_);
    if (!renamed) {
        Log::Error("A save in " + folder_.string() +
                   " could not replace every file; the next start finishes it");
        unfinished_ = true;
        return false;
    }
    RemoveFile(folder_ / kMarkerName);
    Files::SyncFolder(folder_);
    Hook(Step::MarkerRemoved, 0);
    return true;
}

SaveTransaction::Recovery SaveTransaction::Recover(const fs::path& folder) {
    Recovery result;
    if (!Files::DirectoryExists(folder)) return result;
    const fs::path marker = folder / kMarkerName;
    std::error_code ec;
    bool keepStaged = false;
    if (fs::exists(fs::symlink_status(marker, ec))) {
        if (auto names = ReadMarker(marker)) {
            bool done = true;
            for (const auto& name : *names) {
                fs::path staged = folder / ("." + name + std::string(kStagedSuffix));
                // A missing staged file means Commit had already renamed it. With a.xml and b.xml
                // listed and a stop after the first rename, only b.xml is moved now.
                if (fs::exists(fs::symlink_status(staged, ec))) done = Rename(staged, folder / name) && done;
            }
            Files::SyncFolder(folder);
            if (done) {
                RemoveFile(marker);
                result.finishedCommit = true;
                Log::Info("Finished an interrupted save in " + folder.string());
            } else {
                keepStaged = true;
                result.unfinished = true;
                Log::Error("An interrupted save in " + folder.string() +
                           " could not be finished; its files are kept for a later start");
            }
        } else {
            Log::Warning("Removed a damaged save marker in " + folder.string() +
                         "; the previous save is kept");
            RemoveFile(marker);
        }
    }
    // Once a marker's renames are done its staged files are gone, so what is left here belongs to
    // no commit. After a failed rename they must stay, as the kept marker still needs them.
    if (!keepStaged)
        for (const auto& staged : FilesNamed(folder, [](const std::string& name) {
                 return name.size() > kStagedSuffix.size() + 1 && name.front() == '.' &&
                        EndsWith(name, kStagedSuffix);
             }))
            if (RemoveFile(staged)) ++result.droppedStaged;
    result.removedTemporaries = RemoveStrayTemporaries(folder);
    if (result.droppedStaged > 0)
        Log::Info("Dropped " + std::to_string(result.droppedStaged) + " file(s) of an unfinished save in " +
                  folder.string());
    Files::SyncFolder(folder);
    return result;
}

int SaveTransaction::RemoveStrayTemporaries(const fs::path& folder) {
    int removed = 0;
    for (const auto& temp : FilesNamed(folder, [](const std::string& name) { return IsTemporaryName(name); }))
        if (RemoveFile(temp)) ++removed;
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted writes in " +
                  folder.string());
    return removed;
}

}  // namespace engine
