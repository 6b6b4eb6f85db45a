// SPDX-License-Identifier: MIT
#include "icons/file_type_command.hpp"

#include <array>
#include <string>

#include "editor/document.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "icons/file_type_menu_layout.hpp"
#include "icons/file_types.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "ui/button.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

// The menu: one entry per type from 1, the last (Exit) in red and pressed,
// on a panel that saves the screen under it.
void DrawMenu(Button& panel, std::array<Button, 2>& entries) {
    for (int t = 1; t <= 2; ++t) {
        entries[static_cast<std::size_t>(t - 1)].Init(
            FileTypeEntryRect(t), "//C1//JH//JV" + std::string(kFileTypeNames[t]));
    }
    Button& exitEntry = entries[1];
    exitEntry.SetFaceColour(4);
    panel.Init(kFileTypePanel, "");
    panel.SetSaveBackground(true);
    panel.Show();
    for (Button& entry : entries)
        entry.Show();
    exitEntry.ToggleDown();
}

}  // namespace

void FileTypeCommand(Context& ctx, Document& document, Button& fileTypeButton) {
    MouseDevice& mouse = ctx.mouse;
    std::array<Button, 2> entries{Button(ctx), Button(ctx)};
    Button panel(ctx);
    {
        const HiddenPointer hidden(mouse);
        fileTypeButton.SetFaceColour(2);
        fileTypeButton.ToggleDown();
        fileTypeButton.Show();
        DrawMenu(panel, entries);
    }

    int choice = 0;
    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        // Escape leaves as the menu's Exit does.
        choice = WaitForZone(mouse, ctx.keyboard, MakeZoneList(kFileTypeZones),
                             {Keyboard::kEscape, kExitFileType});
    }
    if (choice != kExitFileType) document.fileType = static_cast<std::uint8_t>(choice);

    {
        const HiddenPointer hidden(mouse);
        panel.Hide();  // its background comes back and takes the menu with it
        Remake(fileTypeButton, kFileTypePlace, FileTypeLabel(document.fileType));
    }
    panel.Done();
    for (Button& entry : entries)
        entry.Done();
}

}  // namespace kelp
