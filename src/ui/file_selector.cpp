// SPDX-License-Identifier: MIT
// The file selector dialog.
//
// Long lists are shown in pages. The list box holds as many whole columns
// as fit inside it (three of 18 rows on 640 x 350: 54 slots). When the
// entries fit in those slots they are laid out column after column and the
// slot under a click is the entry at that place. When there are more, the
// list is shown a page at a time: the last slot of every page is a "more"
// entry, drawn like a directory, that shows the next page when clicked, and
// on the last page goes back to the first; the other slots show the page's
// entries in the same column order. So nothing is drawn outside the box and
// every entry can be reached. A click on an empty slot leaves without a
// choice, like a click past the last entry.
//
// The list shows each name's 8.3 display form, but choosing an entry gives
// its real name on disk, so a long name is never cut into a name that does
// not exist. Every listed directory is entered when clicked.

#include "ui/file_selector.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/directory.hpp"
#include "platform/system/file_names.hpp"
#include "ui/button.hpp"
#include "ui/input_fields.hpp"

namespace kelp {

namespace {

// Where the two lines show their values: after the 11 characters of their
// labels before the colour code.
constexpr int kValueX = 202;
constexpr int kDirectoryY = 36;
constexpr int kPatternsY = 55;
constexpr int kMaxTyped = 38;
// The directory line shows at most 39 characters from kValueX: a 40th
// would end on the line's bevel (the underscore reaches its cell's last
// column), and its erase in colour 7 would mark the bevel.
constexpr std::size_t kDirectoryRoom = 39;
constexpr std::string_view kCutMark = "..";
constexpr std::string_view kMoreText = "   more >>  ";
constexpr std::size_t kDisplayLength = 12;

enum class Zone { DirectoryLine = 1, PatternsLine = 2, List = 3 };

// The directory as its line shows it: a path too long for the line shows
// its end, after "..".
std::string ShownDirectory(std::string_view directory) {
    if (directory.size() <= kDirectoryRoom) return std::string(directory);
    const std::size_t keep = kDirectoryRoom - kCutMark.size();
    return std::string(kCutMark) + std::string(directory.substr(directory.size() - keep));
}

// The area DrawList fills inside the list box, and the list's layout there.
struct ListArea {
    int x0, y0, xLimit, yLimit;
};

ListArea AreaOf(const Button& listBox) {
    return {listBox.x1 + 4, listBox.y1 + 3, listBox.x2 - 4, listBox.y2 - 5};
}

// Entries are 12 characters wide, a line plus 4 pixels apart down and 15
// characters apart across (12 and 120 pixels with the 8x8 font).
ListLayout LayoutOf(const Graphics& gfx, const ListArea& area) {
    const int w = gfx.textwidth("W");
    return LayOutList(area.x0, area.y0, area.xLimit, area.yLimit, gfx.textheight("I") + 4, 15 * w,
                      static_cast<int>(kDisplayLength) * w);
}

}  // namespace

FileSelector::FileSelector(Context& ctx) : ctx_(ctx) {
    Init();
}

void FileSelector::Init() {
    entries_.clear();
    directory_ = CurrentDirectory();
    patterns_ = "*.*";
    saveBackground_ = false;
    pageFirst_ = 0;
}

void FileSelector::SetSaveBackground(bool on) {
    saveBackground_ = on;
}

void FileSelector::SetPatterns(std::string patterns) {
    patterns_ = std::move(patterns);
}

void FileSelector::ChangeDirectory(std::string_view path) {
    if (path.empty()) return;
    Enter(ResolveFileName(path));
}

bool FileSelector::Enter(const std::filesystem::path& path) {
    if (!kelp::EnterDirectory(path)) return false;
    std::string now = CurrentDirectory();
    if (now == directory_) return false;
    directory_ = std::move(now);
    return true;
}

void FileSelector::Rebuild() {
    const std::vector<DirectoryItem> searched = ListDirectory(directory_);
    // The subdirectories are those of the system's current directory: that
    // is directory(), but after a dialog left without a choice, until the
    // caller changes back.
    if (CurrentDirectory() == directory_) {
        entries_ = CollectEntries(searched, patterns_, searched);
    } else {
        entries_ = CollectEntries(searched, patterns_, ListDirectory("."));
    }
    OrderEntries(entries_);
    pageFirst_ = 0;
}

void FileSelector::DrawList(int x0, int y0, int xLimit, int yLimit) {
    Graphics& gfx = ctx_.gfx;
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kLeftText, kTopText);
    const ListLayout layout = LayoutOf(gfx, {x0, y0, xLimit, yLimit});
    const std::size_t slots = static_cast<std::size_t>(layout.slots());
    const ListPages pages(entries_.size(), slots);
    const std::size_t drawn = pages.paged() ? slots : std::min(entries_.size(), slots);

