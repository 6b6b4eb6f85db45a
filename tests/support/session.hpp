// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>

#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "shell/shared_objects.hpp"

namespace kelp::test {

// A fresh headless machine with the program's shared objects, for tests that
// drive the real code. The text screen is captured in `text`; the mouse
// device is not started (tests that need it call mouse.Init()).
struct Session {
    explicit Session(Script script = {}, HeadlessBackend::Options options = {})
        : backend(std::move(script), options), platform(backend, text), objects(platform) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens 640 x 350 (mode 1) or 640 x 480 (mode 2) on the VGA driver.
    void openGraphics(int mode = 1) {
        platform.graphics.registerbgidriver(LinkedDriver::EgaVga);
        int driver = kVga;
        platform.graphics.initgraph(driver, mode, "");
    }

    std::ostringstream text;
    HeadlessBackend backend;
    Platform platform;
    SharedObjects objects;
    MouseDevice& mouse = objects.mouse;
    Display& display = objects.display;
    ImageCache& cache = objects.cache;
    SelectionTable& selection = objects.selection;
    Context& ctx = objects.ctx;
    Graphics& gfx() { return platform.graphics; }
};

}  // namespace kelp::test
