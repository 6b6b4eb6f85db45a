// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kelp {

class IconEditor;
struct Document;

// The table of the current file's icons over the grid, each at true size in
// a black frame with its number below, a page at a time: a click on an icon
// picks its number, "Append" picks the next icon number, "Exit" keeps
// number; the arrow buttons go to the first page and to the next one (which
// begins with the last icon of this page, or with the icon after it when
// the page holds only one). An icon larger than the table is cut off at its
// edges. number stays between 1 and the next icon number. The grid is drawn
// again afterwards.
void IconChoiceTable(IconEditor& editor, const Document& document, std::int16_t& number);

}  // namespace kelp
