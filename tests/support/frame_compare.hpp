// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/main_screen_points.hpp"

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

// How many pixels of two frame copies differ outside the rectangle r (its
// edges inside it); -1 for frames of different sizes.
inline int DifferencesOutside(const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b, Rect r) {
    if (a.size() != b.size()) return -1;
    int differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
        const bool inside = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
        if (!inside && a[i] != b[i]) ++differences;
    }
    return differences;
}

// Two sessions' looks (a frame copy each) are the same, look by look; a
// failure names the look as label and its number, counted from 1. When the
// sessions took different numbers of looks that is a fatal failure, and the
// answer is false.
inline bool ExpectSameFrames(const std::vector<std::vector<std::uint8_t>>& expected,
                             const std::vector<std::vector<std::uint8_t>>& got,
                             std::string_view label) {
    [&] { ASSERT_EQ(expected.size(), got.size()) << "looks taken"; }();
    if (expected.size() != got.size()) return false;
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(SameFrame(expected[k], got[k])) << label << " " << k + 1;
    return true;
}

}  // namespace kelp::test
