// SPDX-License-Identifier: MIT
#include "platform/system/file_lock.hpp"

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/system/file_names.hpp"
#include "platform/system/leftovers.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// How long another program's lock is waited for.
constexpr auto kWait = std::chrono::seconds(3);
// How often a file that keeps being renamed over is opened again.
constexpr int kReopens = 100;

// Takes the lock on fd, waiting for another holder until deadline; false
// with errno set when it fails (EWOULDBLOCK: still held at the deadline).
bool LockBy(int fd, Clock::time_point deadline) {
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        const auto now = Clock::now();
        if (now >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

}  // namespace

Result<LockedFile> LockedFile::Lock(std::string_view name) {
    if (name.empty()) return Fail("no file name");
    return LockPath(ResolveFileName(name));
}

Result<LockedFile> LockedFile::LockPath(const fs::path& path) {
    const Clock::time_point deadline = Clock::now() + kWait;
    for (int open = 0; open < kReopens; ++open) {
        Result<OpenFile> file = OpenFile::OpenPath(path);
        if (!file) return file.failure();
        if (!LockBy(file->fd_, deadline)) {
            // Some file systems lock only files open for writing; a file
            // that cannot be written is then read without the lock.
            if (errno == EBADF && !file->writable()) return LockedFile(std::move(*file));
            return Fail(errno == EWOULDBLOCK ? "another program is writing it"
                                             : "cannot lock it: " + ErrorText(errno));
        }
        // The name may name a newer file by now, renamed over this one.
        std::error_code ec;
        fs::path target = fs::canonical(path, ec);
        struct stat named {
        }, held{};
        if (ec || ::stat(target.c_str(), &named) != 0) continue;  // gone: the open says why
        if (::fstat(file->fd_, &held) != 0) return Fail(ErrorText(errno));
        if (named.st_dev != held.st_dev || named.st_ino != held.st_ino) continue;
        file->path_ = std::move(target);
        file->size_ = static_cast<std::uint64_t>(held.st_size);
        file->mode_ = static_cast<unsigned>(held.st_mode & 07777);

        // What a killed save of this file left: nobody else can be writing it now.
        RemoveStaleTemporary(file->path_, file->fd_);
        if (file->writable()) {
            const Result<void> putBack = PutBackKilledSave(file->fd_, file->path_, file->size_);
            if (!putBack) return putBack.failure();
        }
        return LockedFile(std::move(*file));
    }
    return Fail("it keeps being replaced");
}

}  // namespace kelp
