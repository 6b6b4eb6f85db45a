// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/system/result.hpp"

namespace kelp::test {

// The reason a Result failed, or "" when it succeeded: what a test compares
// against the message it expects.
template <class T>
std::string ReasonOf(const Result<T>& result) {
    return result.ok() ? std::string() : result.reason();
}

}  // namespace kelp::test
