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

void OpenStartFile(MainScreen& screen, std::string name) {
    Context& ctx = screen.context();
    Document& document = screen.document();
    if (!FileExists(name)) return;
    const std::int16_t next = CountChosenFile(ctx, name, document.fileType);
    if (next == 0) return;

    // A name given without a point names a file without extension.
    if (name.find('.') == std::string::npos) name += '.';
    document.iconFile = ChosenFile(std::move(name));
    document.nextIconNumber = next;
    document.iconNumber = 1;
    const HiddenPointer hidden(ctx.mouse);
    Remake(screen.button(MainButton::FileName), kFileNamePlace,
           FileNameLabel(document.iconFile.name()));
    Remake(screen.button(MainButton::IconNumber), kIconNumberPlace,
           IconNumberLabel(document.iconNumber));
}

}  // namespace kelp
