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
#include "icons/icon_choice_table_layout.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/viewport_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/shown_pointer.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

// The file as one read of it found it; a file that cannot be read shows no
// icons.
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

// Where a frame of the given extent that starts at start goes along one
// axis of the face first to last: where it is when it fits, else moved back
// until its far edge meets the face's, but never before the face's start.
int IntoFace(int start, int extent, int first, int last) {
    return std::max(first, std::min(start, last - extent + 1));
}

// One run of the table, from its drawing to the choice.
class IconChoiceScreen {
public:
    IconChoiceScreen(IconEditor& editor, const Document& document, std::int16_t& number)
        : editor_(editor),
          ctx_(editor.context()),
          mouse_(ctx_.mouse),
          document_(document),
          next_(document.nextIconNumber),
          number_(number),
          table_(ctx_),
          bar_(ctx_),
          firstPage_(ctx_),
          append_(ctx_),
          exit_(ctx_),
          nextPage_(ctx_) {}

    void Run() {
        const HiddenPointer hidden(mouse_);
        Draw();
        ChoosePages();
        Close();
    }

private:
    // What a click on the table leaves it to do.
    enum class Outcome { Stay, TurnPage, Chosen };

    // The table over the grid, the bar with its buttons, and the cells as
    // the file's icons need them.
    void Draw() {
        IconEditor& editor = editor_;
        const ScreenRect frame = editor.gridFrame();
        table_.Init(frame, "");
        table_.SetFaceColour(6);
        bar_.Init(ChoiceBarRect(frame, ctx_.gfx.getmaxy()), "");
        const auto onBar = [this](ScreenRect r) { return Moved(r, bar_.x1, bar_.y1); };
        firstPage_.Init(onBar(kFirstPageButton.rect), "");
        firstPage_.icons.InitFromSpec(ctx_, std::string(kFirstPageButton.icons), 1);
        append_.Init(onBar(kAppendButton.rect), kAppendButton.label);
        exit_.Init(onBar(kChoiceExitButton.rect), kChoiceExitButton.label);
        nextPage_.Init(onBar(kNextPageButton.rect), "");
        nextPage_.icons.InitFromSpec(ctx_, std::string(kNextPageButton.icons), 1);
        bar_.SetFaceColour(6);
        bar_.SetSaveBackground(true);
        bar_.Show();
        for (Button* button : {&firstPage_, &nextPage_, &append_, &exit_})
            button->Show();

        // The zones are the drawn buttons, and the table's face.
        const std::array<HotZone, 5> zones{ClickZone(firstPage_), ClickZone(append_),
                                           ClickZone(exit_), ClickZone(nextPage_),
                                           ClickZone(Face())};
        zones_ = MakeZoneList(zones);
        MeasureCells();
        ctx_.gfx.setcolor(14);
    }

    // The file is read once here: the table shows it as this read found it.
    void MeasureCells() {
        file_ = SnapshotOrNone(document_.iconFile.path());
        const icn::HeaderWords max = MaxIconDimensions(file_, document_.fileType);
        cells_ = {max.w1 + kCellMarginX, max.h1 + kCellMarginY, 1};
        while (ColumnFits(cells_.perRow))
            ++cells_.perRow;
    }

    // The table inside its bevel.
    ScreenRect Face() const {
        const int in = kTableFaceInset;
        return {table_.x1 + in, table_.y1 + in, table_.x2 - in, table_.y2 - in};
    }

    // True when a column after col columns still fits in the table.
    bool ColumnFits(int col) const {
        return cells_.width / 3 + (col + 1) * cells_.width < table_.x2 - table_.x1;
    }

    // Pages, the pointer moving freely, until a click chooses.
    void ChoosePages() {
        const MouseDevice::SnapSuspension freely = mouse_.SuspendSnapping();
        Outcome outcome = Outcome::TurnPage;
        while (outcome != Outcome::Chosen) {
            DrawPage();
            outcome = AnswerClicks();
        }
    }

    // One page, cell by cell, from icon first_, clipped to the table's face;
    // it stops early where the file has changed under the table.
    void DrawPage() {
        pageFirst_ = first_;
        table_.Show();
        const ScreenRect face = Face();
        const ViewportGuard screenView(ctx_.gfx);
        ctx_.gfx.setviewport(face.x1, face.y1, face.x2, face.y2, true);
        int col = 0;
        int row = 0;
        const icn::MemorySource src = file_.source();
        std::uint64_t pos = icn::Offset(src, first_);
        while (first_ < next_) {
            const std::optional<icn::HeaderWords> h = src.HeaderAt(pos);
            if (!h || !icn::UsableHeader(*h)) break;
            const Block image = ReadImage(ctx_.memory, src, {pos, *h});
            if (image.empty()) break;
            pos += image.size();
            DrawCell(col, row, *h, image);
            ++col;
            ++first_;
            if (first_ == next_) break;
            if (ColumnFits(col)) continue;
            col = 0;
            ++row;
            if ((row + 1) * cells_.height >= table_.y2 - table_.y1) break;  // the page is full
        }
    }

