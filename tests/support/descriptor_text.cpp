// SPDX-License-Identifier: MIT
#include "support/descriptor_text.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/system/file_access.hpp"

namespace kelp::test {

void WriteText(int fd, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The count stays local, so a caller cannot learn how much was written.
    std::size_t done = 0;
    WriteAll(fd, std::span(bytes, text.size()), {}, done);
}

std::string ReadText(int fd) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A pipe reads as 0 only once every write end is closed, the reader's own copy included;
        // an error also returns the text so far.
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace kelp::test
