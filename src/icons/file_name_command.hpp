// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class FileSelector;
class IconEditor;
struct Document;

// The main screen's buttons the FileName command works with: the FileName
// button, the wide field that covers it while a name is typed, and the Icon
// button.
struct FileNameButtons {
    Button& fileName;
    Button& field;
    Button& iconNumber;
};

// The FileName command: a name is typed over the FileName button; Enter at
// once opens the file selector instead. A typed name that does not exist may
// be created empty ("New File?"). A file that exists and is a valid icon
// file becomes the current file, with the icon number kept within its
// icons; anything else is refused and the old name shown again.
void FileNameCommand(IconEditor& editor, Document& document, const FileNameButtons& buttons,
                     FileSelector& selector);

}  // namespace kelp
