// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Platform;
class Graphics;
class MouseDevice;
class Keyboard;
class MemoryBudget;
class ImageCache;
class SelectionTable;

// What the icon library and everything built on it draw, read and allocate
// with: the platform's parts, the single mouse device and the icon library's
// shared image cache and selection table. Made once per run (or per test).
struct Context {
    Platform& platform;
    Graphics& gfx;
    MouseDevice& mouse;
    Keyboard& keyboard;
    MemoryBudget& memory;
    ImageCache& cache;
    SelectionTable& selection;
};

}  // namespace kelp
