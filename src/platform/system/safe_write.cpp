// SPDX-License-Identifier: MIT
#include "platform/system/safe_write.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/system/file_access.hpp"
#include "platform/system/leftovers.hpp"
#include "platform/system/replacement_file.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

using Bytes = std::span<const std::uint8_t>;

// Ignores a signal for the object's lifetime, then puts the previous action
// back. Over SIGXFSZ a write beyond the file-size limit fails with EFBIG
// instead of ending the program.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        active_ = ::sigaction(signal_, &ignore, &previous_) == 0;
    }
    ~IgnoredSignal() {
        if (active_) ::sigaction(signal_, &previous_, nullptr);
    }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

private:
    int signal_;
    bool active_ = false;
    struct sigaction previous_ {};
};

Failure Because(const std::string& what, int code) {
    return Fail(what + ": " + ErrorText(code));
}

Failure WriteFailed(std::size_t done, int code) {
    return Because("write failed after " + std::to_string(done) + " bytes", code);
}

// Errors that say the folder does not let us create a file in it.
bool FolderRefuses(int code) {
    return code == EACCES || code == EPERM || code == EROFS;
}

// How writing beside the file went: replaced, failed, or nothing done
// because the file must be written in place instead.
struct Beside {
    bool inPlaceInstead = false;
    Result<void> written;
};

// Gives the temporary file the old file's owner, group and permissions; false
// when we may not (the caller then writes in place), errno then 0 unless a
// file-system error got in the way.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    errno = 0;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno == EPERM || errno == EINVAL) errno = 0;
        return false;
    }
    // After fchown, since a change of owner clears the set-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return false;
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The new contents in a temporary file in the same folder, renamed over
// target once complete.
Beside WriteBeside(const fs::path& target, const struct stat& old, Bytes bytes,
                   const WriteCall& write) {
    const Beside inPlaceInstead{true, {}};
    for (const auto kind : {ReplacementFile::Kind::Unnamed, ReplacementFile::Kind::Named}) {
        const bool last = kind == ReplacementFile::Kind::Named;
        std::optional<ReplacementFile> temp = ReplacementFile::Create(target, kind);
        if (!temp) {
            const int code = errno;
            if (FolderRefuses(code)) return inPlaceInstead;
            if (!last) continue;  // no unnamed files on this file system
            return {false, Because("cannot create a temporary file beside it", code)};
        }
        if (!TakeOwnerAndMode(temp->fd(), old)) {
            if (errno == 0) return inPlaceInstead;
            return {false, Because("cannot give the temporary file the old file's owner "
                                   "and permissions",
                                   errno)};
        }
        std::size_t done = 0;
        if (!WriteAll(temp->fd(), bytes, write, done)) return {false, WriteFailed(done, errno)};
        if (::fsync(temp->fd()) != 0) return {false, Because("sync failed", errno)};
        if (!temp->Name()) {
            if (!last) continue;  // /proc is not there to link it in through
            return {false, Because("cannot name the temporary file", errno)};
        }
        if (!temp->RenameOver(target)) {
            return {false, Because("rename over the old file failed", errno)};
        }
        SyncFolderOf(target);
        return {false, {}};
    }
    return {false, Fail("cannot create a temporary file beside it")};
}

// Puts oldBytes back from offset from on and cuts the file to their length.
Result<void> PutBack(int fd, Bytes oldBytes, std::size_t from) {
    std::size_t done = 0;
    if (::lseek(fd, static_cast<off_t>(from), SEEK_SET) < 0 ||
        !WriteAll(fd, oldBytes.subspan(from), {}, done) ||
        ::ftruncate(fd, static_cast<off_t>(oldBytes.size())) != 0 || ::fsync(fd) != 0) {
        return Fail(ErrorText(errno));
    }
    return {};
}

// Reserves growth more bytes after the first at, without changing the
// file's length, so that a full disk fails the save before anything is
// written and a killed save never leaves zeros; a file system that cannot
// reserve does not fail it.
Result<void> Reserve(int fd, std::size_t at, std::size_t growth) {
    int code = 0;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        at + growth > limit.rlim_cur) {
        code = EFBIG;
    } else {
        while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(at),
                           static_cast<off_t>(growth)) != 0) {
            if (errno == EINTR) continue;
            if (errno != EOPNOTSUPP && errno != ENOSYS) code = errno;
            break;
        }
    }
    if (code == 0) return {};
    return Because("no room for " + std::to_string(growth) + " more bytes", code);
}

// A complete copy of oldBytes beside target under BackupNameOf(target): it is
// written under the temporary name and gets its own only once synced. kept
// says whether there is one; none and no failure where the folder cannot be
// written.
Result<void> KeepOldBytes(const fs::path& target, Bytes oldBytes, bool& kept) {
    kept = false;
    const std::string what = "cannot keep a copy of the old bytes beside it";
    for (const auto kind : {ReplacementFile::Kind::Unnamed, ReplacementFile::Kind::Named}) {
        const bool last = kind == ReplacementFile::Kind::Named;
        std::optional<ReplacementFile> copy = ReplacementFile::Create(target, kind);
        if (!copy) {
            const int code = errno;
            if (FolderRefuses(code)) return {};
            if (!last) continue;  // no unnamed files on this file system
            return Because(what, code);
        }
        std::size_t done = 0;
        if (!WriteAll(copy->fd(), oldBytes, {}, done) || ::fsync(copy->fd()) != 0) {
            return Because(what, errno);
        }
        if (!copy->Name()) {
            if (!last) continue;  // /proc is not there to link it in through
            return Because(what, errno);
        }
        if (!copy->RenameOver(BackupNameOf(target))) return Because(what, errno);
        SyncFolderOf(target);
        kept = true;
        return {};
    }
    return Fail(what);
}

