// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace kelp {

inline constexpr int kHelpPages = 4;
inline constexpr int kHelpLinesPerPage = 6;

// The help pages' texts in the formatted-text language, six lines a page.
// Each line is drawn on its own from the help box's upper-left corner, so
// its "//N" codes place it; the "//T" tabs leave room at the left for the
// stamped buttons. An empty line draws nothing. Line 2 of page 1 is the
// current file type's help line (kFileTypeHelp), not this table's. The
// backquotes are drawn as they stand.
//
// Below, each source line is one line of text on the screen.
// clang-format off
inline constexpr std::array<std::array<std::string_view, kHelpLinesPerPage>, kHelpPages> kHelpTexts{{
    {{  // Page 1: the file buttons
        "//L1.//JH//C1File Functions://JN"
        "//N3//T1   Allows selection of available file formats.",

        "",  // the file type's own help line

        "//C1//N6//T1   Allows user input of the data file that"
        "//N1//T1   subsequent commands will act upon."
        "//N1//T1   Pressing return will supply a table of "
        "//N1//T1   available files."
        "//N2//T1   The file icon the save and load commands",

        "//C1//NC//T1   will operate upon.  Pressing return will"
        "//N1//T1   supply a table of available icons.",

        "//C1//NF//T1   Save icon to current file and icon number. "
        "//N1//T1   If the icon is not appended to the file,"
        "//N1//T1   the dimensions of the old and new icons must"
        "//N1//T1   match."
        "//N2//T1   Load icon from current file and icon number.",

        "//C1//NL//T1   If the icon dimensions are larger than the"
        "//N1//T1   current grid`s, auto resize will occur;"
        "//N1//T1   otherwise the user will be asked.",
    }},
    {{  // Page 2: the grid buttons
        "//L2.//JH//C1Grid Functions://C8//JN"
        "//N3//T2Grid Option SubMenu://C1"
        "//N2//T2Allow user input of Grid Width."
        "//N1//PV8//T2Allow user input of Grid Height."
        "//N1//PV7//T2Use a rectangle to define new grid"
        "//N1//T2   (Keeps the enclosed image).",

        "//C1//NE//PV4//T2When depressed, the mouse snaps to the"
        "//N1//T2middle of grid squares.",

        "//C1//NJ//T2Magnify a rectangular region of the"
        "//N1//T2grid until pressed again.  An Icon"
        "//N1//T2cannot be saved while magnified.",

        "",
        "",
        "",
    }},
    {{  // Page 3: the drawing tools and the shifts
        "//L3.//JH//C1Drawing Commands://JN"
        "//N3//PV8//T1Draw by pixels//L//T4    Draw by lines"
        "//N3//T1Draw an empty//L//T4    Draw a filled"
        "//N1//T1rectangle//L//T4    rectangle"
        "//N2//T1//PV4Draw an empty//L//T4    Draw a filled"
        "//N1//T1ellipse//L//T4    ellipse",

        "//ND//C1//T1//PV2Perform a flood fill"
        "//N1//T1on the selected//L//T4    RESERVED"
        "//N1//T1pixel`s color."
        "//N2//T1Cut and Paste a"
        "//N1//T1rectangular region.",

        "//PV7//C1//NK//T1Shift the //C8entire//C1//L//T4    Shift the //C8entire//C1"
        "//N1//T1image left or right.//C1//L//T4    image up or down.",

        "",
        "",
        "",
    }},
    {{  // Page 4: Undo, Clear, Exit, the colours and the preview
        "//L4.//JH//C1Miscellaneous Commands://JN"
        "//N4//T2Undo last change (with verify)"
        "//N3//T2Clear icon grid  (with verify)"
        "//N3//T2Exit program     (with verify)",

        "//C1//NC//PV6//T2The color for all draw commands"
        "//N1//T2using the left mouse button"
        "//N2//T2The color for all draw commands"
        "//N1//T2using the L and R mouse button"
        "//N2//T2The color for all draw commands"
        "//N1//T2using the right mouse button",

        "//C1//NL//PV6//T2The true size of the current icon"
        "//N1//T2(shown in upper left corner)",

        "",
        "",
        "",
    }},
}};
// clang-format on

}  // namespace kelp
