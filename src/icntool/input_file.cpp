#include "icntool/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/file_access.hpp"

namespace kelp::icntool {

std::optional<std::vector<std::uint8_t>> ReadInputFile(const std::string& path,
                                                       std::string& error) {
    const auto failed = [&](const std::string& why) {
        error = "Read of " + path + " failed: " + why;
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(ErrorText(errno));
    std::vector<std::uint8_t> bytes;
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = ErrorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<std::uint64_t>(st.st_size) > kLongestInput) {
        why = "longer than a picture of an icon can be";
    } else {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size() && why.empty()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) why = ErrorText(errno);
            if (got == 0) why = "the file ends first";
            if (got > 0) done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    if (!why.empty()) return failed(why);
    return bytes;
}

}  // namespace kelp::icntool
