// SPDX-License-Identifier: MIT
#pragma once

#include "platform/backend/input_pump.hpp"
#include "platform/graphics/display_link.hpp"

namespace kelp {

class Graphics;

// Thrown by a poll that receives a close request while setCloseEndsWait is on.
struct CloseNow {};
class MouseDriver;
class Keyboard;

// A display backend: shows the framebuffer and feeds the mouse driver and the
// keyboard. The SDL backend is the program's; the headless one runs tests.
class Backend : public DisplayLink, public InputPump {
public:
    void attach(const Graphics& graphics, MouseDriver& mouse, Keyboard& keyboard) {
        graphics_ = &graphics;
        mouse_ = &mouse;
        keyboard_ = &keyboard;
        attached();
    }

    // The user asked to leave (the window's close button). The request stays
    // until the program takes it.
    bool closeRequested() const { return closeRequested_; }
    void clearCloseRequest() { closeRequested_ = false; }

    // Once the program is leaving anyway (its exit sequence), a close request
    // ends the wait at once: the poll that receives it throws CloseNow.
    void setCloseEndsWait(bool on) { closeEndsWait_ = on; }

protected:
    void requestClose() {
        closeRequested_ = true;
        if (closeEndsWait_) throw CloseNow();
    }
    // Called once the graphics, mouse driver and keyboard are known.
    virtual void attached() {}

    const Graphics* graphics_ = nullptr;
    MouseDriver* mouse_ = nullptr;
    Keyboard* keyboard_ = nullptr;

private:
    bool closeRequested_ = false;
    bool closeEndsWait_ = false;
};

}  // namespace kelp
