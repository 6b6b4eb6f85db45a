// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/frame_changes.hpp"

namespace kelp {

class DisplayLink;

// Result codes of the graphics interface (graphresult).
enum GraphResult : int {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
    grInvalidVersion = -18,
};

// Driver numbers handed to initgraph (the index in the driver-name table).
enum DriverNumber : int { kDetect = 0, kCga = 1, kEga = 3, kVga = 9, kVga256 = 11 };

// Drivers linked into the program and registered from memory.
enum class LinkedDriver { EgaVga, Cga };

enum class WriteMode : int { Copy = 0, Xor = 1 };
enum class PutMode : int { Copy = 0, Xor = 1, Or = 2, And = 3, Not = 4 };
enum class LineStyle : int { Solid = 0, Dotted = 1, Center = 2, Dashed = 3, User = 4 };
enum class FillStyle : int { Empty = 0, Solid = 1 };

inline constexpr int kNormWidth = 1;
inline constexpr int kThickWidth = 3;

// Horizontal justification: 0 left, 1 centre, 2 right.
// Vertical justification: 0 bottom, 1 centre, 2 top.
inline constexpr int kLeftText = 0;
inline constexpr int kCenterText = 1;
inline constexpr int kRightText = 2;
inline constexpr int kBottomText = 0;
inline constexpr int kTopText = 2;

struct LineSettings {
    LineStyle style = LineStyle::Solid;
    std::uint16_t pattern = 0xFFFF;
    int thickness = kNormWidth;
};

struct TextSettings {
    int font = 0;
    int direction = 0;
    int charSize = 1;
    int horiz = kLeftText;
    int vert = kTopText;
};

struct ViewPort {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool clip = true;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The graphics interface: an indexed framebuffer of 640 x 350 or 640 x 480
// pixels of colour 0-15 and the drawing state, with the classic operation
// names the program is written against. It draws into memory only; the
// DisplayLink shows the frame.
class Graphics {
public:
    static constexpr int kWidth = 640;
    static constexpr int kMaxHeight = 480;

    explicit Graphics(DisplayLink& display);

    // --- Set-up -----------------------------------------------------------
    int registerbgidriver(LinkedDriver driver);
    int installuserdriver(std::string_view name);
    // Opens the display and the mode; sets graphresult. driver/mode follow
    // the classic in/out convention.
    void initgraph(int& driver, int& mode, std::string_view path);
    int graphresult();  // the last result; reading it resets it to grOk
    static std::string grapherrormsg(int code);
    // Both close the display; harmless when nothing is open.
    void closegraph();
    void restorecrtmode();
    bool isOpen() const { return open_; }

    // --- Modes ------------------------------------------------------------
    int getgraphmode() const;
    void setgraphmode(int mode);
    int getmaxmode() const;
    int getmaxx() const;
    int getmaxy() const;
    int getmaxcolor() const { return 15; }
    void cleardevice();

    // --- State ------------------------------------------------------------
    void setcolor(int colour);
    int getcolor() const;
    // XOR affects line and rectangle only; everything else copies.
    void setwritemode(WriteMode mode);
    // Thickness 1 or 3 (else grError); the pattern counts for LineStyle::User.
    void setlinestyle(LineStyle style, std::uint16_t pattern, int thickness);
    LineSettings getlinesettings() const;
    void setfillstyle(FillStyle style, int colour);
    // Moves the origin to (left, top) and the current position to it; with clip
    // all drawing stays inside. A rectangle not on the screen is refused (grError).
    void setviewport(int left, int top, int right, int bottom, bool clip);
    ViewPort getviewsettings() const;
    void moveto(int x, int y);
    int getx() const;
    int gety() const;

    // --- Drawing (coordinates relative to the viewport) -------------------
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void bar(int x1, int y1, int x2, int y2);
    void ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
    // Fills the 4-connected region around the seed that is bounded by the
    // border colour (and the clipping area) with the fill colour.
    void floodfill(int x, int y, int border);
    void putpixel(int x, int y, int colour);
    int getpixel(int x, int y) const;  // 0 off the screen

