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

// The bytes of the input named: standard input for "-" (see
// ReadInputStream), otherwise the file (see ReadInputFile).
Result<std::vector<std::uint8_t>> ReadInput(const std::string& name, std::istream& in);

// All of a stream, read in pieces; "Read of standard input failed: ..." once
// it holds more than kLongestInput bytes, where reading stops.
Result<std::string> ReadInputStream(std::istream& in);

}  // namespace kelp::icntool
