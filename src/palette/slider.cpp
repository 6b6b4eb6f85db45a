// SPDX-License-Identifier: MIT
#include "palette/slider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

namespace {

constexpr int kKnobColour = 1;
// The value box: 61 x 16 pixels, 2 pixels under the track, centred on it.
constexpr int kValueBoxHalfWidth = 30;
constexpr int kValueBoxGap = 2;
constexpr int kValueBoxHeight = 15;
// The knob keeps this far from the track's top and bottom edges.
constexpr int kKnobInset = 4;

}  // namespace

void Slider::Init(int x1, int y1, int x2, int y2, double min, double max) {
    minValue_ = min;
    maxValue_ = max;
    value_ = (min + max) / 2.0;
    track_.Init(x1, y1, x2, y2, "");
    wholeNumbers_ = false;
    SetValue(value_);
}

void Slider::SetValue(double v) {
    value_ = v;
    const int mx = (track_.x1 + track_.x2) / 2;
    const int top = track_.y2 + kValueBoxGap;
    valueBox_.Init(mx - kValueBoxHalfWidth, top, mx + kValueBoxHalfWidth, top + kValueBoxHeight,
                   "//JH//JV//C1" + RealToStr(v, 5, 2));
    if (track_.shown) valueBox_.Show();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    if (on) value_ = std::round(value_);
    SetValue(value_);
}

void Slider::Show() {
    track_.Show();
    valueBox_.Show();
    // The knob at the value: a first MoveKnob to the same value draws none.
    Graphics& gfx = track_.context().gfx;
    const int colour = gfx.getcolor();
    const LineSettings line = gfx.getlinesettings();
    gfx.setlinestyle(LineStyle::Solid, 0, kThickWidth);
    DrawKnob(KnobX(std::clamp(value_, minValue_, maxValue_)), kKnobColour);
    gfx.setlinestyle(line.style, line.pattern, line.thickness);
    gfx.setcolor(colour);
}

int Slider::KnobX(double u) const {
    // Halves away from zero, as the rest of the program rounds.
    return static_cast<int>(std::round(
        track_.x1 + (u - minValue_) * (track_.x2 - track_.x1 - 5) / (maxValue_ - minValue_ + 1.0) +
        3.0));
}

void Slider::TrackMouse() {
    MouseDevice& mouse = track_.context().mouse;
    // The slider reads the buttons held, which leaves the press that set it
    // going counted; it is the slider's, so it is taken here, and a later
    // poll that reads presses does not see a click that never came.
    mouse.DiscardPresses();
    const int x = mouse.X();
    MoveKnob(minValue_ +
             (x - track_.x1 - 3) * (maxValue_ - minValue_ + 1.0) / (track_.x2 - track_.x1 - 5));
}

void Slider::DrawKnob(int x, int colour) {
    Context& ctx = track_.context();
    ctx.gfx.setcolor(colour);
    const HiddenPointer hidden(ctx.mouse);
    ctx.gfx.line(x, track_.y1 + kKnobInset, x, track_.y2 - kKnobInset);
}

void Slider::MoveKnob(double v) {
    if (v < minValue_) {
        v = minValue_;
    } else if (v > maxValue_) {
        v = maxValue_;
    }
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) return;

    Graphics& gfx = track_.context().gfx;
    const int colour = gfx.getcolor();
    gfx.setlinestyle(LineStyle::Solid, 0, kThickWidth);
    DrawKnob(KnobX(value_), track_.faceColour);  // the old knob goes
    DrawKnob(KnobX(v), kKnobColour);
    gfx.setcolor(colour);
    SetValue(v);
}

}  // namespace kelp
