// SPDX-License-Identifier: MIT
#include "icntool/contact_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "icntool/nearest_colour.hpp"
#include "icntool/scaling.hpp"
#include "platform/graphics/font8x8.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp::icntool {

namespace {

// Draws a set of icons as one picture, in a grid with optional frames and numbers. ContactSheet
// measures the icons, works out the cell and sheet sizes, refuses a sheet that is too large, and
// only then paints a Canvas at scale 1 in the colours InksFor picks. Scaling comes last: the
// canvas is first turned into colour numbers, which are enlarged if need be, and only when some
// pixel has no number is it enlarged as RGB instead. The sizes and the drawing positions use the
// same margin, frame and padding values, so they must change together.
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kDarkGrey{96, 96, 96};
constexpr Colour kBlack{0, 0, 0};
constexpr int kMargin = 6;  // around each cell's contents, in the framed look
constexpr int kGap = 3;     // between an icon (or its frame) and its number
constexpr int kGlyph = 8;

struct Inks {
    Colour ground;
    Colour frame;
    Colour text;
};

// A sheet at scale 1, drawn pixel by pixel.
class Canvas {
public:
    Canvas(int width, int height, const Inks& inks)
        : width_(width),
          height_(height),
          inks_(inks),
          pixels_(std::size_t(width) * std::size_t(height), inks.ground) {}
    // Pixels off the canvas are dropped, so Frame and Text need no bounds checks of their own.
    void Put(int x, int y, const Colour& c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c;
    }
    // All four edges are inclusive: right and bottom are the last column and row drawn, not one
    // past them.
    void Frame(int left, int top, int right, int bottom) {
        for (int x = left; x <= right; ++x) {
            Put(x, top, inks_.frame);
            Put(x, bottom, inks_.frame);
        }
        for (int y = top; y <= bottom; ++y) {
            Put(left, y, inks_.frame);
            Put(right, y, inks_.frame);
        }
    }
    void Text(int left, int top, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Without the cast, a char above 127 could be negative where char is signed and index
            // before the font.
            const auto& glyph = kFont8x8[static_cast<unsigned char>(text[i])];
            for (int row = 0; row < kGlyph; ++row) {
                for (int col = 0; col < kGlyph; ++col) {
                    // The top bit of a row is its leftmost pixel. Clear bits draw nothing, so the
                    // ground shows through.
                    if (glyph[std::size_t(row)] & (0x80 >> col)) {
                        Put(left + int(i) * kGlyph + col, top + row, inks_.text);
                    }
                }
            }
        }
    }
    // The colour numbers of the pixels when each is one of the colours (a
    // colour two numbers share is the lower one).
    std::optional<std::vector<std::uint8_t>> Numbers(const Colours& colours) const {
        const std::map<std::uint32_t, std::uint8_t> numberOf = ColourNumberOf(colours);
        std::vector<std::uint8_t> numbers;
        numbers.reserve(pixels_.size());
        // Remembers the previous pixel's colour, so a run of equal pixels costs one map lookup. It
        // starts empty and so differs from the first pixel, which sets lastNumber before it is
        // used.
        std::optional<Colour> last;
        std::uint8_t lastNumber = 0;
        for (const Colour& c : pixels_) {
            if (last != c) {
                const auto found = numberOf.find(ColourKey(c));
                // A single colour outside the 16 gives up the numbers for the whole sheet.
                if (found == numberOf.end()) return std::nullopt;
                last = c;
                lastNumber = found->second;
            }
            numbers.push_back(lastNumber);
        }
        return numbers;
    }
    RgbPicture Scaled(int scale) const {
        RgbPicture out{width_ * scale, height_ * scale, {}};
        out.rgb.reserve(std::size_t(out.width) * std::size_t(out.height) * 3);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Integer division repeats each pixel: at scale 3, output columns 3 to 5 all read
                // canvas column 1.
                const Colour& c =
                    pixels_[std::size_t(y / scale) * std::size_t(width_) + std::size_t(x / scale)];
                out.rgb.insert(out.rgb.end(), {c.red, c.green, c.blue});
            }
        }
        return out;
    }

private:
    int width_;
    int height_;
    Inks inks_;
    std::vector<Colour> pixels_;
};

Inks InksFor(const Colours& colours, const std::optional<int>& background) {
    // These greys are fixed and need not be among the colours, in which case Numbers fails and the
    // sheet becomes RGB. With a background, every ink comes from the colours, so the numbers can
    // be found.
    if (!background) return Inks{kGrey, kDarkGrey, kBlack};
    // Colour 0 or 15, black and white by default, whichever stands out more.
    const Colour& ground = colours[std::size_t(*background)];
    const Lab lab = LabOf(ground);
    // For background 15 the distance to itself is 0, so colour 0 is picked; the >= gives ties to 0
    // as well.
    const bool dark =
        SquaredDistance(lab, LabOf(colours[0])) >= SquaredDistance(lab, LabOf(colours[15]));
    const Colour& ink = colours[dark ? 0 : 15];
    return Inks{ground, ink, ink};
}

}  // namespace

