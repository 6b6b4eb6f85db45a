// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include "platform/backend/backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_driver.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

// The machine the program runs on: display backend, graphics interface,
// mouse driver, keyboard, heap and text screen. One per run (or per test).
class Platform {
public:
    Platform(Backend& backend, std::ostream& textScreen)
        : backend(backend),
          graphics(backend),
          mouseDriver(backend),
          keyboard(backend),
          textScreen(textScreen) {
        backend.attach(graphics, mouseDriver, keyboard);
    }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Backend& backend;
    Graphics graphics;
    MouseDriver mouseDriver;
    Keyboard keyboard;
    MemoryBudget memory;
    std::ostream& textScreen;
};

}  // namespace kelp
