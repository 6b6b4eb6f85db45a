// SPDX-License-Identifier: MIT
#include "shell/help_pages.hpp"

#include <array>
#include <string>

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "icons/file_types.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_device.hpp"
#include "shell/help_texts.hpp"
#include "shell/main_screen.hpp"
#include "ui/button.hpp"
#include "ui/formatted_text.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

// A button stamped on a help page: its copy's upper-left corner, counted
// from the help box's left edge or from its middle column, and from its top.
// The copies show the buttons' current state: the selected tool and Grid
// Lock pressed, the colour buttons in their colours.
enum class From { Left, Middle };
struct Stamp {
    int page;
    MainButton button;
    From from;
    int dx;
    int dy;
};

// clang-format off
constexpr std::array<Stamp, 33> kStamps{{
    {1, MainButton::FileType,            From::Left,    9,  30},
    {1, MainButton::FileName,            From::Left,    9,  70},
    {1, MainButton::IconNumber,          From::Left,    9, 120},
    {1, MainButton::Save,                From::Left,   29, 160},
    {1, MainButton::Load,                From::Left,   29, 207},

    {2, MainButton::GridSize,            From::Left,   22,  30},
    {2, MainButton::GridOptions,         From::Left,    9,  48},
    {2, MainButton::GridWidth,           From::Left,   13,  51},
    {2, MainButton::GridHeight,          From::Left,   13,  68},
    {2, MainButton::GridBorder,          From::Left,   13,  85},
    {2, MainButton::GridExit,            From::Left,   13, 102},
    {2, MainButton::GridLock,            From::Left,   21, 145},
    {2, MainButton::ToolMagnify,         From::Left,   43, 193},

    {3, MainButton::ToolPixel,           From::Left,   27,  30},
    {3, MainButton::ToolLine,            From::Middle, 27,  30},
    {3, MainButton::ToolRectangle,       From::Left,   27,  65},
    {3, MainButton::ToolFilledRectangle, From::Middle, 27,  65},
    {3, MainButton::ToolEllipse,         From::Left,   27, 100},
    {3, MainButton::ToolFilledEllipse,   From::Middle, 27, 100},
    {3, MainButton::ToolFloodFill,       From::Left,   27, 135},
    {3, MainButton::Reserved,            From::Middle, 27, 135},
    {3, MainButton::ToolCutPaste,        From::Left,   27, 170},
    {3, MainButton::ShiftLeft,           From::Left,   27, 205},
    {3, MainButton::ShiftRight,          From::Left,   46, 205},
    {3, MainButton::ShiftUp,             From::Middle, 27, 205},
    {3, MainButton::ShiftDown,           From::Middle, 27, 220},

    {4, MainButton::Undo,                From::Left,   14,  40},
    {4, MainButton::Clear,               From::Left,   14,  70},
    {4, MainButton::Exit,                From::Left,   17, 100},
    {4, MainButton::LeftColour,           From::Left,   17, 130},
    {4, MainButton::BothColour,           From::Left,   17, 160},
    {4, MainButton::RightColour,          From::Left,   17, 190},
    {4, MainButton::PreviewBox,          From::Left,   18, 208},  // with the snapshot
}};
// clang-format on

// The text of a page's line, both counted from 1.
std::string_view HelpLine(int page, int line, std::uint8_t fileType) {
    if (page == 1 && line == 2) {
        return fileType < kFileTypeHelp.size() ? kFileTypeHelp[fileType] : std::string_view{};
    }
    return kHelpTexts[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(line - 1)];
}

// The preview box's copy gets the icon's latest snapshot drawn into it.
void StampButton(MainScreen& screen, const Stamp& stamp) {
    const Button& box = screen.button(MainButton::HelpBox);
    const int left = stamp.from == From::Left ? box.x1 : (box.x1 + box.x2) / 2;
    const int x = left + stamp.dx;
    const int y = box.y1 + stamp.dy;
    screen.button(stamp.button).ShowAt(x, y);
    if (stamp.button == MainButton::PreviewBox) {
        screen.editor().StampSnapshot(x, y);
    }
}

void DrawPage(MainScreen& screen, int page) {
    Button& box = screen.button(MainButton::HelpBox);
    box.label.clear();
    box.Show();
    for (int line = 1; line <= kHelpLinesPerPage; ++line) {
        box.label = std::string(HelpLine(page, line, screen.document().fileType));
        DrawFormattedText(screen.context(), box);
    }
    for (const Stamp& stamp : kStamps) {
        if (stamp.page == page) StampButton(screen, stamp);
    }
}

}  // namespace

void ShowHelp(MainScreen& screen) {
    Context& ctx = screen.context();
    MouseDevice& mouse = ctx.mouse;
    int page = 1;
    int shown = 0;
    while (page <= kHelpPages) {
        {
            const HiddenPointer hidden(mouse);
            if (shown != page) {
                shown = page;
                DrawPage(screen, page);
            }
        }
        // Escape leaves as Quit does.
        switch (AskUser(ctx, "", "Prev", "Quit", "Next", KeyAnswer{Keyboard::kEscape, 2})) {
            case 1:
                if (page > 1) --page;
                break;
            case 2:
                page = kHelpPages + 1;
                break;
            case 3:
                if (page < kHelpPages) ++page;
                break;
            default:
                break;
        }
    }
    // The help box covered the grid: draw it again with the icon's cells.
    screen.editor().RedrawGrid();
}

}  // namespace kelp
