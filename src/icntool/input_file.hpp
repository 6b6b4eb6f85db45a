// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/system/result.hpp"

namespace kelp::icntool {

// The longest picture file read (a PNG or a text picture of the largest
// icon is far shorter).
inline constexpr std::uint64_t kLongestInput = 64ull << 20;

// The bytes of a file named as given; "Read of NAME failed: ..." when it
// cannot be read, is not a regular file (a named pipe is refused without
// waiting for a writer) or is longer than kLongestInput.
Result<std::vector<std::uint8_t>> ReadInputFile(const std::string& path);

// All of a stream, read in pieces; "Read of standard input failed: ..." once
// it holds more than kLongestInput bytes, where reading stops.
Result<std::string> ReadInputStream(std::istream& in);

}  // namespace kelp::icntool
