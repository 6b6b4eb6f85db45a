// SPDX-License-Identifier: MIT
#include "ui/list_pages.hpp"

namespace kelp {

ListLayout LayOutList(int x0, int y0, int xLimit, int yLimit, int rowHeight, int columnWidth,
                      int entryWidth) {
    ListLayout layout;
    layout.rowHeight = rowHeight;
    layout.columnWidth = columnWidth;
    // Rows and columns stay 0 here, so slots() is 0 and nothing divides by zero.
    if (rowHeight <= 0 || columnWidth <= 0) return layout;
    if (yLimit >= y0) layout.rows = (yLimit - y0) / rowHeight + 1;
    const int room = xLimit - x0 + 1 - entryWidth;
    // The first column needs only entryWidth; with room 60 and columns 50 apart, 60 / 50 + 1 gives
    // two.
    if (room >= 0) layout.columns = room / columnWidth + 1;
    return layout;
}

SlotContent ListPages::At(std::size_t first, std::size_t slot) const {
    if (slot >= slots_) return {};
    if (!paged()) {
        if (slot < count_) return {SlotContent::Kind::Entry, slot};
        return {};
    }
    if (slot == slots_ - 1) return {SlotContent::Kind::More, 0};
    const std::size_t entry = first + slot;
    if (entry < count_) return {SlotContent::Kind::Entry, entry};
    return {};
}

std::size_t ListPages::Next(std::size_t first) const {
    if (!paged()) return 0;
    // The last slot holds no entry, and paged() ensures at least two slots, so each step advances.
    // Ten entries in four slots start pages at 0, 3, 6 and 9, then 0 again.
    const std::size_t next = first + (slots_ - 1);
    return next < count_ ? next : 0;
}

}  // namespace kelp
