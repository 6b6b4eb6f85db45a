// SPDX-License-Identifier: MIT
#include "platform/system/replacement_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/system/leftovers.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

// How often a name taken by a stale file is tried again.
constexpr int kAttempts = 3;

// Target's temporary file, created, locked and checked to be still the
// file of its name; -1 with errno set when that fails.
int CreateLocked(const fs::path& target) {
    const fs::path name = TemporaryNameOf(target);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST) return -1;
            RemoveStaleTemporary(target);
            continue;
        }
        // Between the create and the lock another process may have taken
        // it for stale and removed it.
        struct stat held {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(name.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

std::string ThroughProc(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const fs::path& target, Kind kind) {
    ReplacementFile file;
    file.target_ = target;
    file.temporary_ = TemporaryNameOf(target);
    if (kind == Kind::Unnamed) {
        file.fd_ = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (file.fd_ >= 0 && ::flock(file.fd_, LOCK_EX) != 0) return std::nullopt;
    } else {
        file.fd_ = CreateLocked(target);
        file.named_ = file.fd_ >= 0;
    }
    if (file.fd_ < 0) return std::nullopt;
    return std::optional<ReplacementFile>(std::move(file));
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      named_(std::exchange(other.named_, false)) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        named_ = std::exchange(other.named_, false);
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    Discard();
}

void ReplacementFile::Discard() {
    const int saved = errno;
    // The name goes before the lock does, so nobody else can take it meanwhile.
    if (named_) ::unlink(temporary_.c_str());
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    named_ = false;
    errno = saved;
}

bool ReplacementFile::Name() {
    if (named_) return true;
    // Only the holder of the descriptor can reach an unnamed file; through
    // /proc it can be linked in without any special privilege.
    const std::string self = ThroughProc(fd_);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            named_ = true;
            return true;
        }
        if (errno != EEXIST) return false;
        RemoveStaleTemporary(target_);
    }
    return false;
}

bool ReplacementFile::RenameOver(const fs::path& target) {
    if (::rename(temporary_.c_str(), target.c_str()) != 0) return false;
    named_ = false;
    ::close(std::exchange(fd_, -1));  // the lock goes only now that the name is gone
    return true;
}

bool ReplacementFile::LinkAs(const fs::path& target) {
    if (!named_) {
        const std::string self = ThroughProc(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            return false;
        }
    } else if (::link(temporary_.c_str(), target.c_str()) != 0) {
        return false;
    }
    Discard();  // closes it, and unlinks the temporary name if it has one
    return true;
}

}  // namespace kelp
