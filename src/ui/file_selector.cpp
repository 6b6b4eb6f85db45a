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
// The list shows each name's 8.3 display form in the font's characters (a
// name on disk is UTF-8), but choosing an entry gives its real name on
// disk, so a long name is never cut into a name that does not exist.
// Every listed directory is entered when clicked.

#include "ui/file_selector.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/directory.hpp"
#include "platform/system/file_names.hpp"
#include "ui/button.hpp"
#include "ui/file_selector_layout.hpp"
#include "ui/input_fields.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

constexpr std::string_view kCutMark = "..";
constexpr std::string_view kMoreText = "   more >>  ";
constexpr std::size_t kDisplayLength = 12;

// The directory as its line shows it, in the font's characters: a path too
// long for the line shows its end, after "..".
std::string ShownDirectory(std::string_view path) {
    const std::string directory = ShownName(path);
    if (directory.size() <= kSelectorDirectoryRoom) return directory;
    const std::size_t keep = kSelectorDirectoryRoom - kCutMark.size();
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

    const HiddenPointer hidden(ctx_.mouse);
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
    const HiddenPointer hidden(ctx_.mouse);
    listBox.Show();
    DrawListIn(listBox);
}

void FileSelector::RedrawDirectory(std::string_view old) {
    Graphics& gfx = ctx_.gfx;
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kLeftText, kTopText);
    const HiddenPointer hidden(ctx_.mouse);
    gfx.setcolor(7);
    gfx.outtextxy(kSelectorValueX, kSelectorDirectoryY, old);
    gfx.setcolor(1);
    gfx.outtextxy(kSelectorValueX, kSelectorDirectoryY, ShownDirectory(directory_));
}

// One run of the dialog, from its drawing to a choice or none.
class FileSelector::Dialog {
public:
    explicit Dialog(FileSelector& selector)
        : selector_(selector),
          ctx_(selector.ctx_),
          layout_(LayOutFileSelector(ctx_.gfx.getmaxy())),
          entryDirectory_(selector.directory_),
          panel_(ctx_),
          directoryLine_(ctx_),
          patternsLine_(ctx_),
          listBox_(ctx_) {}

    // The chosen file's real name on disk, or empty for none.
    std::string Run() {
        Draw();
        const std::array<HotZone, 3> zones = FileSelectorZones(layout_);
        const WordList zoneList = MakeZoneList(zones);
        for (;;) {
            const Step step = Answer(WaitForZone<FileSelectorZone>(ctx_.mouse, zoneList));
            if (step == Step::Leave) break;
            if (step == Step::Rebuild) {
                selector_.Rebuild();
                selector_.RedrawList(listBox_);
            }
        }
        Close();
        return result_;
    }

private:
    // What a click leaves the dialog to do: wait for the next one, list
    // the directory again first, or end.
    enum class Step { Stay, Rebuild, Leave };

    // The panel, its two lines and the list box with the directory's list.
    void Draw() {
        panel_.Init(layout_.panel, "");
        directoryLine_.Init(layout_.directoryLine,
                            "Directory: //C1" + ShownDirectory(selector_.directory_));
        patternsLine_.Init(layout_.patternsLine, "    Files: //C1" + selector_.patterns_);
        listBox_.Init(layout_.listBox, "");
        panel_.SetSaveBackground(selector_.saveBackground_);

        selector_.Rebuild();
        const HiddenPointer hidden(ctx_.mouse);
        for (Button* button : {&panel_, &directoryLine_, &patternsLine_, &listBox_})
            button->Show();
        selector_.DrawListIn(listBox_);
    }

    Step Answer(FileSelectorZone zone) {
        switch (zone) {
            case FileSelectorZone::DirectoryLine:
                return TypeDirectory();
            case FileSelectorZone::PatternsLine:
                return TypePatterns();
            case FileSelectorZone::List:
                return ClickList();
        }
        return Step::Stay;
    }

    // A directory typed over the one shown is entered.
    Step TypeDirectory() {
        std::string text = ShownDirectory(selector_.directory_);
        ReadText(ctx_, DirectoryChars(), kSelectorValueX, kSelectorDirectoryY, text,
                 kSelectorMaxTyped);
        selector_.ChangeDirectory(text);
        if (text != ShownDirectory(selector_.directory_)) selector_.RedrawDirectory(text);
        return Step::Rebuild;
    }

    Step TypePatterns() {
        ReadText(ctx_, PatternChars(), kSelectorValueX, kSelectorPatternsY, selector_.patterns_,
                 kSelectorMaxTyped);
        return Step::Rebuild;
    }

    // A file is chosen, a directory entered, "more" shows the next page and
    // an empty slot leaves without a choice.
    Step ClickList() {
        const SlotContent content = selector_.ClickedSlot(listBox_);
        if (content.kind == SlotContent::Kind::Empty) return Step::Leave;
        if (content.kind == SlotContent::Kind::More) {
            selector_.pageFirst_ = selector_.PagesIn(listBox_).Next(selector_.pageFirst_);
            selector_.RedrawList(listBox_);
            return Step::Stay;
        }
        const FileEntry& entry = selector_.entries_[content.entry];
        if (!entry.directory) {
            result_ = entry.name;
            return Step::Leave;
        }
        // A directory is entered; when that changes the directory, the
        // click counts as a new directory typed.
        const std::string old = ShownDirectory(selector_.directory_);
        if (!selector_.Enter(entry.name)) return Step::Stay;
        selector_.RedrawDirectory(old);
        return Step::Rebuild;
    }

    // The screen under the panel comes back; leaving without a choice goes
    // back to the directory the dialog started in.
    void Close() {
        panel_.Hide();
        if (result_.empty()) selector_.directory_ = entryDirectory_;
        listBox_.Done();
        patternsLine_.Done();
        directoryLine_.Done();
        panel_.Done();
    }

    FileSelector& selector_;
    Context& ctx_;
    const FileSelectorLayout layout_;
    const std::string entryDirectory_;
    Button panel_;
    Button directoryLine_;
    Button patternsLine_;
    Button listBox_;
    std::string result_;
};

std::string FileSelector::Choose() {
    Dialog dialog(*this);
    return dialog.Run();
}

}  // namespace kelp