Result<SheetPicture> ContactSheet(std::span<const SheetIcon> icons, const Colours& colours,
                                  const SheetLayout& layout) {
    const int count = static_cast<int>(icons.size());
    int widest = 0;
    int tallest = 0;
    int longestNumber = 1;
    for (const SheetIcon& icon : icons) {
        widest = std::max(widest, image::Width(icon.image));
        tallest = std::max(tallest, image::Height(icon.image));
        longestNumber = std::max(longestNumber, int(std::to_string(icon.number).size()));
    }
    const bool framed = !layout.padding;
    const int frame = framed ? 2 : 0;                // a frame's line on either side
    const int margin = framed ? kMargin : 0;         // round each cell's contents
    const int padding = layout.padding.value_or(0);  // round and between cells
    const int numberWidth = layout.numbers ? longestNumber * kGlyph : 0;
    const int numberHeight = layout.numbers ? kGap + kGlyph : 0;
    // The wider of icon and number decides. Framed 32 x 32 icons with numbers up to two digits
    // give max(32 + 2, 16) + 12 = 46 across, and 32 + 2 + 11 + 12 = 57 down.
    const int cellWidth = std::max(widest + frame, numberWidth) + 2 * margin;
    const int cellHeight = tallest + frame + numberHeight + 2 * margin;
    // Ten icons give 4 columns (the root is about 3.16) and, rounding up, 3 rows. With no icons
    // both are held at 1, which also keeps the row division from dividing by zero.
    const int columns = layout.columns > 0
                            ? layout.columns
                            : std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    // Padding is counted once more than the columns, for the outer edge: 3 columns of 32 with
    // padding 2 make 3 * 34 + 2 = 104. The product is taken in long long so that an oversized
    // sheet is still measured correctly for the check below.
    const long long width =
        (static_cast<long long>(columns) * (cellWidth + padding) + padding) * layout.scale;
    const long long height =
        (static_cast<long long>(rows) * (cellHeight + padding) + padding) * layout.scale;
    // Comes before the canvas is allocated, and makes the later casts to int lossless.
    if (width > kLargestSheet || height > kLargestSheet) {
        return Fail("the sheet would be " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, more than " + std::to_string(kLargestSheet) + " each way");
    }

    // The division is exact, as both sizes were multiplied by the scale, which must not be 0.
    Canvas canvas(int(width / layout.scale), int(height / layout.scale),
                  InksFor(colours, layout.background));
    for (int i = 0; i < count; ++i) {
        const SheetIcon& icon = icons[std::size_t(i)];
        const int w = image::Width(icon.image);
        const int h = image::Height(icon.image);
        const int cellLeft = padding + (i % columns) * (cellWidth + padding);
        const int cellTop = padding + (i / columns) * (cellHeight + padding);
        // Centred across the cell; an odd pixel left over goes to the right.
        const int left = cellLeft + (cellWidth - w) / 2;
        const int top = cellTop + margin + frame / 2;
        // The frame lies just outside this icon's own edges, not the cell's, so a small icon gets
        // a small frame.
        if (framed) canvas.Frame(left - 1, top - 1, left + w, top + h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                canvas.Put(left + x, top + y, colours[image::PixelAt(icon.image, x, y)]);
        }
        if (!layout.numbers) continue;
        const std::string number = std::to_string(icon.number);
        const int textWidth = static_cast<int>(number.size()) * kGlyph;
        // Placed by the tallest icon rather than this one, so the numbers of a row line up. In the
        // 57-pixel cell above, the text starts at 6 + 32 + 2 + 3 = 43 and ends at 51, leaving the
        // margin of 6.
        canvas.Text(cellLeft + (cellWidth - textWidth) / 2,
                    cellTop + margin + tallest + frame + kGap, number);
    }
    SheetPicture sheet{int(width), int(height), canvas.Numbers(colours), {}};
    if (sheet.numbers) {
        if (layout.scale > 1) {
            // ScaleUp takes the size before scaling, while the sheet already carries the size
            // after it.
            sheet.numbers = ScaleUp(sheet.width / layout.scale, sheet.height / layout.scale,
                                    *sheet.numbers, layout.scale);
        }
    } else {
        sheet.rgb = canvas.Scaled(layout.scale);
    }
    return sheet;
}

}  // namespace kelp::icntool
