#include "icons/save_command.hpp"

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "iconlib/icn_file.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/memory.hpp"
#include "ui/button.hpp"
#include "ui/error_message.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

// Writes the icon of the preview box as the current icon; true when written.
bool WriteCurrentIcon(IconEditor& editor, const Document& document) {
    Context& ctx = editor.context();
    const int width = editor.grid.columns;
    const int height = editor.grid.rows;
    const Button& box = editor.previewBox();
    const int left = box.x1 + 4;
    const int top = box.y1 + 3;

    IconEntry entry;
    entry.width = static_cast<std::int16_t>(width);
    entry.height = static_cast<std::int16_t>(height);
    Block image = Allocate(ctx.memory,
                           static_cast<std::uint16_t>(
                               Graphics::imagesize(left, top, left + width - 1, top + height - 1)),
                           "Save icon procedure");
    ctx.mouse.HidePointer();
    ctx.gfx.getimage(left, top, left + width - 1, top + height - 1, image.data());
    ctx.mouse.ShowPointer();
    entry.image = image.data();

    const WriteResult result =
        WriteIcon(document.iconFileName, document.fileType, document.iconNumber, entry);
    entry.image = {};  // the image is ours, not the cache's
    switch (result.outcome) {
        case WriteOutcome::Written:
            return true;
        case WriteOutcome::DimensionsDiffer:
            AskUser(ctx, "//C4Error: Destination icon must have the same dimensions.", "",
                    "Continue", "");
            return false;
        case WriteOutcome::Refused:
        case WriteOutcome::Failed:
            AskUser(ctx, ErrorMessage(result.message), "", "Continue", "");
            return false;
    }
    return false;
}

}  // namespace

bool SaveCommand(IconEditor& editor, Document& document, Button& saveButton) {
    Context& ctx = editor.context();
    ctx.mouse.HidePointer();
    saveButton.ToggleDown();
    ctx.mouse.ShowPointer();

    bool written = false;
    if (AskUser(ctx, "//C1Verify Save Icon:", "Continue", "", "Abort") == 1) {
        written = WriteCurrentIcon(editor, document);
        // After an append the next number grows by one; the icon number now
        // names the icon just written. A file that has gone keeps the old
        // count rather than ending the program.
        if (FileExists(document.iconFileName)) {
            document.nextIconNumber = NextIconNumber(document.iconFileName, document.fileType);
        }
    }

    ctx.mouse.HidePointer();
    saveButton.ToggleDown();
    ctx.mouse.ShowPointer();
    return written;
}

}  // namespace kelp
