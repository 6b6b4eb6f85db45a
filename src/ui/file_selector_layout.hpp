// SPDX-License-Identifier: MIT
#pragma once

// The file selector's layout: its panel, the directory and patterns lines
// and the list box, whose bottoms follow the screen height, and where the
// lines show their values.

#include <array>
#include <cstddef>

#include "ui/screen_rect.hpp"

namespace kelp {

struct FileSelectorLayout {
    ScreenRect panel;
    ScreenRect directoryLine;
    ScreenRect patternsLine;
    ScreenRect listBox;
};

// The layout on a screen whose last row is maxY.
constexpr FileSelectorLayout LayOutFileSelector(int maxY) {
    return {{90, 24, 542, maxY - 46},
            {110, 32, 522, 47},
            {110, 51, 522, 66},
            {110, 72, 522, maxY - 54}};
}

// The selector's zones, numbered from 1 as PollZones reports them: each is
// its line or the list box, widened to the panel's sides.
enum class FileSelectorZone : int { DirectoryLine = 1, PatternsLine, List };

constexpr ScreenRect AcrossPanel(const FileSelectorLayout& layout, ScreenRect r) {
    return {layout.panel.x1, r.y1, layout.panel.x2, r.y2};
}

constexpr std::array<HotZone, 3> FileSelectorZones(const FileSelectorLayout& layout) {
    return {ClickZone(AcrossPanel(layout, layout.directoryLine)),
            ClickZone(AcrossPanel(layout, layout.patternsLine)),
            ClickZone(AcrossPanel(layout, layout.listBox))};
}

// Where the two lines show their values: after the 11 characters of their
// labels before the colour code.
inline constexpr int kSelectorValueX = 202;
inline constexpr int kSelectorDirectoryY = 36;
inline constexpr int kSelectorPatternsY = 55;
inline constexpr int kSelectorMaxTyped = 38;
// The directory line shows at most 39 characters from kSelectorValueX: a
// 40th would end on the line's bevel (the underscore reaches its cell's
// last column), and its erase in colour 7 would mark the bevel.
inline constexpr std::size_t kSelectorDirectoryRoom = 39;

}  // namespace kelp