    // --- Images in the planar ImageBuffer layout ---------------------------
    // 6 + 4 * ((w + 7) / 8) * h, or 0 above 65,535.
    static unsigned imagesize(int x1, int y1, int x2, int y2);
    // Writes the rectangle into buffer, which must hold imagesize bytes (else
    // nothing is written and the result is grError). Off the screen reads 0.
    void getimage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> buffer) const;
    // Clipped pixel by pixel; rows missing from a short buffer are not drawn.
    void putimage(int x, int y, std::span<const std::uint8_t> buffer, PutMode mode);

    // --- Text (the fixed-pitch 8x8 font) ----------------------------------
    void outtext(std::string_view text);
    void outtextxy(int x, int y, std::string_view text);
    void settextjustify(int horiz, int vert);
    // Horizontal text only (direction 0); any font number draws with the 8x8
    // font; charSize 1 to 10 scales each glyph pixel to a square.
    void settextstyle(int font, int direction, int charSize);
    TextSettings gettextsettings() const;
    int textwidth(std::string_view text) const;
    int textheight(std::string_view text) const;

    // --- Palette ------------------------------------------------------------
    // Colour number -> hardware entry, the EGA map 0-5, 20, 7, 56-63.
    std::array<std::uint8_t, 16> getpalette() const;
    // Sets the 64-level intensities of a hardware entry (0-63). The frame
    // counts as changed only when a colour on the screen does.
    void setrgbpalette(int entry, int red, int green, int blue);

    // --- For the display backends and tests --------------------------------
    int width() const { return kWidth; }
    int height() const { return height_; }
    // Absolute framebuffer access, ignoring the viewport.
    std::uint8_t pixel(int x, int y) const;
    // The rows of the open mode, width() bytes each.
    std::span<const std::uint8_t> frame() const;
    // The displayed colour of colour number c, 8 bits per channel.
    Rgb displayColour(int colour) const;
    // Grows with every change of a pixel or of the palette, so a backend can
    // tell whether the frame it shows is stale.
    std::uint64_t generation() const { return generation_; }
    // What changed since the display last took it, for a display that shows
    // only that; nothing counts as changed afterwards. This is the display's
    // bookkeeping, not part of the picture, so it is taken from a const
    // Graphics.
    FrameChanges::Taken takeChanges() const { return changes_.take(); }

private:
    // A rectangle in absolute framebuffer coordinates, edges included.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
        bool contains(int x, int y) const {
            return x >= left && x <= right && y >= top && y <= bottom;
        }
    };

    void setDefaults();
    void resetPalette();
    void clearFrame();
    // Absolute coordinates of a viewport-relative point. Values beyond 2^24,
    // far off the screen either way, are held there so sums cannot overflow.
    int absX(int x) const;
    int absY(int y) const;
    Rect clipRect() const;                    // the screen, narrowed to the viewport with clip on
    void store(int x, int y, int colour);     // absolute, inside the screen
    void plot(int x, int y, int colour);      // absolute, clipped, write mode aware
    void plotCopy(int x, int y, int colour);  // absolute, clipped, copy
    void drawText(int x, int y, std::string_view text);
    int fillValue() const;  // the colour bar and floodfill paint with

    DisplayLink& display_;
    std::vector<std::uint8_t> frame_;
    std::uint64_t generation_ = 0;
    mutable FrameChanges changes_;
    bool open_ = false;
    bool registeredEgaVga_ = false;
    int driver_ = 0;
    int mode_ = 0;
    int height_ = 350;
    mutable int result_ = grOk;  // getimage reports a buffer too small
    int colour_ = 15;
    WriteMode writeMode_ = WriteMode::Copy;
    LineSettings lineSettings_{};
    FillStyle fillStyle_ = FillStyle::Solid;
    int fillColour_ = 15;
    ViewPort viewport_{};
    int cpX_ = 0;
    int cpY_ = 0;
    TextSettings text_{};
    std::array<std::uint8_t, 16> paletteMap_{};
    std::array<Rgb, 64> rgbTable_{};
};

}  // namespace kelp
