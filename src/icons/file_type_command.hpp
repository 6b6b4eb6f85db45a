// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
struct Context;
struct Document;

// The FileType command: a menu of the file types under the FileType button
// ("TPImage", and "Exit", which leaves the type as it was, as Escape does);
// the button is re-made with the chosen type's name.
void FileTypeCommand(Context& ctx, Document& document, Button& fileTypeButton);

}  // namespace kelp
