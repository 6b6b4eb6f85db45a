// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelp {

// Ends the program from wherever it is: the entry point catches it, shuts
// the mouse and the display down, writes the message to the text screen and
// returns the exit code. Nothing else leaves the program early.
class ProgramExit : public std::runtime_error {
public:
    ProgramExit(int exitCode, std::string message)
        : std::runtime_error(message), exitCode_(exitCode), message_(std::move(message)) {}
    int exitCode() const { return exitCode_; }
    const std::string& message() const { return message_; }

private:
    int exitCode_;
    std::string message_;
};

// The exit code of every failure: a script or a launcher must never take a
// failed start for a normal end.
inline constexpr int kFailureExitCode = 1;

// The program's fatal error: "ERROR: " + text on the text screen after the
// display is closed, and the failure exit code.
[[noreturn]] inline void FatalError(std::string_view text) {
    throw ProgramExit(kFailureExitCode, "ERROR: " + std::string(text));
}

}  // namespace kelp
