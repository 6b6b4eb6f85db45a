// SPDX-License-Identifier: MIT
#pragma once

// Another program that keeps rewriting a file the ordinary way while a test
// reads it: cut to length 0, then written again a few bytes at a time, over
// and over, in a process of its own until the object goes.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kelp::test {

class FileRewriter {
public:
    // chunk: the bytes of one write; the file is short between them.
    FileRewriter(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                 std::size_t chunk = 7) {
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

}  // namespace kelp::test
