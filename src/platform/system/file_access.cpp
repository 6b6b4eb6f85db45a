// SPDX-License-Identifier: MIT
#include "platform/system/file_access.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/system/file_names.hpp"
#include "platform/system/leftovers.hpp"
#include "platform/system/regular_file.hpp"

namespace kelp {

namespace {

// Errors of an open for writing after which the file may still be read.
bool RefusedForWriting(int code) {
    return code == EACCES || code == EPERM || code == EROFS || code == ETXTBSY;
}

}  // namespace

std::string ErrorText(int code) {
    return std::strerror(code);
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      size_(other.size_),
      mode_(other.mode_),
      writeError_(std::move(other.writeError_)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        size_ = other.size_;
        mode_ = other.mode_;
        writeError_ = std::move(other.writeError_);
    }
    return *this;
}

OpenFile::~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
}

Result<OpenFile> OpenFile::OpenExisting(std::string_view name) {
    if (name.empty()) return Fail("no file name");
    Result<OpenFile> file = OpenPath(ResolveFileName(name));
    if (!file || !file->writable()) return file;
    // A copy of the old bytes beside the file means an in-place save was
    // killed: unless its writer still holds the file, the copy goes back in.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(file->path_, ec);
    if (ec || !HasBackup(target) || ::flock(file->fd_, LOCK_EX | LOCK_NB) != 0) return file;
    // A failure leaves the file to be read as it is; the next save tries again.
    (void)PutBackKilledSave(file->fd_, target, file->size_);
    ::flock(file->fd_, LOCK_UN);
    return file;
}

Result<OpenFile> OpenFile::OpenPath(const std::filesystem::path& path) {
    OpenFile file;
    file.path_ = path;
    // Opened without waiting: the open of a named pipe would wait for its
    // other end, and the type is known only once it is open.
    struct stat info {};
    Result<int> fd = OpenRegularFile(file.path_, O_RDWR | O_NOCTTY, info);
    if (!fd && RefusedForWriting(errno)) {
        file.writeError_ = fd.reason();
        fd = OpenRegularFile(file.path_, O_RDONLY | O_NOCTTY, info);
    }
    if (!fd) return fd.failure();
    file.fd_ = *fd;
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    file.mode_ = static_cast<unsigned>(info.st_mode & 07777);
    return file;
}

Result<void> OpenFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    if (ReadExactlyAt(fd_, offset, bytes)) return {};
    return Fail(errno == 0 ? "the file ends first" : ErrorText(errno));
}

Result<std::vector<std::uint8_t>> OpenFile::ReadToEnd(std::uint64_t limit) const {
    // Reads until a read finds the end; the reported length only sizes the
    // first buffer (one byte more, so that the end is seen without growing
    // it).
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(limit, size_ + 1)), 0);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            if (done == limit) break;
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, done * 2 + 4096)));
        }
        const ssize_t got =
            ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail(ErrorText(errno));
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

bool ReadExactlyAt(int fd, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = 0;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, const WriteCall& write,
              std::size_t& done) {
    done = 0;
    while (done < bytes.size()) {
        const std::span<const std::uint8_t> rest = bytes.subspan(done);
        const long wrote =
            write ? write(fd, rest) : static_cast<long>(::write(fd, rest.data(), rest.size()));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool FileHolds(int fd, std::span<const std::uint8_t> bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != bytes.size()) {
        return false;
    }
    std::vector<std::uint8_t> now(bytes.size());
    return ReadExactlyAt(fd, 0, now) && std::equal(now.begin(), now.end(), bytes.begin());
}

}  // namespace kelp
