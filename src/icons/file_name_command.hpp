// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace kelp {

class Button;
class FileSelector;
class IconEditor;
struct Context;
struct Document;

// The main screen's buttons the FileName command works with: the FileName
// button, the wide field that covers it while a name is typed, and the Icon
// button.
struct FileNameButtons {
    Button& fileName;
    Button& field;
    Button& iconNumber;
};

// The next icon number of the file name, when it becomes the current file
// of type fileType: 0 when it is refused (it cannot be opened, or it is no
// icon file of the type); a file that opens but cannot be read is refused
// with the reason in a message box.
std::int16_t CountChosenFile(Context& ctx, std::string_view name, std::uint8_t fileType);

// The FileName command: a name is typed over the FileName button; Enter at
// once opens the file selector instead. A typed name that does not exist may
// be created empty ("New File?"). A file that exists and is a valid icon
// file becomes the current file, with the icon number kept within its
// icons; anything else is refused and the old name shown again. The current
// file keeps the path the name had when it was chosen, so that Load and
// Save find it wherever a file list takes the current folder afterwards;
// the FileName button shows the name as chosen.
void FileNameCommand(IconEditor& editor, Document& document, const FileNameButtons& buttons,
                     FileSelector& selector);

}  // namespace kelp
