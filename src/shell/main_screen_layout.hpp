// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/drawing_state.hpp"
#include "platform/input/zones.hpp"
#include "ui/screen_rect.hpp"

namespace kelp {

// The main screen's fixed tables, for 640 x 350; the parts that follow the
// screen height are re-made from maxY when the screen is built.

// The main loop's commands, numbered as the zones that start them.
enum class Command : std::uint8_t {
    None,  // a press outside every zone
    DrawInGrid,
    PickColour,
    GridLock,
    ToolPixel,
    ToolLine,
    ToolRectangle,
    ToolFilledRectangle,
    ToolEllipse,
    ToolFilledEllipse,
    ToolFloodFill,
    ToolCutPaste,
    ToolMagnify,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Reserved,
    Save,
    Load,
    GridSize,
    FileType,
    FileName,
    IconNumber,
    Undo,
    Clear,
    Exit,
    Info,
    Help,
    VideoMode,
    Palette,
};
inline constexpr int kCommandCount = 30;

// The command of a zone index of the main zone list; None for 0 and for
// anything outside the list.
Command CommandOfZone(int zone);

// The main screen's Buttons, by their number.
enum class MainButton : std::uint8_t {
    LeftPanel = 1,
    RightPanel,
    GridLock,
    ToolPixel,
    ToolLine,
    ToolRectangle,
    ToolFilledRectangle,
    ToolEllipse,
    ToolFilledEllipse,
    ToolFloodFill,
    ToolCutPaste,
    ToolMagnify,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Reserved,
    Save,
    Load,
    GridSize,
    FileType,
    FileName,
    IconNumber,
    Undo,
    Clear,
    Exit,
    InfoBox,
    HelpBox,
    VideoModeMenu,
    SpareMenu,  // set up, never shown
    LeftColour,
    BothColour,
    RightColour,
    PreviewBox,
    Swatch,
    FileNameField,
    GridOptions,
    GridWidth,
    GridHeight,
    GridBorder,
    GridExit,
};
inline constexpr int kMainButtonCount = 41;

// The tool buttons: the command of each, the tool it selects, its Button.
struct ToolRow {
    Command command;
    ToolKind tool;
    MainButton button;
};
// clang-format off
inline constexpr std::array<ToolRow, 9> kToolRows{{
    {Command::ToolPixel,           ToolKind::Pixel,           MainButton::ToolPixel},
    {Command::ToolLine,            ToolKind::Line,            MainButton::ToolLine},
    {Command::ToolRectangle,       ToolKind::Rectangle,       MainButton::ToolRectangle},
    {Command::ToolFilledRectangle, ToolKind::FilledRectangle, MainButton::ToolFilledRectangle},
    {Command::ToolEllipse,         ToolKind::Ellipse,         MainButton::ToolEllipse},
    {Command::ToolFilledEllipse,   ToolKind::FilledEllipse,   MainButton::ToolFilledEllipse},
    {Command::ToolFloodFill,       ToolKind::FloodFill,       MainButton::ToolFloodFill},
    {Command::ToolCutPaste,        ToolKind::CutPaste,        MainButton::ToolCutPaste},
    {Command::ToolMagnify,         ToolKind::Magnify,         MainButton::ToolMagnify},
}};
// clang-format on

// The tool a command selects, if it is a tool button's.
std::optional<ToolKind> ToolOfCommand(Command command);
MainButton ButtonOfTool(ToolKind tool);

// The Buttons that show the three drawing colours.
MainButton ButtonOfColour(ColourSlot slot);
inline constexpr std::string_view kMenuBarText =
    "Info       Help       Video-Mode       Palette                       KELP v1.1";

// The 30 command zones; the zone number is the main loop's command number.
inline constexpr std::array<HotZone, 30> kMainZones{{
    DragZone({92, 26, 538, 306}),   // 1 editing grid (bottom follows maxY)
    ClickZone(1, 321, 635, 346),    // 2 colour bar (follows maxY)
    ClickZone(554, 31, 632, 53),    // 3 Grid Lock
    ClickZone(554, 61, 590, 89),    // 4 pixel tool
    ClickZone(596, 61, 632, 89),    // 5 line tool
    ClickZone(554, 94, 590, 122),   // 6 rectangle tool
    ClickZone(596, 94, 632, 122),   // 7 filled rectangle tool
    ClickZone(554, 127, 590, 155),  // 8 ellipse tool
    ClickZone(596, 127, 632, 155),  // 9 filled ellipse tool
    ClickZone(596, 226, 632, 254),  // 10 flood fill tool
    ClickZone(554, 193, 590, 221),  // 11 cut and paste tool
    ClickZone(596, 193, 632, 221),  // 12 magnify tool
    ClickZone(554, 160, 571, 188),  // 13 shift left
    ClickZone(573, 160, 590, 188),  // 14 shift right
    ClickZone(596, 160, 632, 173),  // 15 shift up
    ClickZone(596, 175, 632, 188),  // 16 shift down
    ClickZone(554, 226, 590, 254),  // 17 reserved
    ClickZone(7, 203, 40, 231),     // 18 Save
    ClickZone(46, 203, 80, 231),    // 19 Load
    ClickZone(7, 102, 80, 118),     // 20 Grid
    ClickZone(7, 123, 80, 148),     // 21 FileType
    ClickZone(7, 153, 80, 178),     // 22 FileName
    ClickZone(7, 183, 80, 198),     // 23 Icon
    ClickZone(554, 262, 632, 279),  // 24 Undo
    ClickZone(554, 287, 632, 303),  // 25 Clear
    ClickZone(7, 236, 80, 252),     // 26 Exit
    ClickZone(2, 0, 40, 15),        // 27 menu word "Info"
    ClickZone(87, 0, 130, 15),      // 28 menu word "Help"
    ClickZone(174, 0, 269, 15),     // 29 menu word "Video-Mode"
    ClickZone(313, 0, 378, 15),     // 30 menu word "Palette"
}};

// A main-screen Button as first made. Buttons 1, 2, 27 and the information
// text follow the screen height and are made from maxY instead.
struct ButtonSpec {
    std::int16_t x1, y1, x2, y2;
    std::string_view label;
    std::uint8_t faceColour;  // 7 is the Button default
    bool downAtStart;
    bool savesBackground;
    std::string_view icons;  // icon specification, empty for none
};

// Buttons 1 to 41, index 0 unused.
extern const std::array<ButtonSpec, kMainButtonCount + 1> kMainButtons;
const ButtonSpec& SpecOf(MainButton button);

// The information box: Button 27 from (190, maxY - 264) to (450, maxY - 44)
// with the first text as its label; the information text from
// (190, maxY - 144) to (450, maxY - 44), drawn onto Button 27's face.
extern const std::string_view kInfoFirstText;
extern const std::string_view kInfoSecondText;

}  // namespace kelp
