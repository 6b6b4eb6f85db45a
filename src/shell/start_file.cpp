// SPDX-License-Identifier: MIT
#include "shell/start_file.hpp"

#include "icn/icn_file.hpp"
#include "icn/snapshot.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "shell/main_screen.hpp"
#include "ui/error_message.hpp"
#include "ui/message_box.hpp"

namespace kelp {

void OpenStartFile(MainScreen& screen, std::string name) {
    Context& ctx = screen.context();
    Document& document = screen.document();
    if (!FileExists(name)) return;
    // A file that cannot be opened is refused without a word, one that
    // cannot be read with the reason, as the FileName command does.
    std::int16_t next = 0;
    if (const Result<OpenFile> file = OpenIconFile(name)) {
        const Result<IconFileSnapshot> read = ReadIconFile(*file, name);
        if (read) {
            next = NextIconNumber(*read, document.fileType);
        } else {
            AskUser(ctx, ErrorMessage(read.reason()), "", "Continue", "");
        }
    }
    if (next == 0) return;

    // A name given without a point names a file without extension.
    if (name.find('.') == std::string::npos) name += '.';
    document.iconFileName = name;
    document.nextIconNumber = next;
    document.iconNumber = 1;
    const HiddenPointer hidden(ctx.mouse);
    Remake(screen.button(MainButton::FileName), kFileNamePlace,
           FileNameLabel(document.iconFileName));
    Remake(screen.button(MainButton::IconNumber), kIconNumberPlace,
           IconNumberLabel(document.iconNumber));
}

}  // namespace kelp
