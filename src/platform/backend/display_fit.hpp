// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Where the frame appears on a surface: its upper-left corner and size.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameRect&) const = default;
};

// The frame on a surface: the largest integer scale that fits, centred; when
// even scale 1 does not fit, scaled down to fit, keeping its aspect.
FrameRect FitFrame(Size frame, Size surface);

// A window's size for the frame within an area (the usable display bounds
// less the decorations): the frame at the largest integer scale that fits,
// at least 1; scaled down keeping its aspect when scale 1 does not fit.
Size WindowSizeFor(Size frame, Size area);

// The same, but at most at the given scale: a mode change keeps the scale
// the user chose while it still fits.
Size WindowSizeFor(Size frame, Size area, int maxScale);

// A window's new size when its frame changes size (a mode change): the
// frame at the integer scale the window shows the old frame at (at least 1),
// as large as still fits the area; scaled down keeping its aspect when
// scale 1 does not fit.
Size WindowSizeForNewFrame(Size oldFrame, Size window, Size newFrame, Size area);

// The frame pixel shown at surface pixel p, clamped to the frame. The
// inverse of the nearest-neighbour mapping FrameColumn / FrameRow.
Point SurfaceToFrame(const FrameRect& shown, Size frame, Point p);

// The frame column shown at column dx (0 <= dx < shown.width) of the shown
// rectangle; rows likewise.
inline int FrameColumn(const FrameRect& shown, Size frame, int dx) {
    return dx * frame.width / shown.width;
}
inline int FrameRow(const FrameRect& shown, Size frame, int dy) {
    return dy * frame.height / shown.height;
}

}  // namespace kelp
