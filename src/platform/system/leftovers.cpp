// SPDX-License-Identifier: MIT
#include "platform/system/leftovers.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporary = ".kelp-new";
constexpr std::string_view kBackup = ".kelp-old";
static_assert(kTemporary.size() == kBackup.size());

// "." + name, or "." + a hash of it where name + suffix would not fit.
std::string Stem(const std::string& name) {
    if (1 + name.size() + kBackup.size() <= NAME_MAX) return "." + name;
    std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    std::string out = ".";
    for (int shift = 60; shift >= 0; shift -= 4)
        out += "0123456789abcdef"[(hash >> shift) & 0xF];
    return out;
}

fs::path NameBeside(const fs::path& target, std::string_view suffix) {
    return FolderOf(target) / (Stem(target.filename().string()) + std::string(suffix));
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

fs::path TemporaryNameOf(const fs::path& target) {
    return NameBeside(target, kTemporary);
}

fs::path BackupNameOf(const fs::path& target) {
    return NameBeside(target, kBackup);
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

void SyncFolderOf(const fs::path& path) {
    const Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

void RemoveStaleTemporary(const fs::path& target, int lockedFd) {
    const fs::path name = TemporaryNameOf(target);
    const Descriptor fd(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return;  // none there, the usual case
    struct stat held {
    }, named{}, locked{};
    if (::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)) return;
    const bool ours = lockedFd >= 0 && ::fstat(lockedFd, &locked) == 0 && SameFile(held, locked);
    if (!ours && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // its writer is at work
    // Removed only while the name still names the file we hold locked.
    if (::lstat(name.c_str(), &named) == 0 && SameFile(held, named)) ::unlink(name.c_str());
}

bool HasBackup(const fs::path& target) {
    struct stat info {};
    return ::lstat(BackupNameOf(target).c_str(), &info) == 0;
}

Result<void> PutBackKilledSave(int fd, const fs::path& target, std::uint64_t& size) {
    const fs::path name = BackupNameOf(target);
    const Descriptor backup(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (backup.get() < 0) return {};
    struct stat copy {
    }, held{}, named{};
    if (::fstat(backup.get(), &copy) != 0 || !S_ISREG(copy.st_mode)) return {};  // not ours
    if (::fstat(fd, &held) != 0 || ::stat(target.c_str(), &named) != 0 || !SameFile(held, named)) {
        return {};
    }
    // Only a copy that this user or the file's owner made goes back in: in
    // a folder that others may write, a file planted under the copy's name
    // must not become the file's contents.
    if (copy.st_uid != ::geteuid() && copy.st_uid != held.st_uid) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(copy.st_size));
    std::size_t done = 0;
    if (!ReadExactlyAt(backup.get(), 0, bytes) || ::lseek(fd, 0, SEEK_SET) != 0 ||
        !WriteAll(fd, bytes, {}, done) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(fd) != 0) {
        return Fail("cannot put back its old bytes from " + name.filename().string() + ": " +
                    (errno == 0 ? "the copy ends first" : ErrorText(errno)));
    }
    size = bytes.size();
    ::unlink(name.c_str());
    SyncFolderOf(target);
    return {};
}

}  // namespace kelp
