// SPDX-License-Identifier: MIT
#include "support/x_display.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

#include "support/shell_command.hpp"

namespace kelp::test {

namespace {

// Starts a private Xvfb server, runs commands against it and turns its screen into RGB pixels. The
// constructor forks the server and waits for its display number; run() puts that number before a
// command as DISPLAY, and screenshot() decodes what xwd prints through run(). A failed start
// leaves a reason in whyNot_ and no process for the destructor to stop.
std::uint32_t Be32(const std::string& d, std::size_t at) {
    return (std::uint32_t(std::uint8_t(d[at])) << 24) |
           (std::uint32_t(std::uint8_t(d[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(d[at + 2])) << 8) | std::uint32_t(std::uint8_t(d[at + 3]));
}

}  // namespace

// Tries the PATH directories in order and returns the first match that access reports as
// executable, or nullopt when none is.
std::optional<std::filesystem::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Xvfb picks a free display itself and writes its number to a pipe
// (-displayfd), so tests running at the same time never share a server.
XDisplay::XDisplay() {
    const auto xvfb = FindProgram("Xvfb");
    if (!xvfb) {
        whyNot_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        whyNot_ = "no pipe for Xvfb";
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Only the child's streams are redirected, so the server's messages stay out of the test
        // output.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The write end stays open across execl under the same number, so Xvfb can be told it as
        // text.
        const std::string fd = std::to_string(fds[1]);
        ::execl(xvfb->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        whyNot_ = "Xvfb could not be started";
        return;
    }
    // The number ends with a new line once the server is ready; an early end
    // of the pipe means it gave up. Up to 10 s on a busy machine.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        // Waiting at most 100 ms at a time brings the loop back to its deadline check even when
        // Xvfb writes nothing.
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buf[16];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        whyNot_ = "Xvfb did not start";
        return;
    }
    // The text "99" and a new line becomes the display name ":99".
    number.erase(number.find('\n'));
    name_ = ":" + number;
    // Set last, after each way to fail has returned, so a positive pid_ means a server that has
    // reported its display.
    pid_ = pid;
}

XDisplay::~XDisplay() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

// The shell takes the assignment as part of the command, as in "DISPLAY=:99 xwd -root -silent". A
// nonzero status discards the output.
std::optional<std::string> XDisplay::run(const std::string& command) const {
    CommandOutput run = RunCommand("DISPLAY=" + name_ + " " + command);
    if (run.status != 0) return std::nullopt;
    return std::move(run.out);
}

std::optional<XDisplay::Image> XDisplay::screenshot() const {
    const auto data = run("xwd -root -silent");
    // The fixed part of the header is 25 fields of 4 bytes, so 100 bytes cover the reads below,
    // the last of which ends at byte 79.
    if (!data || data->size() < 100) return std::nullopt;
    const std::string& d = *data;
    // XWD header: big-endian 32-bit fields.
    const std::uint32_t headerSize = Be32(d, 0);
    const std::uint32_t format = Be32(d, 8);
    const int width = int(Be32(d, 16));
    const int height = int(Be32(d, 20));
    const std::uint32_t byteOrder = Be32(d, 28);
    const std::uint32_t bitsPerPixel = Be32(d, 44);
    const std::uint32_t bytesPerLine = Be32(d, 48);
    const std::uint32_t colourMaps = Be32(d, 76);
    // Format 2 is ZPixmap, where each pixel's bytes lie together.
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) return std::nullopt;
    // The pixels follow the header and the colour map, whose entries take 12 bytes each.
    const std::size_t start = headerSize + std::size_t(colourMaps) * 12;
    if (d.size() < start + std::size_t(bytesPerLine) * height) return std::nullopt;
    Image img;
    img.width = width;
    img.height = height;
    img.rgb.resize(std::size_t(width) * height);
    const int bytes = int(bitsPerPixel / 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width times bytes when they are
            // padded.
            const std::size_t at = start + std::size_t(y) * bytesPerLine + std::size_t(x) * bytes;
            std::uint32_t v = 0;
            for (int b = 0; b < bytes; ++b) {
                const std::uint32_t byte = std::uint8_t(d[at + b]);
                // Byte order 0 puts the lowest byte first: 33 22 11 00 gives 0x00112233. Otherwise
                // the first byte is the highest.
                v |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
            }
            img.rgb[std::size_t(y) * width + x] = v & 0xFFFFFF;
        }
    }
    return img;
}

}  // namespace kelp::test
