// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "iconlib/icon_entry.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"
#include "ui/screen_rect.hpp"

namespace kelp {

struct Context;

// Every control and framed box of the program: a raised or sunken 3-D panel
// with a formatted-text label and an icon chain, which can save the screen
// under it while shown.
class Button {
public:
    explicit Button(Context& ctx) : ctx_(&ctx) {}
    Button(Button&&) noexcept = default;
    Button& operator=(Button&&) noexcept = default;

    // Sets every field to its start value; the label is cut to 255
    // characters. Draws nothing.
    void Init(int x1, int y1, int x2, int y2, std::string_view label);
    void Init(ScreenRect r, std::string_view label) { Init(r.x1, r.y1, r.x2, r.y2, label); }
    void Init(const LabelledRect& place) { Init(place.rect, place.label); }
    // Releases the icon chain. A saving Button is hidden by its owner first.
    void Done();
    // Draws the panel, label and icons; with saveBackground the screen under
    // it (3 pixels around) is saved first, and when the memory for that is
    // short nothing is drawn and the Button stays not shown. A background
    // still held from an earlier Show is put back and released first, so a
    // second Show without Hide never loses the screen under the Button.
    void Show();
    // Puts the saved background back, or clears the rectangle enlarged by
    // one pixel with clearColour.
    void Hide();
    // Draws a copy with its upper-left corner at (x, y). The rectangle,
    // down, shown as Show leaves it, and a background held by the Button
    // itself stay as they were; the copy keeps no background.
    void ShowAt(int x, int y);
    // Inverts down; a shown Button gets its frame redrawn.
    void ToggleDown();
    bool IsDown() const { return down; }
    // Arms the Button (red, sunken) and waits for the next mouse press after
    // all buttons are up; true for a left or right press on the Button. The
    // Button is back in its previous state afterwards. With a confirmKey (a
    // character code), that key answers as a press on the Button does: the
    // shortcut that armed it, pressed again, confirms.
    bool Press(std::optional<std::uint8_t> confirmKey = std::nullopt);
    void SetFaceColour(std::uint8_t colour) { faceColour = colour; }
    void SetClearColour(std::uint8_t colour) { clearColour = colour; }
    void SetSaveBackground(bool on) { saveBackground = on; }

    Context& context() const { return *ctx_; }

    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    bool shown = false;
    std::uint8_t faceColour = 7;
    std::uint8_t clearColour = 0;
    std::uint8_t frameWidth = 1;
    std::string label;  // at most 255 characters
    bool down = false;
    bool saveBackground = false;
    Block upperImage;
    Block lowerImage;
    std::uint16_t upperSize = 0;  // 0 = no saved background
    std::uint16_t lowerSize = 0;
    IconEntry icons;

private:
    // The screen area held in upperImage and lowerImage: its left edge, top
    // and the row where the lower half starts (it is the upper half's last).
    struct SavedArea {
        std::int16_t left = 0;
        std::int16_t top = 0;
        std::int16_t middle = 0;
    };

    bool SaveBackground();
    void RestoreBackground();
    void ReleaseBackground();
    void DrawFrame();
    // ToggleDown, then Show, the pointer hidden throughout.
    void ToggleAndShow();

    Context* ctx_;
    SavedArea saved_;
};

// The Button's rectangle.
inline ScreenRect RectOf(const Button& b) {
    return {b.x1, b.y1, b.x2, b.y2};
}

// The click zone that lies on the Button.
inline HotZone ClickZone(const Button& b) {
    return ClickZone(b.x1, b.y1, b.x2, b.y2);
}

}  // namespace kelp
