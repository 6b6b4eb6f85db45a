// SPDX-License-Identifier: MIT
#include "icons/file_name_command.hpp"

#include <algorithm>
#include <string>

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/chosen_file.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/error_message.hpp"
#include "ui/file_selector.hpp"
#include "ui/input_fields.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

constexpr int kTextX = 11;
constexpr int kTextY = 167;
// The field has room for this many characters; a longer name (one chosen
// from the file selector) shows its beginning.
constexpr std::size_t kFieldLength = 12;

}  // namespace

std::int16_t CountChosenFile(Context& ctx, std::string_view name, std::uint8_t fileType) {
    // One read of the file decides whether it is an icon file and gives its
    // count: a file that another program changes meanwhile is counted as
    // the read found it.
    const Result<OpenFile> file = OpenIconFile(name);
    if (!file) return 0;
    const Result<IconFileSnapshot> read = ReadIconFile(*file, name);
    if (read) return NextIconNumber(*read, fileType);
    AskUser(ctx, ErrorMessage(ShownName(read.reason())), "", "Continue", "");
    return 0;
}

void FileNameCommand(IconEditor& editor, Document& document, const FileNameButtons& buttons,
                     FileSelector& selector) {
    Context& ctx = editor.context();
    Graphics& gfx = ctx.gfx;
    MouseDevice& mouse = ctx.mouse;

    const std::string& shown = document.iconFile.name();
    std::string text = CutTo(ShownName(shown), kFieldLength);
    {
        const HiddenPointer hidden(mouse);
        gfx.settextjustify(kLeftText, kTopText);
        gfx.setcolor(7);
        gfx.outtextxy(kTextX, kTextY, ButtonFileName(shown));
        buttons.field.Show();
        gfx.setcolor(1);
        gfx.outtextxy(kTextX, kTextY, text);
        ReadText(ctx, FileNameChars(), kTextX, kTextY, text, static_cast<int>(kFieldLength));
        buttons.field.Hide();
    }

    bool browsed = false;
    std::string startDirectory;
    if (text.empty()) {
        browsed = true;
        startDirectory = selector.directory();
        {
            const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
            text = selector.Choose();
        }
        // The selector covered the grid.
        editor.RedrawGrid();
    } else if (!FileExists(text)) {
        if (AskUser(ctx, "//C1New File?", "Yes", "", "No") == 1) {
            // A name that is there by now (a link that leads nowhere, a pipe)
            // is not made or followed; that is said, other failures refuse
            // the name as it is.
            const CreateResult made = CreateEmptyFile(text);
            if (made.nameTaken) AskUser(ctx, ErrorMessage(made.message), "", "Continue", "");
        }
    }

    const std::int16_t next = CountChosenFile(ctx, text, document.fileType);

    const HiddenPointer hidden(mouse);
    if (next != 0) {
        // A name typed without a point names a file without extension.
        if (text.find('.') == std::string::npos) text += '.';
        // The file is pinned now: a file selector that changes the current
        // folder later does not move it.
        document.iconFile = ChosenFile(text);
        Remake(buttons.fileName, kFileNamePlace, FileNameLabel(document.iconFile.name()));
        document.nextIconNumber = next;
        if (document.nextIconNumber < document.iconNumber) {
            // The last icon of the new file, or the append position 1 of an
            // empty one.
            document.iconNumber =
                static_cast<std::int16_t>(std::max(document.nextIconNumber - 1, 1));
            Remake(buttons.iconNumber, kIconNumberPlace, IconNumberLabel(document.iconNumber));
        }
    } else {
        gfx.setcolor(1);
        gfx.outtextxy(kTextX, kTextY, ButtonFileName(document.iconFile.name()));
        if (browsed) selector.ChangeDirectory(startDirectory);
    }
}

}  // namespace kelp
