// SPDX-License-Identifier: MIT
#pragma once

// Places on the palette screen, what it shows there, and the script steps
// that work it, for the tests that click their way through it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp::test::palette {

// The menu word "Palette" on the main screen.
inline constexpr Point kMenuEntry{345, 8};
inline constexpr Point kLoadButton{163, 177};
inline constexpr Point kExitButton{315, 177};
inline constexpr Point kSaveButton{466, 177};
inline constexpr Point kColourBox{200, 203};
inline constexpr Point kFileBox{420, 203};

// The sliders: red, green, blue. Their tracks run from x 175 to 523; the
// knob is a 3-pixel blue line across the middle row.
enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };
inline constexpr std::array<int, 3> kSliderMiddle{58, 98, 138};
inline Point OnSlider(Channel k, int x) {
    return {x, kSliderMiddle[std::size_t(k)]};
}
// The centre of colour c's swatch: two rows of eight from (109, 217), 52
// pixels apart across and 41 down.
inline Point Swatch(int c) {
    return {133 + 52 * (c % 8), 234 + 41 * (c / 8)};
}

// The knob's middle x on slider k, or -1 unless exactly one knob is there.
inline int KnobOf(const Graphics& g, Channel k) {
    const int y = kSliderMiddle[std::size_t(k)];
    int first = -1, count = 0;
    for (int x = 177; x <= 521; ++x) {
        if (g.pixel(x, y) != 1) continue;
        if (first < 0) first = x;
        if (x != first + count) return -1;  // a second blue run
        ++count;
    }
    return count == 3 ? first + 1 : -1;
}

// The whole number the value box under slider k shows (" 0.00" to
// "63.00", blue on grey), or -1 when it shows none of them.
inline int ValueShown(const Graphics& g, Channel k) {
    const int y = kSliderMiddle[std::size_t(k)] + 16;
    const std::string shown = RegionPicture(g, 330, y, 330 + 39, y + 7);
    for (int v = 0; v <= 63; ++v) {
        std::string text = v < 10 ? " " : "";
        text += std::to_string(v) + ".00";
        if (shown == TextPicture(text, 1, 7)) return v;
    }
    return -1;
}

// The colour box shows the name after its label, dark grey on grey, and
// nothing after it.
inline ::testing::AssertionResult ShowsColourName(const Graphics& g, std::string name) {
    name.resize(18, ' ');
    return RegionMatches(g, 167, 200, TextPicture(name, 8, 7));
}
inline ::testing::AssertionResult ShowsFileName(const Graphics& g, std::string name) {
    name.resize(15, ' ');
    return RegionMatches(g, 401, 200, TextPicture(name, 8, 7));
}

// The displayed colour of colour number c for 64-level intensities.
inline Rgb Levels(int red, int green, int blue) {
    return {red * 255 / 63, green * 255 / 63, blue * 255 / 63};
}
inline ::testing::AssertionResult Displays(const Graphics& g, int c, Rgb expected) {
    const Rgb shown = g.displayColour(c);
    if (shown.red == expected.red && shown.green == expected.green && shown.blue == expected.blue) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << c << " shows " << shown.red << ", " << shown.green << ", " << shown.blue
           << " instead of " << expected.red << ", " << expected.green << ", " << expected.blue;
}

// Opens the screen from the main screen's menu.
inline void Open(Script& s) {
    Click(s, kMenuEntry).idle(2);
}
// A button that asks for its confirming second click, clicked twice.
inline void Confirm(Script& s, Point button) {
    Click(s, button).idle(2);
    Click(s, button).idle(2);
}
inline void Leave(Script& s) {
    Confirm(s, kExitButton);
}
inline void Slide(Script& s, Channel k, int x) {
    Click(s, OnSlider(k, x)).idle(2);
}
// Types into the colour box or the file box, then Enter.
inline void Type(Script& s, Point box, std::string_view text) {
    Click(s, box).idle(2);
    s.text(text).key(13).idle(2);
}

}  // namespace kelp::test::palette
