// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class MainScreen;

// The Video-Mode command: a menu under the menu bar names the mode in use
// and offers EGAHi (mode 1, 640 x 350) and VGAHi (mode 2, 640 x 480); it
// stays open until one of the two is clicked. Choosing the other mode
// rebuilds the main screen in it, keeping the tool, the colours, Grid Lock
// and the file settings, with an empty 32 x 20 icon; an icon not saved is
// asked about first, as Load asks. With a driver of a single mode a notice
// says so instead. The pointer moves freely over the menu and the notice.
void VideoModeCommand(MainScreen& screen);

}  // namespace kelp
