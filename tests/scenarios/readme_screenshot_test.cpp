// SPDX-License-Identifier: MIT
// The README shows docs/main-screen.png; it must still be what the program
// draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/png_read.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

// Runs the screenshot tool into a temporary directory, then compares the decoded picture with the
// committed one, so differences in PNG encoding alone do not matter.
TEST(ReadmeScreenshot, MatchesTheProgramsOwnRendering) {
    test::TempDir dir;
    const std::string fresh = (dir / "main-screen.png").string();
    // The quotes keep a path with blanks as one shell argument.
    const std::string command =
        std::string("\"") + KELP_SCREENSHOT_TOOL + "\" \"" + KELP_ICN_PATH + "\" \"" + fresh + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto now = test::ReadPng(fresh);
    const auto committed = test::ReadPng(std::string(KELP_SOURCE_DIR) + "/docs/main-screen.png");
    // Both checks end the test on failure, because the comparison below dereferences both
    // optionals.
    ASSERT_TRUE(now.has_value());
    ASSERT_TRUE(committed.has_value()) << "docs/main-screen.png is missing";
    EXPECT_TRUE(*now == *committed)
        << "docs/main-screen.png is out of date: run `cmake --build build --target screenshot`";
}

}  // namespace
}  // namespace kelp
