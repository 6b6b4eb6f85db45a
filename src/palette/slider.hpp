// SPDX-License-Identifier: MIT
#pragma once

#include "ui/button.hpp"

namespace kelp {

struct Context;

// A value slider: a Button as its track with a vertical blue knob line, and
// a second Button below the track that shows the value with 2 decimals.
class Slider {
public:
    explicit Slider(Context& ctx) : track_(ctx), valueBox_(ctx) {}

    // The track at (x1, y1)-(x2, y2) for values min to max; the value is
    // the middle of the range, not taken to whole numbers. Draws nothing.
    void Init(int x1, int y1, int x2, int y2, double min, double max);
    // Stores v and re-makes the value box for it, shown at once while the
    // track is. The knob is not moved.
    void SetValue(double v);
    // With on, values are taken to the nearest integer, the current one at
    // once.
    void SetWholeNumbers(bool on);
    // Draws the track, then the value box, then the knob at the value.
    // Line settings and colour are as before.
    void Show();
    double GetValue() const { return value_; }
    // The value under the pointer's x, then MoveKnob. The presses counted
    // so far are dropped: they set the slider going.
    void TrackMouse();
    // Limits v to the range (and takes it to the nearest integer with whole
    // numbers); when that differs from the value, the knob moves there and
    // v is stored. Leaves the line style thick.
    void MoveKnob(double v);

    // The knob's x for value u, as MoveKnob draws it.
    int KnobX(double u) const;
    const Button& track() const { return track_; }

private:
    double minValue_ = 0.0;
    double maxValue_ = 0.0;
    double value_ = 0.0;
    Button track_;
    Button valueBox_;
    bool wholeNumbers_ = false;

    // The knob line at x in the colour, the pointer hidden meanwhile.
    void DrawKnob(int x, int colour);
};

}  // namespace kelp
