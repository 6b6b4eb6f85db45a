// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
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

// "-" as an input operand: standard input.
inline bool IsStandardInput(std::string_view name) {
    return name == "-";
}
// The name of an input for messages: "standard input" for "-".
std::string InputName(const std::string& name);
// An output that is standard output: "-", and /dev/stdout or /dev/fd/1,
// which name it too (the program writes its own standard output for them
// rather than replacing the file they lead to).
bool IsStandardOutput(const std::filesystem::path& path);

// "icntool: " + message on standard error; kFailed.
int Fail(Streams& io, std::string_view message);
// The message and a pointer to --help on standard error; kWrongUsage.
int WrongUsage(Streams& io, std::string_view message);
// "icntool: warning: " + message on standard error.
void Warn(Streams& io, std::string_view message);

}  // namespace kelp::icntool
