// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

// What the graphics interface asks of the display that shows its frame.
class DisplayLink {
public:
    virtual ~DisplayLink() = default;
    // Opens a display for a width x height frame; false when none can be
    // opened (no display server, or only a driver that shows nothing).
    virtual bool openDisplay(int width, int height) = 0;
    // The frame changed height (a mode change).
    virtual void resizeDisplay(int width, int height) = 0;
    virtual void closeDisplay() = 0;
};

}  // namespace kelp
