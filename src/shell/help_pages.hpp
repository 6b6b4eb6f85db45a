// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class MainScreen;

// The Help command: four pages in the help box over the edit grid, each
// with copies of the buttons it explains, stamped in their current state
// (page 4 also shows the latest snapshot of the icon), paged with the
// "Prev" / "Quit" / "Next" bar (Escape is Quit). After "Quit" the grid is
// drawn again with the icon's cells.
void ShowHelp(MainScreen& screen);

}  // namespace kelp
