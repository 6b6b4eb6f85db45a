// SPDX-License-Identifier: MIT
#include "ui/button.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "iconlib/context.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "ui/formatted_text.hpp"

namespace kelp {

namespace {

// Draws a Button on the screen, keeps the pixels under it when asked to, and puts them back later.
// Show paints the face first, then the frame, the label and the icons. A saved background lives in
// two images plus the corner they were taken from, and a non-zero upperSize marks it as held.
// ToggleDown, ShowAt and Press build on the same drawing, so they change fields such as down,
// faceColour or the rectangle before they draw. Press and ShowAt set the borrowed fields back
// afterwards.
constexpr std::size_t kMaxLabel = 255;
constexpr std::string_view kSaveLabel = "Button show with save image";

}  // namespace

void Button::Init(int left, int top, int right, int bottom, std::string_view text) {
    x1 = static_cast<std::int16_t>(left);
    y1 = static_cast<std::int16_t>(top);
    x2 = static_cast<std::int16_t>(right);
    y2 = static_cast<std::int16_t>(bottom);
    shown = false;
    faceColour = 7;
    clearColour = 0;
    frameWidth = 1;
    label = std::string(text.substr(0, kMaxLabel));
    down = false;
    saveBackground = false;
    // Drops a held background without drawing it, so Init leaves the screen as it is.
    ReleaseBackground();
    icons.Init();
}

void Button::Done() {
    icons.Done();
}

// Saves the screen 3 pixels around the Button, cut to the screen, in two
// halves that share the middle row. False when the total free memory cannot
// hold both (or a half is too large for one image): nothing is held then.
bool Button::SaveBackground() {
    Graphics& gfx = ctx_->gfx;
    const int left = std::max(x1 - 3, 0);
    const int top = std::max(y1 - 3, 0);
    const int right = std::min(x2 + 3, gfx.getmaxx());
    const int bottom = std::min(y2 + 3, gfx.getmaxy());
    // For y1 = 10 and y2 = 30 on a tall enough screen, top is 7, bottom 33 and middle 20: the
    // halves are rows 7 to 20 and 20 to 33.
    const int middle = (bottom - top) / 2 + top;
    const unsigned upper = Graphics::imagesize(left, top, right, middle);
    const unsigned lower = Graphics::imagesize(left, middle, right, bottom);
    if (upper == 0 || lower == 0 || upper + lower >= ctx_->memory.totalFree()) {
        upperSize = 0;
        lowerSize = 0;
        return false;
    }
    upperSize = static_cast<std::uint16_t>(upper);
    lowerSize = static_cast<std::uint16_t>(lower);
    upperImage = Allocate(ctx_->memory, upperSize, kSaveLabel);
    lowerImage = Allocate(ctx_->memory, lowerSize, kSaveLabel);
    gfx.getimage(left, top, right, middle, upperImage.data());
    gfx.getimage(left, middle, right, bottom, lowerImage.data());
    // The corner is kept after cutting to the screen and apart from x1 and y1, so the images go
    // back to the right place even if the rectangle has changed since.
    saved_ = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
              static_cast<std::int16_t>(middle)};
    return true;
}

// Puts a held background back where it was taken and releases it.
void Button::RestoreBackground() {
    // Testing one size is enough, because SaveBackground sets both sizes or neither.
    if (upperSize == 0) return;
    Graphics& gfx = ctx_->gfx;
    gfx.putimage(saved_.left, saved_.top, upperImage.data(), PutMode::Copy);
    gfx.putimage(saved_.left, saved_.middle, lowerImage.data(), PutMode::Copy);
    ReleaseBackground();
}

void Button::ReleaseBackground() {
    Release(upperImage);
    Release(lowerImage);
    upperSize = 0;
    lowerSize = 0;
}

