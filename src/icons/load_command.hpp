// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class IconEditor;
struct Document;

// The Load command: after the verify question, the icon at the current icon
// number of the current file is put into the preview box and the grid. A
// larger icon resizes the grid to its size at once; a smaller one asks
// whether to resize. Nothing happens at a number where the file holds no
// icon. True when an icon was put on the screen.
bool LoadCommand(IconEditor& editor, const Document& document, Button& loadButton);

}  // namespace kelp
