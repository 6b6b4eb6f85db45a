// SPDX-License-Identifier: MIT
#include "shell/start_file.hpp"

#include <utility>

#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "icons/file_name_command.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/system/chosen_file.hpp"
#include "shell/main_screen.hpp"

namespace kelp {

namespace {

// Makes file, which holds icons up to next - 1, the current file at icon 1,
// shown on the FileName and Icon buttons.
void TakeIconFile(MainScreen& screen, ChosenFile file, std::int16_t next) {
    Context& ctx = screen.context();
    Document& document = screen.document();
    document.iconFile = std::move(file);
    document.nextIconNumber = next;
    document.iconNumber = 1;
    const HiddenPointer hidden(ctx.mouse);
    Remake(screen.button(MainButton::FileName), kFileNamePlace,
           FileNameLabel(document.iconFile.name()));
    Remake(screen.button(MainButton::IconNumber), kIconNumberPlace,
           IconNumberLabel(document.iconNumber));
}

}  // namespace

void OpenStartFile(MainScreen& screen, std::string name) {
    // A file that cannot be opened is counted as 0, without a message.
    const std::int16_t next = CountChosenFile(screen.context(), name, screen.document().fileType);
    if (next == 0) return;
    // A name given without a point names a file without extension.
    if (name.find('.') == std::string::npos) name += '.';
    TakeIconFile(screen, ChosenFile(std::move(name)), next);
}

void OpenDroppedFile(MainScreen& screen, const std::string& path) {
    const std::int16_t next = CountChosenFile(screen.context(), path, screen.document().fileType);
    if (next == 0) return;
    TakeIconFile(screen, ChosenFile::FromPath(path), next);
}

}  // namespace kelp
