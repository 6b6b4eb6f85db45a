// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // The window's title (UTF-8). The window is told only when it changes.
    void setTitle(std::string_view title) {
        if (title == title_) return;
        title_ = title;
        titleChanged();
    }
    const std::string& title() const { return title_; }

    // The path of the icon file the title names, for a display that offers
    // the file itself (the web page's Download). Told only when it changes.
    void setDocumentFile(std::string_view path) {
        if (path == documentFile_) return;
        documentFile_ = path;
        documentFileChanged();
    }
    const std::string& documentFile() const { return documentFile_; }

    // Files dropped on the window, oldest first, as paths of the file
    // system; they wait until the program takes them.
    bool fileDropped() const { return !droppedFiles_.empty(); }
    std::optional<std::string> takeDroppedFile() {
        if (droppedFiles_.empty()) return std::nullopt;
        std::string path = std::move(droppedFiles_.front());
        droppedFiles_.pop_front();
        return path;
    }
    // Lets go of the files dropped so far (dropped while a screen that does
    // not take them was up).
    void clearDroppedFiles() { droppedFiles_.clear(); }

protected:
    void requestClose() {
        closeRequested_ = true;
        if (closeEndsWait_) throw CloseNow();
    }
    void dropFile(std::string path) { droppedFiles_.push_back(std::move(path)); }
    // Called once the graphics, mouse driver and keyboard are known.
    virtual void attached() {}
    // The title has changed; title() holds the new one.
    virtual void titleChanged() {}
    // The document's file has changed; documentFile() holds the new one.
    virtual void documentFileChanged() {}

    const Graphics* graphics_ = nullptr;
    MouseDriver* mouse_ = nullptr;
    Keyboard* keyboard_ = nullptr;

private:
    bool closeRequested_ = false;
    bool closeEndsWait_ = false;
    std::string title_;
    std::string documentFile_;
    std::deque<std::string> droppedFiles_;
};

}  // namespace kelp
