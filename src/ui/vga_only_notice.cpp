// SPDX-License-Identifier: MIT
#include "ui/vga_only_notice.hpp"

#include "ui/button.hpp"
#include "ui/screen_rect.hpp"

namespace kelp {

namespace {

// clang-format off
constexpr LabelledRect kNotice{{175, 166, 455, 210}, "//C1//JHThis option only available on VGA"};
// Lies wholly inside kNotice (275 to 355 within 175 to 455, 185 to 205 within 166 to 210), so the
// one Hide of the notice covers this button's area too.
constexpr LabelledRect kContinue{{275, 185, 355, 205}, "//C1//JH//JVContinue"};
// clang-format on

}  // namespace

void ShowVgaOnlyNotice(Context& ctx, NoticeEnd end) {
    const bool putBack = end == NoticeEnd::ScreenPutBack;
    Button notice(ctx);
    notice.Init(kNotice);
    notice.SetSaveBackground(putBack);
    Button continueButton(ctx);
    continueButton.Init(kContinue);
    notice.Show();
    while (!continueButton.Press()) {
    }
    // With StaysForRedraw no background was asked for, so Hide is skipped and both boxes stay on
    // screen.
    if (!putBack) return;
    notice.Hide();
    continueButton.Done();
    notice.Done();
}

}  // namespace kelp
