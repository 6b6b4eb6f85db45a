// SPDX-License-Identifier: MIT
#include "platform/backend/web/web_backend.hpp"

#include <emscripten.h>

#include <span>
#include <utility>

#include "platform/backend/frame_scaler.hpp"
#include "platform/backend/web/web_keys.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_driver.hpp"

// The page's side (web_library.js).
extern "C" {
void kelp_web_attach(kelp::WebBackend* backend);
void kelp_web_open(int width, int height);
void kelp_web_present(const std::uint32_t* rgba, int width, int height, const int* rects,
                      int count);
int kelp_web_wait(int untilFrame);
void kelp_web_set_title(const char* title);
void kelp_web_set_document(const char* path);
void kelp_web_ended(int exitCode, const char* line);
}

namespace kelp {

namespace {

// A frame changed by pointer motion only is shown at most this often (and
// at least this often while events keep coming), as in the window.
constexpr std::uint64_t kFrameMs = 16;

std::uint64_t NowMs() {
    return static_cast<std::uint64_t>(emscripten_get_now());
}

// A colour as the canvas's RGBA bytes, read as one little-endian word.
std::uint32_t CanvasPixel(Rgb rgb) {
    return static_cast<std::uint32_t>(rgb.red) | static_cast<std::uint32_t>(rgb.green) << 8 |
           static_cast<std::uint32_t>(rgb.blue) << 16 | 0xFF000000u;
}

// The modifier bits of the page's key calls.
constexpr int kCtrl = 1;
constexpr int kAlt = 2;
constexpr int kMeta = 4;
constexpr int kAltGraph = 8;

}  // namespace

WebBackend::WebBackend() {
    kelp_web_attach(this);
}

bool WebBackend::openDisplay(int width, int height) {
    resizeDisplay(width, height);
    open_ = true;
    return true;
}

void WebBackend::resizeDisplay(int width, int height) {
    frame_ = {width, height};
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
    if (mouse_ != nullptr) mouse_->setRange(width - 1, height - 1);
    needsPresent_ = true;
    kelp_web_open(width, height);
}

// The canvas keeps the last screen: the page shows it under its ending line.
void WebBackend::closeDisplay() {
    open_ = false;
    queue_ = {};
}

void WebBackend::titleChanged() {
    kelp_web_set_title(title().c_str());
}

void WebBackend::documentFileChanged() {
    kelp_web_set_document(documentFile().c_str());
}

void WebBackend::ended(int exitCode, const std::string& line) {
    kelp_web_ended(exitCode, line.c_str());
}

void WebBackend::motion(int x, int y) {
    queue_.push(InputEvent::motion(x, y));
}

void WebBackend::button(int x, int y, int button, bool down) {
    queue_.push(InputEvent::buttonChange(x, y, button, down));
}

bool WebBackend::key(int modifiers, bool repeat) {
    keyName_.back() = '\0';
    const KeyModifiers held{.ctrl = (modifiers & kCtrl) != 0,
                            .alt = (modifiers & kAlt) != 0,
                            .meta = (modifiers & kMeta) != 0,
                            .altGraph = (modifiers & kAltGraph) != 0};
    const std::vector<InputEvent> events = KeyEventsFor(keyName_.data(), held, repeat);
    for (const InputEvent& event : events)
        queue_.push(event);
    return !events.empty();
}

bool WebBackend::frameStale() const {
    return needsPresent_ || (graphics_ != nullptr && graphics_->generation() != shownGeneration_);
}

void WebBackend::present() {
    const bool wholeFrame = std::exchange(needsPresent_, false);
    pacer_.presented(NowMs());
    if (graphics_ == nullptr) return;
    shownGeneration_ = graphics_->generation();

    std::array<std::uint32_t, 16> palette;
    for (int c = 0; c < 16; ++c)
        palette[c] = CanvasPixel(graphics_->displayColour(c));
    const Size frame{graphics_->width(), graphics_->height()};
    if (frame != frame_) return;  // a mode change whose resize is still to come
    const PixelTarget target{reinterpret_cast<std::uint8_t*>(pixels_.data()), frame.width * 4,
                             frame};

    // The whole frame after a resize or a palette change; else only the
    // rows that changed since the last present.
    const FrameChanges::Taken changes = graphics_->takeChanges();
    std::vector<int> rects;
    if (wholeFrame || changes.whole) {
        ScaleFrame(graphics_->frame(), frame, palette, 0xFF000000u, target);
        rects = {0, 0, frame.width, frame.height};
    } else {
        for (const FrameArea& area : changes.areas) {
            const FrameRect r = ScaleArea(graphics_->frame(), frame, palette, target, area);
            if (r.width > 0) rects.insert(rects.end(), {r.x, r.y, r.width, r.height});
        }
    }
    if (rects.empty()) return;
    kelp_web_present(pixels_.data(), frame.width, frame.height, rects.data(),
                     static_cast<int>(rects.size() / 4));
}

void WebBackend::pump() {
    if (!open_ || mouse_ == nullptr || keyboard_ == nullptr) {
        kelp_web_wait(0);  // nothing to show or feed: only input wakes it
        return;
    }
    // The frame as it is now answers a click or a key taken by an earlier
    // poll; the input this poll takes is answered after it.
    const InputQueue::Took took = queue_.applyNext(*mouse_, *keyboard_);
    switch (pacer_.step(took != InputQueue::Took::Nothing, frameStale(), NowMs(), kFrameMs).kind) {
        case PollStep::Kind::Return:
            break;
        case PollStep::Kind::Present:
            present();
            break;
        case PollStep::Kind::Wait:
            // A motion frame waits for the page's next animation frame,
            // unless input comes first; the browser's frames pace it.
            if (kelp_web_wait(1) != 0 && frameStale()) present();
            break;
        case PollStep::Kind::Sleep:
            // At rest: the page runs nothing until the next input event.
            kelp_web_wait(0);
            break;
    }
    if (took == InputQueue::Took::ButtonOrKey) pacer_.tookInput();
}

}  // namespace kelp

// The page's input calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kelp_web_motion(kelp::WebBackend* backend, int x, int y) {
    backend->motion(x, y);
}

EMSCRIPTEN_KEEPALIVE void kelp_web_button(kelp::WebBackend* backend, int x, int y, int button,
                                          int down) {
    backend->button(x, y, button, down != 0);
}

EMSCRIPTEN_KEEPALIVE char* kelp_web_key_name(kelp::WebBackend* backend) {
    return backend->keyName();
}

EMSCRIPTEN_KEEPALIVE int kelp_web_key(kelp::WebBackend* backend, int modifiers, int repeat) {
    return backend->key(modifiers, repeat != 0) ? 1 : 0;
}
}
