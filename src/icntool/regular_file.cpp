// SPDX-License-Identifier: MIT
#include "icntool/regular_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/file_access.hpp"

namespace kelp::icntool {

namespace {

// What a file that is not a regular one is, as the refusal names it.
std::string NotRegular(mode_t mode) {
    // A directory is answered with the system's own text for EISDIR and so skips the "not a
    // regular file" wording below.
    if (S_ISDIR(mode)) return ErrorText(EISDIR);
    const char* kind = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return std::string("not a regular file (") + kind + ")";
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& st,
                    std::string& why) {
    // O_NONBLOCK keeps the open of a named pipe without a writer from waiting. The type is then
    // checked on the descriptor, not on the path, so a rename in between cannot change which file
    // is judged.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = ErrorText(errno);
        return -1;
    }
    // The reason is built before this runs, so errno is read before close can change it.
    const auto refuse = [fd, &why](std::string reason) {
        why = std::move(reason);
        ::close(fd);
        return -1;
    };
    if (::fstat(fd, &st) != 0) return refuse(ErrorText(errno));
    if (!S_ISREG(st.st_mode)) return refuse(NotRegular(st.st_mode));
    // The flags are read first and written back with only O_NONBLOCK cleared, so a status flag
    // such as O_APPEND survives.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        return refuse(ErrorText(errno));
    }
    return fd;
}

}  // namespace kelp::icntool
