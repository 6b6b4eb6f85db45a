#pragma once

#include <sstream>

#include "iconlib/context.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/backend/headless_backend.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"

namespace kelp::test {

// A fresh headless machine with the program's shared objects, for tests that
// drive the real code: Platform, MouseDevice, image cache, selection table
// and the Context over them. The text screen is captured in `text`.
struct Session {
    explicit Session(Script script = {}, HeadlessBackend::Options options = {})
        : backend(std::move(script), options),
          platform(backend, text),
          mouse(platform),
          cache(platform.memory),
          selection(platform.memory),
          ctx{platform, platform.graphics, mouse, platform.keyboard, platform.memory,
              cache,    selection} {}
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
    MouseDevice mouse;
    ImageCache cache;
    SelectionTable selection;
    Context ctx;
    Graphics& gfx() { return platform.graphics; }
};

}  // namespace kelp::test
