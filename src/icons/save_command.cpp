// SPDX-License-Identifier: MIT
#include "icons/save_command.hpp"

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "icn/icon_image.hpp"
#include "icn/write.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/chosen_file.hpp"
#include "platform/system/memory.hpp"
#include "ui/button.hpp"
#include "ui/error_message.hpp"
#include "ui/held_down.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

// Writes the icon of the preview box as the current icon: what WriteIcon
// says, after the message for anything but a write.
WriteResult WriteCurrentIcon(IconEditor& editor, const Document& document) {
    Context& ctx = editor.context();
    const int width = editor.iconWidth();
    const int height = editor.iconHeight();

    const Block image = editor.CopyIcon("Save icon procedure");
    const icn::IconImage icon{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                              image.data()};
    const WriteResult result = WriteIcon(document.iconFile.path(), document.fileType,
                                         document.iconNumber, document.nextIconNumber, icon);
    switch (result.outcome) {
        case WriteOutcome::Written:
            break;
        case WriteOutcome::DimensionsDiffer:
            AskUser(ctx, "//C4Error: Destination icon must have the same dimensions.", "",
                    "Continue", "");
            break;
        case WriteOutcome::Changed:
        case WriteOutcome::Refused:
        case WriteOutcome::Failed:
            AskUser(ctx, ErrorMessage(ShownMessage(result.message, document.iconFile)), "",
                    "Continue", "");
            break;
    }
    return result;
}

}  // namespace

bool SaveCommand(IconEditor& editor, Document& document, Button& saveButton, Button& iconButton) {
    Context& ctx = editor.context();
    const HeldDown held(saveButton);
    if (AskUser(ctx, "//C1Verify Save Icon:", "Continue", "", "Abort") != 1) return false;

    const WriteResult result = WriteCurrentIcon(editor, document);
    const bool written = result.written();
    // The count as the write left or found the file: after an append it
    // has grown by one. A file that has gone or is no icon file now
    // keeps the old count.
    if (result.nextIconNumber != 0) document.nextIconNumber = result.nextIconNumber;
    // The icon number names the icon just written: an append lands after
    // the icons another program may have added meanwhile. After a count
    // that shrank it becomes the append position, so that the next Save
    // adds an icon rather than replacing one the user has not seen.
    std::int16_t number = written ? result.number : document.iconNumber;
    if (document.nextIconNumber < number) number = document.nextIconNumber;
    if (number != document.iconNumber) {
        document.iconNumber = number;
        const HiddenPointer hidden(ctx.mouse);
        Remake(iconButton, kIconNumberPlace, IconNumberLabel(document.iconNumber));
    }
    return written;
}

}  // namespace kelp
