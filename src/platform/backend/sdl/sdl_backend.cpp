// SPDX-License-Identifier: MIT
#include "platform/backend/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/display_fit.hpp"
#include "platform/backend/frame_scaler.hpp"
#include "platform/backend/input_queue.hpp"
#include "platform/backend/present_pacing.hpp"
#include "platform/backend/sdl/app_icon.hpp"
#include "platform/backend/sdl/sdl_keys.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/key_codes.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_driver.hpp"

namespace kelp {

namespace {

// The title until the program gives one.
constexpr const char* kTitle = "KELP";
// Room left on the usable display area for the window's decorations.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 48;
// A frame changed by pointer motion only is shown at most this often (and
// at least this often while events keep coming).
constexpr Uint64 kFrameMs = 16;

// Video drivers that open "windows" nobody can see: SDL falls back to them
// when no display server is reachable.
bool ShowsNothing(std::string_view driver) {
    constexpr std::array<std::string_view, 4> kInvisible{"offscreen", "dummy", "evdev", ""};
    return std::find(kInvisible.begin(), kInvisible.end(), driver) != kInvisible.end();
}

}  // namespace

struct SdlBackend::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (canvas != nullptr) SDL_FreeSurface(canvas);
        if (window != nullptr) SDL_DestroyWindow(window);
        // Once a window was open, SDL is left to the end of the process. SDL
        // wakes its own waits with an event sent to the window over a second
        // connection to the X server, and the server may take the last one
        // only after the window is gone; SDL_Quit closes that connection,
        // reads the server's error for it, and Xlib then ends the program
        // with exit code 1. The process's end closes both connections
        // without reading anything.
        if (videoStarted && !windowOpened) SDL_Quit();
    }

    bool videoStarted = false;
    bool windowOpened = false;
    SDL_Window* window = nullptr;
    SDL_Surface* canvas = nullptr;  // only for window surfaces not of 32 bits
    Size frame{640, 350};
    InputQueue queue;
    std::uint64_t shownGeneration = 0;
    bool needsPresent = true;  // exposed, resized or never shown: the whole frame
    PresentPacer pacer;
    bool dropArrived = false;  // a file was dropped since the last poll looked
    std::string refusal;       // why the display did not open
};

SdlBackend::SdlBackend() : state_(std::make_unique<State>()) {}

SdlBackend::~SdlBackend() = default;

const std::string& SdlBackend::refusal() const {
    return state_->refusal;
}

namespace {

// The usable bounds (without task bars) of the window's display, or of the
// first display before there is a window.
bool UsableBounds(SDL_Window* window, SDL_Rect& bounds) {
    const int display = window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    return SDL_GetDisplayUsableBounds(display, &bounds) == 0;
}

// The room for the window's inside: the usable bounds less its decorations.
Size UsableArea(SDL_Window* window, Size fallback) {
    SDL_Rect bounds;
    if (!UsableBounds(window, bounds)) return fallback;
    return {bounds.w - kDecorationWidth, bounds.h - kDecorationHeight};
}

// Moves a window that has grown past the edge of the usable bounds back in.
void KeepOnScreen(SDL_Window* window) {
    SDL_Rect bounds;
    if (!UsableBounds(window, bounds)) return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;  // no window manager to ask
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    const int newX = std::max(std::min(x, bounds.x + bounds.w - w - right), bounds.x + left);
    const int newY = std::max(std::min(y, bounds.y + bounds.h - h - bottom), bounds.y + top);
    if (newX != x || newY != y) SDL_SetWindowPosition(window, newX, newY);
}

}  // namespace

