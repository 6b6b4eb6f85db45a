// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace kelp::test {

// The smallest size a window asks the window manager to keep it at (its
// WM_NORMAL_HINTS), as width and height; none when it asks for none.
struct MinimumSize {
    int width = 0;
    int height = 0;
    bool operator==(const MinimumSize&) const = default;
};
std::optional<MinimumSize> WindowMinimumSize(const std::string& display, unsigned long window);

}  // namespace kelp::test