    ctx_.mouse.HidePointer();
    int x = x0;
    int y = y0;
    gfx.moveto(x, y);
    for (std::size_t slot = 0; slot < drawn; ++slot) {
        const SlotContent content = pages.At(pageFirst_, slot);
        if (content.kind == SlotContent::Kind::Entry) {
            const FileEntry& entry = entries_[content.entry];
            gfx.setcolor(entry.directory ? 0 : 1);
            gfx.outtext(entry.display);
        } else if (content.kind == SlotContent::Kind::More) {
            gfx.setcolor(0);
            gfx.outtext(kMoreText);
        }
        y += layout.rowHeight;
        if (y > yLimit) {
            x += layout.columnWidth;
            y = y0;
        }
        gfx.moveto(x, y);
    }
    ctx_.mouse.ShowPointer();
}

void FileSelector::DrawListIn(const Button& listBox) {
    const ListArea area = AreaOf(listBox);
    DrawList(area.x0, area.y0, area.xLimit, area.yLimit);
}

SlotContent FileSelector::ClickedSlot(const Button& listBox) const {
    // Column times rows per column plus row, from the pointer; the few
    // pixels below a column's last row count as the next column's first.
    const MouseDevice& mouse = ctx_.mouse;
    const ListLayout layout = LayoutOf(ctx_.gfx, AreaOf(listBox));
    const int column = (mouse.X() - listBox.x1 - 4) / layout.columnWidth;
    const int row = (mouse.Y() - listBox.y1 - 2) / layout.rowHeight;
    const int slot = column * layout.rows + row;
    if (slot < 0) return {};
    return PagesIn(listBox).At(pageFirst_, static_cast<std::size_t>(slot));
}

ListPages FileSelector::PagesIn(const Button& listBox) const {
    const ListLayout layout = LayoutOf(ctx_.gfx, AreaOf(listBox));
    return ListPages(entries_.size(), static_cast<std::size_t>(layout.slots()));
}

void FileSelector::RedrawList(Button& listBox) {
    ctx_.mouse.HidePointer();
    listBox.Show();
    DrawListIn(listBox);
    ctx_.mouse.ShowPointer();
}

void FileSelector::RedrawDirectory(std::string_view old) {
    Graphics& gfx = ctx_.gfx;
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kLeftText, kTopText);
    ctx_.mouse.HidePointer();
    gfx.setcolor(7);
    gfx.outtextxy(kValueX, kDirectoryY, old);
    gfx.setcolor(1);
    gfx.outtextxy(kValueX, kDirectoryY, ShownDirectory(directory_));
    ctx_.mouse.ShowPointer();
}

std::string FileSelector::Choose() {
    Graphics& gfx = ctx_.gfx;
    MouseDevice& mouse = ctx_.mouse;
    std::string result;
    const std::string entryDirectory = directory_;
    const int maxY = gfx.getmaxy();

    Button panel(ctx_);
    Button directoryLine(ctx_);
    Button patternsLine(ctx_);
    Button listBox(ctx_);
    panel.Init(90, 24, 542, maxY - 46, "");
    directoryLine.Init(110, 32, 522, 47, "Directory: //C1" + ShownDirectory(directory_));
    patternsLine.Init(110, 51, 522, 66, "    Files: //C1" + patterns_);
    listBox.Init(110, 72, 522, maxY - 54, "");
    panel.SetSaveBackground(saveBackground_);

    const std::array<HotZone, 3> zones{{
        {90, 32, 542, 47, 2, 1, 5},
        {90, 51, 542, 66, 2, 1, 5},
        {90, 72, 542, static_cast<std::int16_t>(maxY - 54), 2, 1, 5},
    }};
    const WordList zoneList = MakeZoneList(zones);

    Rebuild();
    mouse.HidePointer();
    panel.Show();
    directoryLine.Show();
    patternsLine.Show();
    listBox.Show();
    DrawListIn(listBox);
    mouse.ShowPointer();

    for (;;) {
        do {
            mouse.PollZones(zoneList, true, true);
        } while (mouse.ZoneIndex() == 0);
        const auto zone = static_cast<Zone>(mouse.ZoneIndex());

        bool rebuild = true;
        if (zone == Zone::DirectoryLine) {
            std::string text = ShownDirectory(directory_);
            ReadText(ctx_, DirectoryChars(), kValueX, kDirectoryY, text, kMaxTyped);
            ChangeDirectory(text);
            if (text != ShownDirectory(directory_)) RedrawDirectory(text);
        } else if (zone == Zone::PatternsLine) {
            ReadText(ctx_, PatternChars(), kValueX, kPatternsY, patterns_, kMaxTyped);
        } else {
            const SlotContent content = ClickedSlot(listBox);
            if (content.kind == SlotContent::Kind::Empty) break;
            if (content.kind == SlotContent::Kind::More) {
                pageFirst_ = PagesIn(listBox).Next(pageFirst_);
                RedrawList(listBox);
                continue;
            }
            const FileEntry& entry = entries_[content.entry];
            if (!entry.directory) {
                result = entry.name;
                break;
            }
            // A directory is entered; when that changes the directory, the
            // click counts as a new directory typed.
            const std::string old = ShownDirectory(directory_);
            rebuild = Enter(entry.name);
            if (rebuild) RedrawDirectory(old);
        }
        if (rebuild) {
            Rebuild();
            RedrawList(listBox);
        }
    }

    panel.Hide();
    if (result.empty()) directory_ = entryDirectory;
    listBox.Done();
    patternsLine.Done();
    directoryLine.Done();
    panel.Done();
    return result;
}

}  // namespace kelp
