// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class IconEditor;
struct Document;

// The Save command: after the verify question, the icon as the preview box
// shows it is written into the current icon file at the current icon
// number (appended at the next icon number, written over an icon of the
// same size, refused otherwise) and the file's next icon number is counted
// again. True when the icon was written. A write that fails, or a replace in
// a file whose count has changed since it was counted, is reported in a
// message box naming the file; the icon stays on the screen. The icon number
// then names the icon written (an append lands after the icons another
// program added meanwhile) and stays within the file's icons; iconButton
// shows it when it changes.
bool SaveCommand(IconEditor& editor, Document& document, Button& saveButton, Button& iconButton);

}  // namespace kelp
