// SPDX-License-Identifier: MIT
#include "shell/main_screen_layout.hpp"

namespace kelp {

// clang-format off
const std::array<ButtonSpec, kMainButtonCount + 1> kMainButtons{{
    {0, 0, 0, 0, "", 7, false, false, ""},
    {1, 24, 86, 307, "", 6, false, false, ""},                          //  1 left panel
    {546, 24, 639, 307, "", 6, false, false, ""},                       //  2 right panel
    {554, 31, 632, 53, "//C1//JH//JVGrid Lock", 7, true, false, ""},    //  3 Grid Lock
    {554, 61, 590, 89, "", 7, true, false, "10 7 Kelp.ICN 1 0 0  0 0"}, //  4 pixel tool
    {596, 61, 632, 89, "", 7, false, false, "10 7 Kelp.ICN 2 0 0  0 0"},    //  5 line
    {554, 94, 590, 122, "", 7, false, false, "10 7 Kelp.ICN 3 0 0  0 0"},   //  6 rectangle
    {596, 94, 632, 122, "", 7, false, false, "10 7 Kelp.ICN 4 0 0  0 0"},   //  7 filled rectangle
    {554, 127, 590, 155, "", 7, false, false, "14 04 Kelp.ICN 05 0 0  0 0"},  //  8 ellipse
    {596, 127, 632, 155, "", 7, false, false, "14 04 Kelp.ICN 06 0 0  0 0"},  //  9 filled ellipse
    {596, 226, 632, 254, "", 7, false, false, "10 06 Kelp.ICN 14 0 0  0 0"},  // 10 flood fill
    {554, 193, 590, 221, "", 7, false, false, "05 07 Kelp.ICN 11 0 0  0 0"},  // 11 cut and paste
    {596, 193, 632, 221, "", 7, false, false, "04 04 Kelp.ICN 12 0 0  0 0"},  // 12 magnify
    {554, 160, 571, 188, "", 7, false, false, "03 03 Kelp.ICN 07 0 0  0 0"},  // 13 shift left
    {573, 160, 590, 188, "", 7, false, false, "03 03 Kelp.ICN 08 0 0  0 0"},  // 14 shift right
    {596, 160, 632, 173, "", 7, false, false, "05 03 Kelp.ICN 09 0 0  0 0"},  // 15 shift up
    {596, 175, 632, 188, "", 7, false, false, "05 03 Kelp.ICN 10 0 0  0 0"},  // 16 shift down
    {554, 226, 590, 254, "", 7, false, false, "12 08 Kelp.ICN 13 0 0  0 0"},  // 17 reserved
    {7, 203, 41, 231, "", 7, false, false,
     "10 02 Kelp.ICN 15 0 0  0 0 15 20 Kelp.ICN 16 0 0  0 0"},                  // 18 save
    {46, 203, 80, 231, "", 7, false, false,
     "10 02 Kelp.ICN 15 0 0  0 0 15 20 Kelp.ICN 17 0 0  0 0"},                  // 19 load
    {7, 102, 80, 118, "//C1//JH//JVGrid", 7, false, false, ""},              // 20 grid size
    {7, 123, 80, 148, "FileType//N1//C1TPImage", 7, false, false, ""},       // 21 file type
    {7, 153, 80, 178, "FileName//N1//C1Kelp", 7, false, false, ""},          // 22 file name
    {7, 183, 80, 198, "Icon://C1 15", 7, false, false, ""},                  // 23 icon number
    {554, 263, 632, 279, "//C1//JH//JVUndo", 7, false, false, ""},           // 24 undo
    {554, 287, 632, 303, "//C1//JH//JVClear", 7, false, false, ""},          // 25 clear
    {7, 236, 80, 252, "//C1//JH//JVExit", 7, false, false, ""},              // 26 exit
    {190, 85, 450, 305, "", 7, false, true, ""},                             // 27 information box
    {92, 26, 540, 306, "", 7, false, false, ""},                             // 28 help box
    {178, 20, 331, 84, "", 7, false, true, ""},                              // 29 video-mode menu
    {309, 20, 462, 84, "", 7, false, false, ""},                             // 30 set up, never shown
    {7, 255, 80, 269, "//CF//JH//JVL Color", 7, false, false, ""},           // 31 leftColour
    {7, 272, 80, 286, "//CF//JH//JVLR Color", 8, false, false, ""},          // 32 bothColour
    {7, 289, 80, 303, "//CF//JH//JVR Color", 0, false, false, ""},           // 33 rightColour
    {25, 31, 25, 31, "", 6, false, false, ""},                               // 34 preview box
    {0, 0, 0, 0, "", 0, false, false, ""},                                   // 35 colour swatch
    {7, 153, 120, 178, "FileName", 7, false, true, ""},                      // 36 file name field
    {86, 102, 189, 174, "", 7, false, true, ""},                             // 37 grid options panel
    {90, 105, 185, 119, "Width:  //C1 32", 7, false, false, ""},             // 38 width
    {90, 122, 185, 136, "Height: //C1 20", 7, false, false, ""},             // 39 height
    {90, 139, 185, 153, "//JH//JV//C1Border", 7, false, false, ""},          // 40 border
    {90, 156, 185, 170, "//JH//JV//C1Exit", 4, false, false, ""},            // 41 grid options exit
}};
// clang-format on

// A tool's number is the command number of its button, and its Button has
// that number too.
static_assert(
    [] {
        // This runs at compile time, so a row whose three numbers differ stops the build. In the
        // line tool's row, for example, the command, the tool and the Button must all be 5. A new
        // tool therefore needs the same value in all three enums.
        for (const ToolRow& row : kToolRows) {
            const int n = static_cast<int>(row.command);
            if (static_cast<int>(row.tool) != n || static_cast<int>(row.button) != n) return false;
        }
        return true;
    }(),
    "tool rows number tool, command and Button alike");

Command CommandOfZone(int zone) {
    // The range is checked before the cast because Command is stored in eight bits: unchecked,
    // zone 260 would wrap to 4 and start the pixel tool. Zones 1 to 30 convert directly, so zone
    // 18 gives Save. The order of kMainZones and that of the enumerators must therefore change
    // together.
    if (zone < 1 || zone > kCommandCount) return Command::None;
    return static_cast<Command>(zone);
}

// Searches kToolRows rather than casting the number, so that commands without a tool are told
// apart: ToolLine gives Line, while Save matches no row and gives nullopt. A caller has to test
// the result before using it.
std::optional<ToolKind> ToolOfCommand(Command command) {
    for (const ToolRow& row : kToolRows) {
        if (row.command == command) return row.tool;
    }
    return std::nullopt;
}

// The reverse search of the same rows, from the tool to its Button: Magnify, for example, gives
// ToolMagnify, Button 12.
MainButton ButtonOfTool(ToolKind tool) {
    for (const ToolRow& row : kToolRows) {
        if (row.tool == tool) return row.button;
    }
    // Reached only by a tool that has no row in kToolRows. The function returns a plain MainButton
    // and cannot report a miss, so a tool added without a row would be shown as the pixel tool.
    return MainButton::ToolPixel;
}

MainButton ButtonOfColour(ColourSlot slot) {
    switch (slot) {
        case ColourSlot::Left:
            return MainButton::LeftColour;
        case ColourSlot::Right:
            return MainButton::RightColour;
        // Both leaves the switch for the return below, which also gives every path a value. With
        // no default label, a compiler can warn when a new ColourSlot is not handled here.
        case ColourSlot::Both:
            break;
    }
    return MainButton::BothColour;
}

// The number of the Button is the index itself, so Swatch reads entry 35; the blank entry 0 keeps
// the two equal. The index is not checked, so button must be one of the enumerators, 1 to 41. The
// reference stays valid for the whole run because the table is static.
const ButtonSpec& SpecOf(MainButton button) {
    return kMainButtons[static_cast<std::size_t>(button)];
}

// The adjacent literals join into one string with nothing between them, so each break or space has
// to be written inside the pieces. The header's extern declaration gives this const external
// linkage; without it the name would be local to this file.
const std::string_view kInfoFirstText =
    "//CE//JHKELP v1.1//JN//N2//C1"
    "A mouse-driven editor for//N1"
    "small 16-colour icons.//N2//C8"
    "The grid shows the icon large,//N1"
    "the box at the upper left at//N1"
    "true size. Icons are kept in//N1"
    ".ICN files, colours in .RGB.";

// Drawn over the lower part of the box: with maxY 349 the box runs from 85 to 305 and this text
// from 205 to 305, which leaves the first text 120 lines above it.
const std::string_view kInfoSecondText =
    "//C1To leave KELP, click Exit,//N1"
    "then click it once more.//N2//C8"
    "Help pages explain every//N1"
    "button; README.md tells how//N1"
    "KELP is set up and built.";

}  // namespace kelp
