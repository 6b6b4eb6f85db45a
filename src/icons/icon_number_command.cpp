// SPDX-License-Identifier: MIT
#include "icons/icon_number_command.hpp"

#include "editor/document.hpp"
#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "icons/file_labels.hpp"
#include "icons/icon_choice_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/input_fields.hpp"

namespace kelp {

namespace {

// Where the number is typed: centred on this point, one pixel left of the
// number the button's label shows.
constexpr int kFieldX = 62;
constexpr int kFieldY = 191;

// The label's number, as "Icon:" leaves it: five cells after the text start.
constexpr int kLabelNumberX = kIconNumberPlace.x1 + 4 + 5 * 8;
constexpr int kLabelNumberY = kIconNumberPlace.y1 + 4;

// Moves the shown number from the label's place to the field's, so that the
// field's erasing of it leaves no trace of the old digits.
void ShowNumberInField(Graphics& gfx, std::int16_t number) {
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kLeftText, kTopText);
    gfx.setcolor(7);
    gfx.outtextxy(kLabelNumberX, kLabelNumberY, IntToStr(number, 3));
    gfx.settextjustify(kCenterText, kCenterText);
    gfx.setcolor(1);
    gfx.outtextxy(kFieldX, kFieldY, IntToStr(number, 3));
}

}  // namespace

void IconNumberCommand(IconEditor& editor, Document& document, Button& iconButton) {
    Context& ctx = editor.context();
    iconButton.ToggleDown();
    {
        const HiddenPointer hidden(ctx.mouse);
        ShowNumberInField(ctx.gfx, document.iconNumber);
    }

    std::int16_t n = document.iconNumber;
    ReadNumber(ctx, kFieldX, kFieldY, document.nextIconNumber, n);
    if (n == 0) {
        const TextSettingsGuard settings(ctx.gfx);
        ctx.gfx.settextjustify(kCenterText, kCenterText);  // for the icons' numbers
        IconChoiceTable(editor, document, document.iconNumber);
    } else {
        document.iconNumber = n;
    }

    const HiddenPointer hidden(ctx.mouse);
    Remake(iconButton, kIconNumberPlace, IconNumberLabel(document.iconNumber));
}

}  // namespace kelp
