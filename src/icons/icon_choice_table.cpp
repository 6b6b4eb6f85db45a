// SPDX-License-Identifier: MIT
#include "icons/icon_choice_table.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"

namespace kelp {

namespace {

enum class Choice { FirstPage = 1, Append, Exit, NextPage, Table };

// The table's buttons: the table area over the grid and the bar below it
// with the two arrow buttons, Append and Exit.
struct TableButtons {
    explicit TableButtons(Context& ctx)
        : table(ctx), bar(ctx), firstPage(ctx), append(ctx), exit(ctx), nextPage(ctx) {}
    Button table;
    Button bar;
    Button firstPage;
    Button append;
    Button exit;
    Button nextPage;
};

HotZone ZoneOf(const Button& b) {
    return {b.x1, b.y1, b.x2, b.y2, 2, 1, 5};
}

// The icons of the file, from one read of it when the table opens: the file
// the table shows is the file as that read found it. A file that cannot be
// read shows no icons.
IconFileSnapshot SnapshotOrNone(std::string_view name) {
    Result<IconFileSnapshot> read = ReadIconFile(name);
    if (read) return std::move(*read);
    IconFileSnapshot none;
    none.name = std::string(name);
    return none;
}

// The whole image of the icon at place, in a block of its own; empty when
// the file does not hold it whole.
Block ReadImage(MemoryBudget& memory, const icn::MemorySource& src, const icn::IconPlace& place) {
    Block image = Allocate(memory, static_cast<std::uint16_t>(place.size()),
                           "Read single icon for Icon choice table");
    const Result<std::span<const std::uint8_t>> bytes = icn::ImageAt(src, place);
    if (!bytes) return {};
    std::copy(bytes->begin(), bytes->end(), image.data().begin());
    return image;
}

// The cell size: every cell has room for the widest and the highest icon.
struct Cells {
    int width = 0;
    int height = 0;
    int perRow = 1;
};

}  // namespace

void IconChoiceTable(IconEditor& editor, const Document& document, std::int16_t& number) {
    Context& ctx = editor.context();
    MouseDevice& mouse = ctx.mouse;
    Graphics& gfx = ctx.gfx;
    const Button& frame = editor.grid.frame;
    const std::int16_t next = document.nextIconNumber;

    mouse.HidePointer();
    TableButtons b(ctx);
    b.table.Init(frame.x1, frame.y1, frame.x2, frame.y2, "");
    b.table.SetFaceColor(6);
    Button& bar = b.bar;
    bar.Init(frame.x1 + 50, frame.y2 + 2, frame.x2 - 50, gfx.getmaxy() - 2, "");
    b.firstPage.Init(bar.x1 + 9, bar.y1 + 8, bar.x1 + 43, bar.y1 + 30, "");
    b.firstPage.icons.InitFromSpec(ctx, "5 4 Kelp.ICN 18 0 0  0 0", 1);
    b.append.Init(bar.x1 + 99, bar.y1 + 12, bar.x1 + 158, bar.y1 + 26, "//JH//JV//C1Append");
    b.exit.Init(bar.x1 + 199, bar.y1 + 12, bar.x1 + 253, bar.y1 + 26, "//JH//JV//C1Exit");
    b.nextPage.Init(bar.x1 + 309, bar.y1 + 8, bar.x1 + 343, bar.y1 + 30, "");
    b.nextPage.icons.InitFromSpec(ctx, "9 6 Kelp.ICN 19 0 0  0 0", 1);
    bar.SetFaceColor(6);
    bar.SetSaveBackground(true);
    bar.Show();
    for (Button* button : {&b.firstPage, &b.nextPage, &b.append, &b.exit})
        button->Show();

    // The zones are the drawn buttons, and the table inside its frame.
    const Button& t = b.table;
    const std::array<HotZone, 5> zoneTable{
        ZoneOf(b.firstPage),
        ZoneOf(b.append),
        ZoneOf(b.exit),
        ZoneOf(b.nextPage),
        HotZone{static_cast<std::int16_t>(t.x1 + 2), static_cast<std::int16_t>(t.y1 + 2),
                static_cast<std::int16_t>(t.x2 - 2), static_cast<std::int16_t>(t.y2 - 2), 2, 1, 5},
    };
    const WordList zones = MakeZoneList(zoneTable);

    const IconFileSnapshot file = SnapshotOrNone(document.iconFileName);
    const icn::MemorySource src = file.source();
    const icn::HeaderWords max = MaxIconDimensions(file, document.fileType);
    Cells cells{max.w1 + 14, max.h1 + 28, 1};
    const int tableWidth = t.x2 - t.x1;
    const int tableHeight = t.y2 - t.y1;
    while (cells.width / 3 + (cells.perRow + 1) * cells.width < tableWidth)
        ++cells.perRow;
    gfx.setcolor(14);

    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        int first = 1;
        bool chosen = false;
        while (!chosen) {
            // One page, cell by cell, from icon first.
            const int pageFirst = first;
            b.table.Show();
            int col = 0;
            int row = 0;
            std::uint64_t pos = icn::Offset(src, first);
            while (first < next) {
                const std::optional<icn::HeaderWords> h = src.HeaderAt(pos);
                if (!h || !icn::UsableHeader(*h)) break;  // the file has changed under us
                const Block image = ReadImage(ctx.memory, src, {pos, *h});
                if (image.empty()) break;
                pos += image.size();
                const int width = h->w1 + 1;
                const int height = h->h1 + 1;

                Button cell(ctx);
                int x1 = col * cells.width + t.x1 + cells.width / 3;
                int y1 = row * cells.height + t.y1;
                x1 += (cells.width - width - 7) / 2;
                y1 += (cells.height - height - 14) / 2;
                cell.Init(x1, y1, x1 + width + 7, y1 + height + 7, "");
                cell.SetFaceColor(0);
                cell.icons.width = static_cast<std::int16_t>(width);
                cell.icons.height = static_cast<std::int16_t>(height);
                cell.icons.x = 4;
                cell.icons.y = 4;
                cell.icons.image = image.data();
                cell.ToggleDown();
                cell.Show();
                gfx.outtextxy((cell.x1 + cell.x2) / 2,
                              y1 - 6 + cells.height - (cells.height - height - 14) / 2,
                              IntToStr(first, 0));
                cell.icons.image = {};  // the image is the table's, freed here
                cell.Done();

                ++col;
                ++first;
                if (first == next) break;
                if (cells.width / 3 + (col + 1) * cells.width < tableWidth) continue;
                col = 0;
                ++row;
                if ((row + 1) * cells.height >= tableHeight) break;  // the page is full
            }
            mouse.ShowPointer();

            bool turn = false;
            while (!chosen && !turn) {
                do {
                    mouse.PollZones(zones, true, true);
                } while (mouse.ZoneIndex() == 0);
                switch (static_cast<Choice>(mouse.ZoneIndex())) {
                    case Choice::FirstPage:
                        if (pageFirst != 1) {
                            first = 1;
                            turn = true;
                        }
                        break;
                    case Choice::Append:
                        number = next;
                        chosen = true;
                        break;
                    case Choice::Exit:
                        chosen = true;
                        break;
                    case Choice::NextPage:
                        if (first < next) {
                            first -= 1;  // the next page begins with this page's last icon
                            turn = true;
                        }
                        break;
                    case Choice::Table: {
                        const int k = (mouse.X() - t.x1 - cells.width / 3) / cells.width +
                                      ((mouse.Y() - t.y1) / cells.height) * cells.perRow +
                                      pageFirst;
                        if (k < next) {
                            number = static_cast<std::int16_t>(k);
                            chosen = true;
                        }
                        break;
                    }
                }
            }
            mouse.HidePointer();
        }
    }

    number = std::clamp<std::int16_t>(number, 1, std::max<std::int16_t>(next, 1));
    bar.Hide();
    editor.grid.Draw();
    editor.Refresh(0, 0);
    mouse.ShowPointer();
}

}  // namespace kelp