namespace {

// The window system's reason, kept for standard error after the program's
// own message on the text screen: it tells the user what to mend.
bool Refused(std::string& refusal, const char* what) {
    refusal += std::string("KELP: ") + what + ": " + SDL_GetError() + "\n";
    return false;
}

// Without XDG_RUNTIME_DIR no Wayland display can be reached (unless its
// socket is named some other way), and the Wayland library says so on
// standard error before the program could say anything: SDL is then asked
// for the other drivers only. SDL_VIDEODRIVER, when set, still decides.
void SkipUnreachableWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr ||
        (wayland != nullptr && wayland[0] == '/')) {
        return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// Xlib converts the window's title, and the text typed, by the C library's
// character type; in the "C" locale a program starts in, a title with any
// character beyond ASCII is refused. The program's text is UTF-8. (Its own
// letter case rules are ASCII; nothing else reads the character type.)
void UseUtf8Text() {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
}

// The application icon on the window, for its title bar and task switcher;
// a window without it works all the same.
void SetWindowIcon(SDL_Window* window) {
    const std::span<const std::uint8_t> rgba = AppIconRgba();
    if (rgba.size() != std::size_t(kAppIconSize) * kAppIconSize * 4) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), kAppIconSize, kAppIconSize, 32, kAppIconSize * 4,
        SDL_PIXELFORMAT_ABGR8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

bool SdlBackend::openDisplay(int width, int height) {
    State& s = *state_;
    if (s.window != nullptr) {
        resizeDisplay(width, height);
        return true;
    }
    if (!s.videoStarted) {
        // Present through the window system's own framebuffer (shared memory
        // on X11) instead of a GPU texture: no OpenGL stack to load.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A desktop program: keep the screen saver and the compositor.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SIGINT and SIGTERM end the program as they end any other; only the
        // window's close button is a request to leave.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SkipUnreachableWayland();
        UseUtf8Text();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Refused(s.refusal, "no video");
        s.videoStarted = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || ShowsNothing(driver)) {
        s.refusal += "KELP: no display server reachable\n";
        SDL_Quit();
        s.videoStarted = false;
        return false;
    }

    s.frame = {width, height};
    const Size size = WindowSizeFor(s.frame, UsableArea(nullptr, s.frame));
    // Centred on the usable bounds, so a task bar does not cover it.
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (SDL_Rect bounds; UsableBounds(nullptr, bounds)) {
        x = bounds.x + std::max((bounds.w - size.width) / 2, 0);
        y = bounds.y + std::max((bounds.h - size.height) / 2, 0);
    }
    s.window = SDL_CreateWindow(title().empty() ? kTitle : title().c_str(), x, y, size.width,
                                size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s.window == nullptr) return Refused(s.refusal, "no window");
    s.windowOpened = true;
    // Never smaller than the frame at scale 1, so that no row drops out.
    SDL_SetWindowMinimumSize(s.window, width, height);
    SetWindowIcon(s.window);
    if (SDL_GetWindowSurface(s.window) == nullptr) {
        Refused(s.refusal, "no window surface");
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    // The program draws its own pointer.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    if (mouse_ != nullptr) mouse_->setRange(width - 1, height - 1);
    s.needsPresent = true;
    return true;
}

void SdlBackend::resizeDisplay(int width, int height) {
    State& s = *state_;
    const Size old = s.frame;
    s.frame = {width, height};
    if (mouse_ != nullptr) mouse_->setRange(width - 1, height - 1);
    if (s.window == nullptr) return;
    s.needsPresent = true;
    // Before the new size is asked for: the old minimum could hold a
    // shorter window back.
    SDL_SetWindowMinimumSize(s.window, width, height);
    const Uint32 flags = SDL_GetWindowFlags(s.window);
    if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) !=
        0) {
        return;  // the window keeps its size; the frame is fitted into it
    }
    // Keep the scale the window has while it still fits the display.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    const Size size = WindowSizeForNewFrame(old, {w, h}, s.frame, UsableArea(s.window, s.frame));
    SDL_SetWindowSize(s.window, size.width, size.height);
    KeepOnScreen(s.window);
}

void SdlBackend::titleChanged() {
    if (state_->window != nullptr) SDL_SetWindowTitle(state_->window, title().c_str());
}