    // Icon first_ at true size in its black frame, its number below, drawn
    // through the viewport of the table's face. A frame that would pass the
    // face's right or lower edge (only the first column or row can) is
    // moved back into the face as far as it goes, and what still does not
    // fit is cut off at the face's edges. A click on it still picks it: its
    // cell then spans the whole face that way.
    void DrawCell(int col, int row, const icn::HeaderWords& h, const Block& image) {
        const ScreenRect face = Face();
        const int width = h.w1 + 1;
        const int height = h.h1 + 1;
        const int below = (cells_.height - height - kNumberRoom) / 2;
        const int x1 = IntoFace(col * cells_.width + table_.x1 + cells_.width / 3 +
                                    (cells_.width - width - kIconFrame) / 2,
                                width + kIconFrame + 1, face.x1, face.x2) -
                       face.x1;
        const int y1 = IntoFace(row * cells_.height + table_.y1 + below, height + kIconFrame + 1,
                                face.y1, face.y2) -
                       face.y1;
        // The frame's far edges are held just past the face, where they are
        // cut off anyway, so that the Button's corners stay small numbers.
        const int beyondX = face.x2 - face.x1 + kIconFrame;
        const int beyondY = face.y2 - face.y1 + kIconFrame;
        const int x2 = std::min(x1 + width + kIconFrame, beyondX);
        const int y2 = std::min(y1 + height + kIconFrame, beyondY);
        Button cell(ctx_);
        cell.Init(x1, y1, x2, y2, "");
        cell.SetFaceColour(0);
        cell.icons.width = static_cast<std::int16_t>(width);
        cell.icons.height = static_cast<std::int16_t>(height);
        cell.icons.x = kIconInFrame;
        cell.icons.y = kIconInFrame;
        cell.icons.image = image.data();
        cell.ToggleDown();
        cell.Show();
        // Centred under the part of the frame that is shown.
        const int shownRight = std::min(x2, face.x2 - face.x1);
        ctx_.gfx.outtextxy((x1 + shownRight) / 2, y1 - 6 + cells_.height - below,
                           IntToStr(first_, 0));
        cell.icons.image = {};  // the image is the table's, freed by the caller
        cell.Done();
    }

    // Clicks on the page, the pointer shown, until one turns the page or
    // chooses.
    Outcome AnswerClicks() {
        const ShownPointer shown(mouse_);
        Outcome outcome = Outcome::Stay;
        while (outcome == Outcome::Stay)
            outcome = Answer(WaitForZone<IconChoiceZone>(mouse_, zones_));
        return outcome;
    }

    Outcome Answer(IconChoiceZone zone) {
        switch (zone) {
            case IconChoiceZone::FirstPage:
                return FirstPage();
            case IconChoiceZone::Append:
                return Append();
            case IconChoiceZone::Exit:
                return Outcome::Chosen;  // the number stays
            case IconChoiceZone::NextPage:
                return NextPage();
            case IconChoiceZone::Table:
                return PickIcon();
        }
        return Outcome::Stay;
    }

    Outcome FirstPage() {
        if (pageFirst_ == 1) return Outcome::Stay;
        first_ = 1;
        return Outcome::TurnPage;
    }

    Outcome Append() {
        number_ = next_;
        return Outcome::Chosen;
    }

    // The next page begins with this page's last icon, so that pages of
    // several icons overlap by one. After a page of a single icon (or of
    // none, where the file ended early) it begins with the icon after it:
    // going back one would show the same icon again, and icons too large to
    // share a page could never be reached.
    Outcome NextPage() {
        if (first_ >= next_) return Outcome::Stay;
        if (first_ - pageFirst_ > 1) first_ -= 1;
        return Outcome::TurnPage;
    }

    // The icon of the cell under the pointer, if the cell holds one.
    Outcome PickIcon() {
        const int k = (mouse_.X() - table_.x1 - cells_.width / 3) / cells_.width +
                      ((mouse_.Y() - table_.y1) / cells_.height) * cells_.perRow + pageFirst_;
        if (k >= next_) return Outcome::Stay;
        number_ = static_cast<std::int16_t>(k);
        return Outcome::Chosen;
    }

    // The number kept in range, the bar taken away and the grid drawn again.
    void Close() {
        IconEditor& editor = editor_;
        number_ = std::clamp<std::int16_t>(number_, 1, std::max<std::int16_t>(next_, 1));
        bar_.Hide();
        editor.RedrawGrid();
    }

    IconEditor& editor_;
    Context& ctx_;
    MouseDevice& mouse_;
    const Document& document_;
    const std::int16_t next_;
    std::int16_t& number_;
    Button table_;
    Button bar_;
    Button firstPage_;
    Button append_;
    Button exit_;
    Button nextPage_;
    WordList zones_;
    IconFileSnapshot file_;
    Cells cells_;
    int first_ = 1;      // the next icon a page draws
    int pageFirst_ = 1;  // the first icon of the page shown
};

}  // namespace

void IconChoiceTable(IconEditor& editor, const Document& document, std::int16_t& number) {
    IconChoiceScreen screen(editor, document, number);
    screen.Run();
}

}  // namespace kelp
