// SPDX-License-Identifier: MIT
#include "icons/file_type_command.hpp"

#include <array>
#include <string>

#include "editor/document.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "icons/file_types.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "ui/button.hpp"

namespace kelp {

void FileTypeCommand(Context& ctx, Document& document, Button& fileTypeButton) {
    MouseDevice& mouse = ctx.mouse;
    mouse.HidePointer();
    fileTypeButton.SetFaceColor(2);
    fileTypeButton.ToggleDown();
    fileTypeButton.Show();

    // The menu: one entry per type from 1, the last (Exit) in red.
    std::array<Button, 2> entries{Button(ctx), Button(ctx)};
    std::array<HotZone, 2> zones{};
    for (int i = 1; i <= 2; ++i) {
        Button& entry = entries[static_cast<std::size_t>(i - 1)];
        const int y1 = 109 + 17 * i;
        const int y2 = 123 + 17 * i;
        entry.Init(90, y1, 185, y2, "//C1//JH//JV" + std::string(kFileTypeNames[i]));
        zones[static_cast<std::size_t>(i - 1)] = {
            90, static_cast<std::int16_t>(y1), 185, static_cast<std::int16_t>(y2), 2, 1, 5};
    }
    Button& exitEntry = entries[1];
    exitEntry.SetFaceColor(4);
    Button panel(ctx);
    panel.Init(86, 123, 189, 162, "");
    panel.SetSaveBackground(true);
    panel.Show();
    for (Button& entry : entries)
        entry.Show();
    exitEntry.ToggleDown();
    mouse.ShowPointer();

    int choice = 0;
    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        const WordList zoneList = MakeZoneList(zones);
        do {
            mouse.PollZones(zoneList, true, true);
        } while (mouse.ZoneIndex() == 0);
        choice = mouse.ZoneIndex();
    }
    if (choice != kExitFileType) document.fileType = static_cast<std::uint8_t>(choice);

    mouse.HidePointer();
    panel.Hide();  // its background comes back and takes the menu with it
    Remake(fileTypeButton, kFileTypePlace, FileTypeLabel(document.fileType));
    mouse.ShowPointer();
    panel.Done();
    for (Button& entry : entries)
        entry.Done();
}

}  // namespace kelp
