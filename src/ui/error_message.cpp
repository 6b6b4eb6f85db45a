// SPDX-License-Identifier: MIT
#include "ui/error_message.hpp"

namespace kelp {

namespace {

// The message box is one character wider than its message, codes included.
constexpr std::size_t kLongestMessage = 78;

}  // namespace

std::string ErrorMessage(std::string_view text) {
    std::string message = "//C4Error: " + std::string(text);
    if (message.size() > kLongestMessage) message = message.substr(0, kLongestMessage - 3) + "...";
    return message;
}

}  // namespace kelp
