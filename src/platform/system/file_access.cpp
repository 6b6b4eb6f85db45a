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

std::optional<OpenFile> OpenFile::OpenExisting(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "no file name";
        return std::nullopt;
    }
    std::optional<OpenFile> file = OpenPath(ResolveFileName(name), error);
    if (!file || !file->writable()) return file;
    // A copy of the old bytes beside the file means an in-place save was
    // killed: unless its writer still holds the file, the copy goes back in.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(file->path_, ec);
    if (ec || !HasBackup(target) || ::flock(file->fd_, LOCK_EX | LOCK_NB) != 0) return file;
    std::string ignored;  // the file is read as it is; the next save tries again
    PutBackKilledSave(file->fd_, target, file->size_, ignored);
    ::flock(file->fd_, LOCK_UN);
    return file;
}

std::optional<OpenFile> OpenFile::OpenPath(const std::filesystem::path& path, std::string& error) {
    OpenFile file;
    file.path_ = path;
    // Opened without waiting: the open of a named pipe would wait for its
    // other end, and the type is known only once it is open.
    struct stat info {};
    std::string why;
    file.fd_ = OpenRegularFile(file.path_, O_RDWR | O_NOCTTY, info, why);
    if (file.fd_ < 0 && RefusedForWriting(errno)) {
        file.writeError_ = why;
        file.fd_ = OpenRegularFile(file.path_, O_RDONLY | O_NOCTTY, info, why);
    }
    if (file.fd_ < 0) {
        error = why;
        return std::nullopt;
    }
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    file.mode_ = static_cast<unsigned>(info.st_mode & 07777);
    return file;
}

bool OpenFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes,
                      std::string& error) const {
    if (ReadExactlyAt(fd_, offset, bytes)) return true;
    error = errno == 0 ? "the file ends first" : ErrorText(errno);
    return false;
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
