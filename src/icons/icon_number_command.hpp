// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class IconEditor;
struct Document;

// The Icon command: the icon number is typed into the Icon button (at most
// the file's next icon number); Enter at once opens the icon choice table.
// The button is re-made with the new number.
void IconNumberCommand(IconEditor& editor, Document& document, Button& iconButton);

}  // namespace kelp
