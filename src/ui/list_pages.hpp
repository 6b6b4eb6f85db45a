// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace kelp {

// The slots of a multi-column list: entries go down a column, row by row,
// then on to the next column. Only whole columns inside the drawing area
// count, so nothing is drawn outside it.
struct ListLayout {
    int rows = 0;     // slots down one column
    int columns = 0;  // whole columns inside the area
    int rowHeight = 0;
    int columnWidth = 0;
    int slots() const { return rows * columns; }
};

// The layout of entries entryWidth pixels wide, rowHeight apart down and
// columnWidth apart across, from (x0, y0): a row is there while its top is
// at most yLimit, a column while its right edge is at most xLimit.
ListLayout LayOutList(int x0, int y0, int xLimit, int yLimit, int rowHeight, int columnWidth,
                      int entryWidth);

// What one slot of the list shows.
struct SlotContent {
    enum class Kind { Entry, More, Empty };
    Kind kind = Kind::Empty;
    std::size_t entry = 0;  // the entry's index, for Kind::Entry
};

// Pages of a list of count entries in a layout of `slots` slots. When the
// entries fit, there is one page and slot k shows entry k. When they do not
// (and there are at least two slots), every page shows slots - 1 entries
// from its first one on and a "more" slot in its last slot, which leads to
// the next page, and from the last page back to the first.
class ListPages {
public:
    ListPages(std::size_t count, std::size_t slots) : count_(count), slots_(slots) {}

    bool paged() const { return count_ > slots_ && slots_ >= 2; }
    // The slot's content on the page that starts at entry first.
    SlotContent At(std::size_t first, std::size_t slot) const;
    // The first entry of the page after the one that starts at first.
    std::size_t Next(std::size_t first) const;

private:
    std::size_t count_;
    std::size_t slots_;
};

}  // namespace kelp
