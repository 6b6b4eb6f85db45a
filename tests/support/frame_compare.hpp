// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelp::test {

// Two copies of the frame (FrameCopy, 640 pixels a row) are the same; on
// failure, how many pixels differ and where the first one is, with its
// colour in each.
inline ::testing::AssertionResult SameFrame(const std::vector<std::uint8_t>& expected,
                                            const std::vector<std::uint8_t>& got) {
    if (expected.size() != got.size()) {
        return ::testing::AssertionFailure()
               << "frames of " << expected.size() << " and " << got.size() << " pixels";
    }
    std::size_t first = expected.size();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == got[i]) continue;
        if (differ++ == 0) first = i;
    }
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " pixels differ, the first at (" << first % 640 << ", " << first / 640
           << "): " << int(expected[first]) << " expected, " << int(got[first]) << " shown";
}

}  // namespace kelp::test
