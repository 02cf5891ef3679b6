#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Replaces several files of one folder as one: after a crash at any moment, the next start finds either every
// old file or every new one.
//
//   SaveTransaction save(folder);
//   save.Stage("entities.xml", text);        // as many files as the save has
//   save.Stage("notes.xml", other);
//   if (!save.Commit()) ...                   // false: nothing was replaced (see below)
//
// and once at start, before anything reads the folder:
//
//   SaveTransaction::Recover(folder);
//
// Commit:
//   1. checks that no target is a folder or another non-file, so that no rename can fail later;
//   2. writes each file whole beside its target as ".NAME.save-new" (each through Files::WriteAtomic);
//   3. writes the commit marker ".save-commit" listing the staged names: from here on the new save counts;
//   4. renames each staged file over its target;
//   5. removes the marker.
// A failure in steps 1 to 3 removes what was staged and leaves every target as it was. A failure in step 4
// (the folder changed under the save) keeps the marker, so Recover finishes the renames at the next start.
//
// Recover: a marker finishes its renames, then goes; staged files without a marker are dropped (their save
// never committed); temporaries of interrupted writes (".NAME.XXXXXX") are removed.
class SaveTransaction {
  public:
    // The points between the steps of a commit, handed to stepHook.
    enum class Step { Staged, MarkerWritten, Renamed, MarkerRemoved };
    using StepHook = void (*)(Step step, size_t index);
    // Tests only: called at each point of every commit (index counts the files of Staged and Renamed), so a
    // test can stop a process there. Null otherwise.
    static inline StepHook stepHook = nullptr;

    static constexpr std::string_view kMarkerName = ".save-commit";
    static constexpr std::string_view kStagedSuffix = ".save-new";

    explicit SaveTransaction(std::filesystem::path folder);

    // A plain file name inside the folder (no path separator, not hidden); the last stage of a name wins.
    void Stage(std::string name, std::string data);
    // True when every staged file replaced its target. Errors are logged.
    bool Commit();
    // After a Commit that failed past the commit point: some targets may be replaced, and the next start
    // finishes the save, so the previous one is not kept.
    bool unfinished() const { return unfinished_; }

    const std::filesystem::path& folder() const { return folder_; }
    size_t size() const { return files_.size(); }

    // What a start found and did in the folder.
    struct Recovery {
        bool finishedCommit = false;  // a marker was found and its renames done
        int droppedStaged = 0;        // staged files of an uncommitted save, removed
        int removedTemporaries = 0;   // temporaries of interrupted writes, removed
        // A marker was found but its renames could not all be done: the targets may mix both saves, so
        // they are not to be read; marker and staged files stay for a later start.
        bool unfinished = false;
    };
    static Recovery Recover(const std::filesystem::path& folder);
    // Removes the temporaries of interrupted atomic writes in the folder; returns how many.
    static int RemoveStrayTemporaries(const std::filesystem::path& folder);

  private:
    std::filesystem::path StagedPath(const std::string& name) const;
    void DropStaged() const;

    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::string>> files_;
    bool unfinished_ = false;
};

}  // namespace engine
