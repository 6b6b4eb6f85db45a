#pragma once

#include "platform/display_link.hpp"
#include "platform/input_pump.hpp"

namespace kelp {

class Graphics;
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

protected:
    void requestClose() { closeRequested_ = true; }
    // Called once the graphics, mouse driver and keyboard are known.
    virtual void attached() {}

    const Graphics* graphics_ = nullptr;
    MouseDriver* mouse_ = nullptr;
    Keyboard* keyboard_ = nullptr;

private:
    bool closeRequested_ = false;
};

}  // namespace kelp
