// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kelp::icntool {

// The longest picture file read (a PNG or a text picture of the largest
// icon is far shorter).
inline constexpr std::uint64_t kLongestInput = 64ull << 20;

// The bytes of a file named as given; nullopt with error set ("Read of NAME
// failed: ...") when it cannot be read, is not a regular file (a named pipe
// is refused without waiting for a writer) or is longer than kLongestInput.
std::optional<std::vector<std::uint8_t>> ReadInputFile(const std::string& path, std::string& error);

// All of a stream, read in pieces; nullopt with error set ("Read of
// standard input failed: ...") once it holds more than kLongestInput bytes,
// where reading stops.
std::optional<std::string> ReadInputStream(std::istream& in, std::string& error);

}  // namespace kelp::icntool
