// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/backend.hpp"

union SDL_Event;

namespace kelp {

// The program's display: a resizable SDL2 window showing the framebuffer at
// an integer scale, without an OpenGL context; its events feed the mouse
// driver and the keyboard.
class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool openDisplay(int width, int height) override;
    void resizeDisplay(int width, int height) override;
    void closeDisplay() override;
    void pump() override;

    // Why the display did not open, in the window system's words (one line
    // each, for standard error); empty while nothing was refused.
    const std::string& refusal() const;

protected:
    void titleChanged() override;

private:
    struct State;
    void take(const SDL_Event& event);  // one SDL event into the waiting input
    bool frameStale() const;
    void present();
    void waitForEvent(std::uint32_t timeoutMs);
    void waitForEvent();  // as long as it takes

    std::unique_ptr<State> state_;
};

}  // namespace kelp
