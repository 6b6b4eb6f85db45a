// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

struct Context;

// How the notice leaves the screen: as it is, for the caller's redraw to
// paint over, or with the screen under it put back.
enum class NoticeEnd { StaysForRedraw, ScreenPutBack };

// The notice that an option is only available on a VGA display, shown
// until its Continue button is clicked.
void ShowVgaOnlyNotice(Context& ctx, NoticeEnd end);

}  // namespace kelp
