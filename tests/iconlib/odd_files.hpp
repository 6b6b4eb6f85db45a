// SPDX-License-Identifier: MIT
#pragma once

// Files that are not what they seem: one that another program keeps
// rewriting, and one that reports more bytes than it holds.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kelp::test {

// Another program that keeps rewriting a file the ordinary way while a test
// reads it: cut to length 0, then written again a few bytes at a time, over
// and over, in a process of its own until the object goes.
class FileRewriter {
public:
    // chunk: the bytes of one write, the file is short between them; pause:
    // how long the file stays whole before it is cut again.
    FileRewriter(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                 std::size_t chunk = 7, useconds_t pause = 0) {
        const std::string name = path.string();
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("cannot fork");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) {
                const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                if (fd < 0) ::_exit(1);
                for (std::size_t at = 0; at < bytes.size(); at += chunk) {
                    const std::size_t n = std::min(chunk, bytes.size() - at);
                    if (::write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n)) ::_exit(1);
                }
                ::close(fd);
                if (pause > 0) ::usleep(pause);
            }
        }
    }
    ~FileRewriter() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    FileRewriter(const FileRewriter&) = delete;
    FileRewriter& operator=(const FileRewriter&) = delete;

private:
    pid_t pid_ = -1;
};

// A file of /sys that reports a length of 4,096 and holds fewer bytes (a
// file system of the test's own is not to be had), or none when there is
// no such file here; held gets what it holds.
inline std::filesystem::path FileHoldingLessThanItReports(std::vector<std::uint8_t>& held) {
    for (const char* candidate :
         {"/sys/devices/system/cpu/online", "/sys/kernel/mm/transparent_hugepage/enabled",
          "/sys/power/state", "/sys/kernel/profiling"}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        std::ifstream in(candidate, std::ios::binary);
        if (!in) continue;
        held.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        struct stat info {};
        if (::stat(candidate, &info) == 0 && static_cast<std::size_t>(info.st_size) > held.size()) {
            return candidate;
        }
    }
    return {};
}

}  // namespace kelp::test
