/*
 * Locks a folder through flock on a file inside it. The open descriptor is the lock: Take gives up
 * any earlier one and stores the new one only after flock succeeds, and Release closes it but
 * leaves the file in place.
 */
#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    Release();
}

bool FolderLock::Take(const std::filesystem::path& folder) {
    Release();
    error_.clear();
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps programs started by this process from inheriting the descriptor, and the
    // lock with it.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error_ = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // LOCK_NB returns at once instead of waiting for the other holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        error_ = e == EWOULDBLOCK ? "in use by another running game"
                                  : "cannot lock " + file.string() + ": " + std::strerror(e);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

}  // namespace engine