// The two-pixel bevel: light top and left, dark right and bottom when
// raised, the reverse when sunken.
void Button::DrawFrame() {
    Graphics& gfx = ctx_->gfx;
    // Raised gives light 15 and dark 8; down gives light 8 and dark 15.
    const int shade = down ? 0 : 7;
    const int light = shade + 8;
    const int dark = 15 - shade;
    gfx.setcolor(light);
    gfx.line(x1, y1, x2, y1);
    gfx.line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    gfx.line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    gfx.line(x1, y1, x1, y2);
    // Drawn after the light lines, so the top right and bottom left corners, which both sets
    // touch, end up dark.
    gfx.setcolor(dark);
    gfx.line(x2, y1, x2, y2);
    gfx.line(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    gfx.line(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    gfx.line(x1, y2, x2, y2);
}

void Button::Show() {
    Graphics& gfx = ctx_->gfx;
    MouseDevice& mouse = ctx_->mouse;
    const LineSettings lines = gfx.getlinesettings();
    const HiddenPointer hidden(mouse);
    // Must come before the new save, which would otherwise capture the Button's own pixels as
    // background.
    RestoreBackground();
    // Leaves before the colour and line style are changed, so there is nothing to set back here.
    if (saveBackground && !SaveBackground()) return;
    const int colour = gfx.getcolor();
    gfx.setfillstyle(FillStyle::Solid, faceColour);
    gfx.bar(x1, y1, x2, y2);
    gfx.setlinestyle(LineStyle::Solid, 0, frameWidth);
    DrawFrame();
    if (!label.empty()) DrawFormattedText(*ctx_, *this);
    DrawEntry(*ctx_, x1, y1, 1, 0, 0, 1, 1, 0, icons);
    DrawChain(*ctx_, x1, y1, 1, 0, 0, 1, 1, 0, icons);
    gfx.setlinestyle(lines.style, lines.pattern, lines.thickness);
    gfx.setcolor(colour);
    shown = true;
}

void Button::Hide() {
    const HiddenPointer hidden(ctx_->mouse);
    if (saveBackground && upperSize > 0) {
        RestoreBackground();
    } else {
        // A background held after saveBackground was switched off is let go
        // rather than kept until the next Show.
        ReleaseBackground();
        Graphics& gfx = ctx_->gfx;
        gfx.setfillstyle(FillStyle::Solid, clearColour);
        gfx.bar(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
    }
    shown = false;
}

void Button::ShowAt(int x, int y) {
    const std::array<std::int16_t, 4> rect{x1, y1, x2, y2};
    // The Button's own saved background stays untouched by the copy.
    Block heldUpper = std::move(upperImage);
    Block heldLower = std::move(lowerImage);
    // With the size at 0, the RestoreBackground inside Show returns at once and leaves the
    // original's background alone.
    const std::uint16_t heldUpperSize = std::exchange(upperSize, 0);
    const std::uint16_t heldLowerSize = std::exchange(lowerSize, 0);
    const SavedArea heldArea = saved_;

    // The far corner moves first because it needs the old x1 and y1: x1 = 10, x2 = 50 and x = 100
    // give x2 = 140, the same width.
    x2 = static_cast<std::int16_t>(x2 + x - x1);
    y2 = static_cast<std::int16_t>(y2 + y - y1);
    x1 = static_cast<std::int16_t>(x);
    y1 = static_cast<std::int16_t>(y);
    SelectionTable& selection = ctx_->selection;
    const bool recording = selection.recording();
    if (recording) selection.SetRecording(false);
    Show();
    if (recording) selection.SetRecording(true);
    ReleaseBackground();  // the copy is a stamp: its background is not kept

    x1 = rect[0];
    y1 = rect[1];
    x2 = rect[2];
    y2 = rect[3];
    upperImage = std::move(heldUpper);
    lowerImage = std::move(heldLower);
    upperSize = heldUpperSize;
    lowerSize = heldLowerSize;
    saved_ = heldArea;
}

void Button::ToggleDown() {
    // Flips even when the Button is not shown; the next Show then draws the new state.
    down = !down;
    if (!shown) return;
    ctx_->gfx.setlinestyle(LineStyle::Solid, 0, frameWidth);
    const HiddenPointer hidden(ctx_->mouse);
    DrawFrame();
}

void Button::ToggleAndShow() {
    const HiddenPointer hidden(ctx_->mouse);
    ToggleDown();
    // ToggleDown redraws only the frame, so a changed faceColour needs the full Show.
    Show();
}

bool Button::Press(std::optional<std::uint8_t> confirmKey) {
    MouseDevice& mouse = ctx_->mouse;
    const std::array<HotZone, 1> zone{ClickZone(*this)};
    const WordList zones = MakeZoneList(zone);

    const std::uint8_t face = faceColour;
    faceColour = 4;
    ToggleAndShow();

    mouse.Flush();
    mouse.ClearLatches();
    bool keyed = false;
    do {
        mouse.PollZones(zones);
        // The key is looked for only while no mouse button is down, so a press wins over a key and
        // leaves it waiting.
        keyed = confirmKey && mouse.Buttons() == 0 && ctx_->keyboard.TakeWaiting(*confirmKey);
    } while (mouse.Buttons() == 0 && !keyed);
    // Zone indexes count from 1 and the list holds just this Button; a press elsewhere also ends
    // the wait, with false.
    const bool hit = keyed || mouse.ZoneIndex() == 1;

    // Set back before the second toggle, so that its Show paints the old face; toggling twice
    // returns down to its first value.
    faceColour = face;
    ToggleAndShow();
    return hit;
}

}  // namespace kelp
