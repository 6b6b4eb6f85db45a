// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/backend/display_fit.hpp"
#include "platform/backend/input_queue.hpp"
#include "platform/backend/present_pacing.hpp"

namespace kelp {

// The program's display in a web page: the framebuffer on the page's
// canvas, one canvas pixel a frame pixel (the page scales it), fed by the
// page's mouse and key events. Every wait for input yields to the page and
// resumes on the next input event (or, while a frame changed by motion
// waits to be shown, on the next animation frame), so a page at rest runs
// no script.
class WebBackend : public Backend {
public:
    WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool openDisplay(int width, int height) override;
    void resizeDisplay(int width, int height) override;
    void closeDisplay() override;
    void pump() override;

    // Input from the page, in frame pixels and browser key names.
    void motion(int x, int y);
    void button(int x, int y, int button, bool down);
    // The key named in keyName(); true when the program takes it (the page
    // then keeps the browser from acting on it too).
    bool key(int modifiers, bool repeat);
    // Where the page writes a key's name (UTF-8, NUL-terminated) before it
    // calls key().
    char* keyName() { return keyName_.data(); }

    // The end of the run: the page shows the last screen with the line.
    void ended(int exitCode, const std::string& line);

protected:
    void titleChanged() override;
    void documentFileChanged() override;

private:
    bool frameStale() const;
    void present();

    Size frame_{640, 350};
    bool open_ = false;
    InputQueue queue_;
    std::vector<std::uint32_t> pixels_;  // the frame in RGBA, as the canvas takes it
    std::uint64_t shownGeneration_ = 0;
    bool needsPresent_ = true;  // resized or never shown: the whole frame
    PresentPacer pacer_;
    std::array<char, 64> keyName_{};
};

}  // namespace kelp
