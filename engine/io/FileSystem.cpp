/*
 * Serves reads of shipped files as requests. ReadAsync queues a request with the current world,
 * whose next BeginFrame reads it, or reads it at once when there is no world; both ways end in
 * Complete, which marks failed requests done too.
 */
#include "engine/io/FileSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ShippedFiles.h"

namespace engine {

void FileSystem::BeginFrame(World&) {
    // The queue is emptied before the loop, so a request added meanwhile waits for the next frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& r : due)
        Complete(*r);
}

void FileSystem::Complete(FileRequest& r) {
    std::string rel = r.relativePath;
    // SafeJoin refuses absolute paths, so "/a/b.json" is read as "a/b.json".
    while (!rel.empty() && rel.front() == '/')
        rel.erase(0, 1);
    auto path = SafeJoin(Paths::shippedFolder(), rel);
    if (!path) {
        r.error = "path leads out of the shipped files: " + r.relativePath;
    } else if (auto bytes = Files::ReadAllBytes(*path)) {
        r.bytes = std::move(*bytes);
        r.text.assign(r.bytes.begin(), r.bytes.end());
    } else {
        r.error = "file not found: " + path->string();
    }
    if (!r.error.empty()) Log::Error("Cannot read shipped file: " + r.error);
    r.Complete();
}

std::shared_ptr<FileRequest> ShippedFiles::ReadAsync(const std::string& relative) {
    auto r = std::make_shared<FileRequest>();
    r->relativePath = relative;
    if (World* w = World::Current())
        w->GetSystem<FileSystem>().Add(r);
    else
        FileSystem::Complete(*r);
    return r;
}

}  // namespace engine
