// SPDX-License-Identifier: MIT
#pragma once

#include "iconlib/context.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/input/mouse_device.hpp"
#include "ui/file_selector.hpp"

namespace kelp {

class Platform;

// The program's shared objects over one platform: the single mouse device,
// the display set-up, the icon library's image cache and selection table,
// the Context that hands them down and the long-lived file selector of the
// icon files. The program's start, the test
// sessions and the benchmarks all make them here, so a new shared object is
// added once.
class SharedObjects {
public:
    explicit SharedObjects(Platform& platform);
    SharedObjects(const SharedObjects&) = delete;
    SharedObjects& operator=(const SharedObjects&) = delete;

    // The start-ups, in the program's order: the mouse device (reset while
    // the screen is still in text mode), the icon library, then the file
    // selector in the current directory. The display set-up starts with its
    // remembered request empty.
    void StartUp();

    MouseDevice mouse;
    Display display;
    ImageCache cache;
    SelectionTable selection;
    Context ctx;
    FileSelector selector;
};

}  // namespace kelp
