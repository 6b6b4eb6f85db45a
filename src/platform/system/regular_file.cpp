// SPDX-License-Identifier: MIT
#include "platform/system/regular_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/file_access.hpp"

namespace kelp {

// Opens first and checks the type on the descriptor, so the file tested is the one returned even
// if the name changes meanwhile. Refusals after the open share one lambda that closes it, with
// NotRegular wording the reason for a wrong type.
std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return ErrorText(EISDIR);
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

Result<int> OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& st) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Building the message may change errno, so the open's error is saved and put back for the
        // caller.
        const int code = errno;
        Failure why = Fail(ErrorText(code));
        errno = code;
        return why;
    }
    const auto refuse = [fd](std::string reason) -> Result<int> {
        ::close(fd);
        errno = 0;  // it opened: no open error to act on
        return Fail(std::move(reason));
    };
    // The reason is built from errno before refuse closes the descriptor and sets errno to 0.
    if (::fstat(fd, &st) != 0) return refuse(ErrorText(errno));
    if (!S_ISREG(st.st_mode)) return refuse(NotRegular(st.st_mode));
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        return refuse(ErrorText(errno));
    }
    return fd;
}

}  // namespace kelp
