// SPDX-License-Identifier: MIT
#include "icons/load_command.hpp"

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/file_names.hpp"
#include "ui/button.hpp"
#include "ui/error_message.hpp"
#include "ui/held_down.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

// The largest icon the editor can show: the grid-size command's limit, and
// the most the preview box has room for in the left panel.
constexpr int kLargestIcon = 64;

// Says why the icon cannot be read from the snapshot, if it cannot: the file
// has gone, changed or shrunk since it was chosen. Reported, it does not end
// the program.
bool IconReadable(Context& ctx, const Document& document, const Result<IconFileSnapshot>& read) {
    const std::string name = ShownName(document.iconFile.name());
    const std::int16_t n = document.iconNumber;
    const std::string icon = "icon " + std::to_string(n);
    std::string problem;
    if (!read) {
        problem = name + " cannot be read.";
    } else if (NextIconNumber(*read, document.fileType) <= n) {
        problem = name + " holds no " + icon + " now.";
    } else if (!IconWithinReach(*read, document.fileType, n)) {
        problem = icon + " starts beyond byte 65,535 and cannot be read.";
    } else if (!IconWhole(*read, document.fileType, n)) {
        problem = icon + " of " + name + " is cut short and cannot be read.";
    }
    if (problem.empty()) return true;
    AskUser(ctx, ErrorMessage(problem), "", "Continue", "");
    return false;
}

// The name the image cache knows the current file's icons by. The buttons'
// icons are cached under the name of the program's own icon file; the
// current file shares them only when it is that very file. Any other file
// goes by its path, which no button's icon has.
std::string_view CacheName(const Document& document) {
    if (document.iconFile.path() == document.programIcons.path()) {
        return document.programIcons.name();
    }
    return document.iconFile.path();
}

// Loads into the grid; true when the icon was put on the screen.
bool PutIcon(IconEditor& editor, const Document& document) {
    Context& ctx = editor.context();
    const std::string_view cacheName = CacheName(document);
    IconEntry entry;
    if (ctx.cache.CacheFind(cacheName, document.iconNumber)) {
        // Cached for a button: nothing is read.
        entry.InitFromIcon(ctx, 0, 0, cacheName, document.iconNumber, document.fileType);
    } else {
        // One read of the file gives the count, the reach and the icon that
        // is shown: what another program does to the file meanwhile cannot
        // come between them.
        const Result<IconFileSnapshot> read = ReadIconFile(document.iconFile.path());
        if (!IconReadable(ctx, document, read)) return false;
        entry.InitFromIcon(ctx, 0, 0, *read, cacheName, document.iconNumber, document.fileType);
    }
    if (entry.image.empty()) return false;  // not an icon-file type: nothing to read
    if (entry.width > kLargestIcon || entry.height > kLargestIcon) {
        AskUser(ctx,
                ErrorMessage("The icon is " + std::to_string(entry.width) + " x " +
                             std::to_string(entry.height) + "; at most 64 x 64 can be edited."),
                "", "Continue", "");
        return false;
    }

    int columns = editor.columns();
    int rows = editor.rows();
    if (entry.width > columns || entry.height > rows) {
        // Both dimensions follow the icon, also the one that was large enough.
        columns = entry.width;
        rows = entry.height;
    } else if (entry.width != columns || entry.height != rows) {
        if (AskUser(ctx, "//C1Resize?", "Yes", "", "No") == 1) {
            columns = entry.width;
            rows = entry.height;
        }
    }

    const HiddenPointer hidden(ctx.mouse);
    if (columns != editor.columns() || rows != editor.rows()) editor.ResizeTo(rows, columns);
    DrawEntry(ctx, editor.iconX(0), editor.iconY(0), 1, 0, 0, 1, 0, 1, entry);
    entry.Done();
    editor.Refresh(0, 0);
    return true;
}

}  // namespace

bool LoadCommand(IconEditor& editor, const Document& document, Button& loadButton) {
    if (document.iconNumber <= 0 || document.iconNumber >= document.nextIconNumber) return false;
    const HeldDown held(loadButton);
    return AskUser(editor.context(), "//C1Verify Load New Image:", "Continue", "", "Abort") == 1 &&
           PutIcon(editor, document);
}

}  // namespace kelp
