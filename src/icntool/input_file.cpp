// SPDX-License-Identifier: MIT
#include "icntool/input_file.hpp"

#include <fcntl.h>

#include <array>
#include <cerrno>

#include "icntool/tool_io.hpp"
#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/regular_file.hpp"

namespace kelp::icntool {

namespace {

// Reads a whole input into memory, from a regular file or from standard input, under one size
// limit. A file's size is known once it is open, so one too long is refused before any of it is
// read; a stream is read in pieces until it ends or passes the limit. Both give this text as the
// reason.
constexpr const char* kTooLong = "longer than a picture of an icon can be";

}  // namespace

Result<std::vector<std::uint8_t>> ReadInputFile(const std::string& path) {
    const auto failed = [&](const std::string& why) {
        return Fail("Read of " + path + " failed: " + why);
    };
    struct stat st {};
    const Result<int> opened = OpenRegularFile(path, O_RDONLY, st);
    if (!opened) return failed(opened.reason());
    const Descriptor fd(*opened);
    // Checked before the buffer is allocated, so that a huge file costs no memory; exactly
    // kLongestInput bytes are still accepted.
    if (static_cast<std::uint64_t>(st.st_size) > kLongestInput) return failed(kTooLong);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    if (!ReadExactlyAt(fd.get(), 0, bytes)) {
        // An errno of 0 is taken to mean that the file ended before the size found at opening.
        return failed(errno != 0 ? ErrorText(errno) : "the file ends first");
    }
    return bytes;
}

Result<std::vector<std::uint8_t>> ReadInput(const std::string& name, std::istream& in) {
    if (!IsStandardInput(name)) return ReadInputFile(name);
    const Result<std::string> text = ReadInputStream(in);
    if (!text) return text.failure();
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

Result<std::string> ReadInputStream(std::istream& in) {
    std::string text;
    std::array<char, 1 << 16> piece;
    while (in) {
        // Never more than one byte beyond the limit is kept.
        const std::uint64_t room = kLongestInput + 1 - text.size();
        // At the limit room is 1: a byte that arrives proves the input too long, and an end there
        // means it fits.
        in.read(piece.data(),
                static_cast<std::streamsize>(std::min<std::uint64_t>(piece.size(), room)));
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLongestInput) {
            return Fail(std::string("Read of standard input failed: ") + kTooLong);
        }
    }
    // The last short read sets the fail bit as well as the end bit, so only the bad bit tells of
    // an error.
    if (in.bad()) return Fail("Read of standard input failed");
    return text;
}

}  // namespace kelp::icntool
