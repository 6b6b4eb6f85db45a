// SPDX-License-Identifier: MIT
#pragma once

// Named states of the main screen (640 x 350), read off the frame: which
// Buttons are down, which tool is selected, what a face shows, whether the
// information box is up, whether the grid is magnified. Each reads one
// pixel, at a place taken from the layout tables; on failure it says which
// pixel and what it held.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/drawing_state.hpp"
#include "platform/graphics/graphics.hpp"
#include "shell/main_screen_layout.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "support/tool_names.hpp"

namespace kelp::test {

// A Button's two-pixel frame is light on its upper and left edges while it
// is up and dark while it is down (Button::DrawFrame in src/ui/button.cpp).
inline constexpr int kRaised = 15;
inline constexpr int kSunken = 8;
// The face of a Button that waits for its second click, and of the grid
// dialog's Exit (Button::Press in src/ui/button.cpp).
inline constexpr int kArmedFace = 4;
// The face of the grid's frame while a window is magnified and while the
// whole icon is shown (src/editor/magnify.cpp).
inline constexpr int kMagnifiedFrame = 1;
inline constexpr int kWholeFrame = 7;

// The pixel at p shows colour; what names the state in the message.
inline ::testing::AssertionResult PixelShows(const Graphics& g, Point p, int colour,
                                             std::string_view what) {
    const int got = g.pixel(p.x, p.y);
    ::testing::AssertionResult result =
        got == colour ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    return result << what << ": pixel (" << p.x << ", " << p.y << ") is " << got << ", "
                  << (got == colour ? "as expected" : "not " + std::to_string(colour));
}

inline Point UpperLeft(MainButton button) {
    const ButtonSpec& spec = SpecOf(button);
    return {spec.x1, spec.y1};
}

// The Button is down (sunken) or up (raised): the upper-left corner of its
// frame.
inline ::testing::AssertionResult ButtonDown(const Graphics& g, MainButton button) {
    return PixelShows(g, UpperLeft(button), kSunken, "the button is down");
}
inline ::testing::AssertionResult ButtonUp(const Graphics& g, MainButton button) {
    return PixelShows(g, UpperLeft(button), kRaised, "the button is up");
}

// The tool's button is down, as the selected tool's is, or up.
inline ::testing::AssertionResult ToolSelected(const Graphics& g, ToolKind tool) {
    return ButtonDown(g, ButtonOfTool(tool)) << " (the " << tool << " tool)";
}
inline ::testing::AssertionResult ToolButtonUp(const Graphics& g, ToolKind tool) {
    return ButtonUp(g, ButtonOfTool(tool)) << " (the " << tool << " tool)";
}

// The centre of a tool's button, where a user clicks it.
inline Point ToolPoint(ToolKind tool) {
    const ButtonSpec& spec = SpecOf(ButtonOfTool(tool));
    return {(spec.x1 + spec.x2) / 2, (spec.y1 + spec.y2) / 2};
}

// The pixel of a Button's face that the probes read: inside the frame, clear
// of the label.
inline Point FacePoint(MainButton button) {
    const Point corner = UpperLeft(button);
    switch (button) {
        case MainButton::Exit:
        case MainButton::GridExit:
            return {corner.x + 2, corner.y + 4};
        case MainButton::GridSize:
            return {corner.x + 3, corner.y + 8};
        case MainButton::LeftColour:
        case MainButton::BothColour:
        case MainButton::RightColour:
            return {corner.x + 3, corner.y + 2};
        default:
            return {corner.x + 3, corner.y + 4};
    }
}
inline ::testing::AssertionResult FaceShows(const Graphics& g, MainButton button, int colour) {
    return PixelShows(g, FacePoint(button), colour, "the button's face");
}

// The Button waits for its second click (Exit, Clear): its face is red.
inline ::testing::AssertionResult Armed(const Graphics& g, MainButton button) {
    return PixelShows(g, FacePoint(button), kArmedFace, "the button is armed");
}

// The colour Button of a slot (L, LR or R Color) shows colour on its face.
inline ::testing::AssertionResult ColourShown(const Graphics& g, ColourSlot slot, int colour) {
    return PixelShows(g, FacePoint(ButtonOfColour(slot)), colour, "the colour button's face");
}

// The information box is up: the raised upper-left corner of its Button.
inline ::testing::AssertionResult InfoBoxUp(const Graphics& g) {
    return PixelShows(g, UpperLeft(MainButton::InfoBox), kRaised, "the information box is up");
}

// The grid's frame shows a magnified window (blue) or the whole icon
// (grey): pixels of its face left of the grid, which no cell covers.
inline constexpr Point kFrameLeftOfGrid{100, 150};
inline constexpr Point kFrameNearItsEdge{95, 150};
inline ::testing::AssertionResult Magnified(const Graphics& g) {
    return PixelShows(g, kFrameLeftOfGrid, kMagnifiedFrame, "the frame is blue");
}
inline ::testing::AssertionResult WholeIconShown(const Graphics& g) {
    return PixelShows(g, kFrameNearItsEdge, kWholeFrame, "the frame is grey");
}

// The FileType menu is up, its Exit entry pressed and red: the entry's
// upper-left corner at (90, 143) and a pixel of its face
// (src/icons/file_type_command.cpp).
inline constexpr Point kFileTypeExitCorner{90, 143};
inline ::testing::AssertionResult FileTypeMenuUp(const Graphics& g) {
    ::testing::AssertionResult sunken =
        PixelShows(g, kFileTypeExitCorner, kSunken, "the Exit entry is sunken");
    if (!sunken) return sunken;
    return PixelShows(g, {kFileTypeExitCorner.x + 10, kFileTypeExitCorner.y + 7}, kArmedFace,
                      "and red");
}

// The icon choice table is up: the face of its bar at the screen's bottom
// (src/icons/icon_choice_table.cpp). The bar's buttons, First Page,
// Append, Exit and Next Page, where a user clicks them: inside each button's
// rectangle (src/icons/icon_choice_table_layout.hpp) from the bar's corner at
// (140, 310).
inline constexpr Point kChoiceTableBar{145, 345};
inline constexpr Point kChoiceTableFirstPage{166, 329};
inline constexpr Point kChoiceTableAppend{268, 329};
inline constexpr Point kChoiceTableExit{366, 325};
inline constexpr Point kChoiceTableNextPage{466, 329};
inline ::testing::AssertionResult ChoiceTableUp(const Graphics& g) {
    return PixelShows(g, kChoiceTableBar, 6, "the table's bar");
}

// The second line of the FileName button: NameOnly of the current file,
// blue on grey.
inline ::testing::AssertionResult ShowsFileName(const Graphics& g, std::string_view name) {
    const ButtonSpec& spec = SpecOf(MainButton::FileName);
    return RegionMatches(g, spec.x1 + 4, spec.y1 + 14, TextPicture(name, 1, 7));
}
// The Icon button's number, right-aligned in three cells.
inline ::testing::AssertionResult ShowsIconNumber(const Graphics& g, int n) {
    const ButtonSpec& spec = SpecOf(MainButton::IconNumber);
    std::string text = std::to_string(n);
    text.insert(0, 3 - std::min<std::size_t>(3, text.size()), ' ');
    return RegionMatches(g, spec.x1 + 44, spec.y1 + 4, TextPicture(text, 1, 7));
}

}  // namespace kelp::test
