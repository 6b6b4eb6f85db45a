#include "platform/system/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/file_names.hpp"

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
    OpenFile file;
    file.path_ = ResolveFileName(name);
    file.fd_ = ::open(file.path_.c_str(), O_RDWR | O_CLOEXEC);
    if (file.fd_ < 0 && RefusedForWriting(errno)) {
        file.writeError_ = ErrorText(errno);
        file.fd_ = ::open(file.path_.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (file.fd_ < 0) {
        error = ErrorText(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.fd_, &info) != 0) {
        error = ErrorText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    file.mode_ = static_cast<unsigned>(info.st_mode & 07777);
    return file;
}

bool OpenFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes,
                      std::string& error) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            error = ErrorText(errno);
            return false;
        }
        if (got == 0) {
            error = "the file ends first";
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace kelp