// Removes the copy of the old bytes; false with errno set when it stays.
bool DropOldBytes(const fs::path& target) {
    if (::unlink(BackupNameOf(target).c_str()) != 0) return false;
    SyncFolderOf(target);
    return true;
}

// The new contents written over the old ones in the file itself.
Result<void> WriteInPlace(int fd, const fs::path& target, Bytes oldBytes, Bytes newBytes,
                          const WriteCall& write) {
    const std::size_t common = std::min(oldBytes.size(), newBytes.size());
    const std::size_t first = static_cast<std::size_t>(
        std::mismatch(oldBytes.begin(), oldBytes.begin() + static_cast<std::ptrdiff_t>(common),
                      newBytes.begin())
            .first -
        oldBytes.begin());
    if (first == oldBytes.size() && first == newBytes.size()) return {};  // nothing differs

    if (newBytes.size() > oldBytes.size()) {
        Result<void> reserved = Reserve(fd, oldBytes.size(), newBytes.size() - oldBytes.size());
        if (!reserved) {
            // Frees what was reserved; the failure reported is the first one.
            [[maybe_unused]] const int freed = ::ftruncate(fd, static_cast<off_t>(oldBytes.size()));
            return reserved;
        }
    }
    bool kept = false;
    if (Result<void> copied = KeepOldBytes(target, oldBytes, kept); !copied) {
        [[maybe_unused]] const int freed = ::ftruncate(fd, static_cast<off_t>(oldBytes.size()));
        return copied;
    }
    // Once the old bytes are back, the copy of them can go; if they could not
    // be put back, it stays for the next access to put them back from.
    const auto fail = [&](const Failure& what) {
        const Result<void> putBack = PutBack(fd, oldBytes, first);
        if (!putBack)
            return Fail(what.reason +
                        "; putting the old bytes back failed too: " + putBack.reason());
        if (kept) DropOldBytes(target);
        return what;
    };
    if (::lseek(fd, static_cast<off_t>(first), SEEK_SET) < 0) {
        return fail(Because("cannot move to byte " + std::to_string(first), errno));
    }
    std::size_t done = 0;
    if (!WriteAll(fd, newBytes.subspan(first), write, done)) return fail(WriteFailed(done, errno));
    if (newBytes.size() < oldBytes.size() &&
        ::ftruncate(fd, static_cast<off_t>(newBytes.size())) != 0) {
        return fail(
            Because("cannot cut it to " + std::to_string(newBytes.size()) + " bytes", errno));
    }
    if (::fsync(fd) != 0) return fail(Because("sync failed", errno));
    // A copy left behind would put the old bytes back at the next access.
    if (kept && !DropOldBytes(target)) {
        return fail(Because("cannot remove the copy of the old bytes", errno));
    }
    return {};
}

}  // namespace

Result<void> CreateFileWithContents(const fs::path& path, Bytes bytes, const WriteCall& write) {
    const IgnoredSignal fileSizeLimit(SIGXFSZ);
    RemoveStaleTemporary(path);  // one a killed save of this name left
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto kind : {ReplacementFile::Kind::Unnamed, ReplacementFile::Kind::Named}) {
        const bool last = kind == ReplacementFile::Kind::Named;
        std::optional<ReplacementFile> temp = ReplacementFile::Create(path, kind);
        if (!temp) {
            const int code = errno;
            if (!last && !FolderRefuses(code)) continue;  // no unnamed files on this file system
            return Because("cannot create it", code);
        }
        if (::fchmod(temp->fd(), 0666 & ~mask) != 0) return Because("cannot set its mode", errno);
        std::size_t done = 0;
        if (!WriteAll(temp->fd(), bytes, write, done)) return WriteFailed(done, errno);
        if (::fsync(temp->fd()) != 0) return Because("sync failed", errno);
        if (temp->LinkAs(path)) {
            SyncFolderOf(path);
            return {};
        }
        const int code = errno;
        if (!last && code == ENOENT) continue;  // /proc is not there to link it in through
        return Because("cannot create it", code);
    }
    return Fail("cannot create it");
}

Result<void> ReplaceFileContents(const LockedFile& locked, Bytes oldBytes, Bytes newBytes,
                                 const WriteCall& write) {
    const IgnoredSignal fileSizeLimit(SIGXFSZ);
    const OpenFile& file = locked.file();
    if (!file.writable()) return Fail("cannot open it for writing: " + file.writeError());
    struct stat old {};
    if (::fstat(file.fd(), &old) != 0) return Because("cannot read its attributes", errno);
    // No link left: a new version was renamed over it since it was locked.
    if (old.st_nlink == 0 || !FileHolds(file.fd(), oldBytes)) {
        return Fail("it has changed since it was read");
    }

    // Renaming a new file over one of several hard links would leave the
    // others with the old bytes.
    if (old.st_nlink <= 1) {
        Beside beside = WriteBeside(file.path(), old, newBytes, write);
        if (!beside.inPlaceInstead) return std::move(beside.written);
    }
    return WriteInPlace(file.fd(), file.path(), oldBytes, newBytes, write);
}

Result<void> ReplaceFileContents(const fs::path& path, Bytes oldBytes, Bytes newBytes,
                                 const WriteCall& write) {
    // Through a symbolic link, the file it points at.
    std::error_code ec;
    const fs::path target = fs::canonical(path, ec);
    if (ec) return Fail("cannot find the file: " + ec.message());
    const Result<LockedFile> locked = LockedFile::LockPath(target);
    if (!locked) return Fail("cannot open it for writing: " + locked.reason());
    return ReplaceFileContents(*locked, oldBytes, newBytes, write);
}

}  // namespace kelp