void SdlBackend::closeDisplay() {
    State& s = *state_;
    if (s.canvas != nullptr) {
        SDL_FreeSurface(s.canvas);
        s.canvas = nullptr;
    }
    if (s.window != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    s.queue = {};
}

namespace {

// A window position (in window coordinates) as the frame pixel shown there.
Point WindowToFrame(SDL_Window* window, Size frame, int x, int y) {
    int w = 0;
    int h = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // High-DPI windows have more pixels than window coordinates.
    const Point pixel{w > 0 ? x * pw / w : x, h > 0 ? y * ph / h : y};
    return SurfaceToFrame(FitFrame(frame, {pw, ph}), frame, pixel);
}

// Full screen on the window's display and back; the frame is fitted into
// it at the largest integer scale, letterboxed.
void ToggleFullScreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int DriverButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void SdlBackend::take(const SDL_Event& event) {
    State& s = *state_;
    switch (event.type) {
        case SDL_QUIT:
            requestClose();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    requestClose();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    s.needsPresent = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION: {
            const Point p = WindowToFrame(s.window, s.frame, event.motion.x, event.motion.y);
            s.queue.push(InputEvent::motion(p.x, p.y));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = DriverButton(event.button.button);
            if (button < 0) break;
            const Point p = WindowToFrame(s.window, s.frame, event.button.x, event.button.y);
            s.queue.push(
                InputEvent::buttonChange(p.x, p.y, button, event.type == SDL_MOUSEBUTTONDOWN));
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                // The window's own key: the program never sees it.
                if (event.key.repeat == 0) {
                    ToggleFullScreen(s.window);
                    s.needsPresent = true;
                }
            } else if (const auto key = NamedKeyFor(event.key.keysym)) {
                const DosKey dos = DosKeyFor(*key);
                s.queue.push(InputEvent::key(dos.code, dos.scan));
            } else if (const auto control = ControlCodeFor(event.key.keysym)) {
                // Not repeated while held: a shortcut held a little long
                // must not also confirm what it armed.
                if (event.key.repeat == 0) s.queue.push(InputEvent::key(*control));
            }
            break;
        case SDL_DROPFILE:
            if (event.drop.file != nullptr) {
                dropFile(event.drop.file);
                SDL_free(event.drop.file);
                s.dropArrived = true;
            }
            break;
        case SDL_TEXTINPUT:
            for (const std::uint8_t code : TypedCodes(event.text.text)) {
                s.queue.push(InputEvent::key(code));
            }
            break;
        default:
            break;
    }
}

bool SdlBackend::frameStale() const {
    const State& s = *state_;
    return s.needsPresent || (graphics_ != nullptr && graphics_->generation() != s.shownGeneration);
}

void SdlBackend::present() {
    State& s = *state_;
    const bool wholeFrame = s.needsPresent;
    s.needsPresent = false;
    s.pacer.presented(SDL_GetTicks64());
    if (graphics_ == nullptr) return;
    s.shownGeneration = graphics_->generation();

    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (surface == nullptr) return;
    // The window surface is 32 bits on every common display; other depths
    // are drawn into a 32-bit canvas first and converted by SDL.
    SDL_Surface* target = surface;
    if (surface->format->BytesPerPixel != 4) {
        if (s.canvas == nullptr || s.canvas->w != surface->w || s.canvas->h != surface->h) {
            if (s.canvas != nullptr) SDL_FreeSurface(s.canvas);
            s.canvas = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_RGB888);
            if (s.canvas == nullptr) return;
        }
        target = s.canvas;
    }

    std::array<std::uint32_t, 16> palette;
    for (int c = 0; c < 16; ++c) {
        const Rgb rgb = graphics_->displayColour(c);
        palette[c] = SDL_MapRGB(target->format, static_cast<Uint8>(rgb.red),
                                static_cast<Uint8>(rgb.green), static_cast<Uint8>(rgb.blue));
    }
    const std::uint32_t black = SDL_MapRGB(target->format, 0, 0, 0);
    const Size frame{graphics_->width(), graphics_->height()};

    // The whole frame after an expose, a resize or a palette change; else
    // only the areas that changed since the last present.
    const FrameChanges::Taken changes = graphics_->takeChanges();
    const bool whole = wholeFrame || changes.whole;
    if (!whole && changes.areas.empty()) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    const PixelTarget pixels{
        static_cast<std::uint8_t*>(target->pixels), target->pitch, {target->w, target->h}};
    std::vector<SDL_Rect> rects;
    if (whole) {
        ScaleFrame(graphics_->frame(), frame, palette, black, pixels);
    } else {
        for (const FrameArea& area : changes.areas) {
            const FrameRect r = ScaleArea(graphics_->frame(), frame, palette, pixels, area);
            if (r.width > 0) rects.push_back({r.x, r.y, r.width, r.height});
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (whole) {
        if (target != surface) SDL_BlitSurface(target, nullptr, surface, nullptr);
        SDL_UpdateWindowSurface(s.window);
        return;
    }
    if (rects.empty()) return;
    if (target != surface) {
        for (SDL_Rect& r : rects) {
            SDL_Rect to = r;
            SDL_BlitSurface(target, &r, surface, &to);
        }
    }
    SDL_UpdateWindowSurfaceRects(s.window, rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::waitForEvent(std::uint32_t timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeoutMs)) != 0) take(event);
}

void SdlBackend::waitForEvent() {
    SDL_Event event;
    if (SDL_WaitEvent(&event) != 0) take(event);
}

void SdlBackend::pump() {
    State& s = *state_;
    if (s.window == nullptr || mouse_ == nullptr || keyboard_ == nullptr) {
        SDL_Delay(10);  // nothing to show or feed: no input will come
        return;
    }

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        take(event);
    // The frame as it is now answers a click or a key taken by an earlier
    // poll; the input this poll takes is answered after it.
    const InputQueue::Took took = s.queue.applyNext(*mouse_, *keyboard_);
    // A dropped file is input too: the program is to look at it, and what
    // it draws then answers it.
    const bool dropped = std::exchange(s.dropArrived, false);

    const PollStep step = s.pacer.step(took != InputQueue::Took::Nothing || dropped, frameStale(),
                                       SDL_GetTicks64(), kFrameMs);
    switch (step.kind) {
        case PollStep::Kind::Return:
            break;
        case PollStep::Kind::Present:
            present();
            break;
        case PollStep::Kind::Wait:
            waitForEvent(static_cast<Uint32>(step.timeoutMs));
            break;
        case PollStep::Kind::Sleep:
            // At rest: nothing to show and nothing waiting. Sleep until the
            // window system has an event for us, however long that is; the
            // program has no timers, so nothing else could need it sooner.
            waitForEvent();
            break;
    }
    if (took == InputQueue::Took::ButtonOrKey || dropped) s.pacer.tookInput();
}

}  // namespace kelp
