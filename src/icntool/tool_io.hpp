// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "platform/system/result.hpp"

namespace kelp::icntool {

// The reason of a failed Result, beside the Fail that reports one.
using kelp::Fail;

// Exit codes: the operation done, the operation failed (nothing written),
// the command line is wrong.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kWrongUsage = 2;

// Where a command reads and writes: standard input, output (its results)
// and error (its messages).
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// "icntool: " + message on standard error; kFailed.
int Fail(Streams& io, std::string_view message);
// The message and a pointer to --help on standard error; kWrongUsage.
int WrongUsage(Streams& io, std::string_view message);
// "icntool: warning: " + message on standard error.
void Warn(Streams& io, std::string_view message);

}  // namespace kelp::icntool
