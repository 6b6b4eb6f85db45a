// SPDX-License-Identifier: MIT
#include "icntool/contact_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/font8x8.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp::icntool {

namespace {

constexpr Colour kGround{128, 128, 128};
constexpr Colour kFrame{96, 96, 96};
constexpr Colour kInk{0, 0, 0};
constexpr int kMargin = 6;  // around each cell's contents
constexpr int kGap = 3;     // between an icon's frame and its number
constexpr int kGlyph = 8;

// A sheet at scale 1, drawn pixel by pixel.
class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, kGround) {}
    void Put(int x, int y, const Colour& c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[std::size_t(y) * width_ + x] = c;
    }
    void Frame(int left, int top, int right, int bottom) {
        for (int x = left; x <= right; ++x) {
            Put(x, top, kFrame);
            Put(x, bottom, kFrame);
        }
        for (int y = top; y <= bottom; ++y) {
            Put(left, y, kFrame);
            Put(right, y, kFrame);
        }
    }
    void Text(int left, int top, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto& glyph = kFont8x8[static_cast<unsigned char>(text[i])];
            for (int row = 0; row < kGlyph; ++row) {
                for (int col = 0; col < kGlyph; ++col) {
                    if (glyph[std::size_t(row)] & (0x80 >> col)) {
                        Put(left + int(i) * kGlyph + col, top + row, kInk);
                    }
                }
            }
        }
    }
    RgbPicture Scaled(int scale) const {
        RgbPicture out{width_ * scale, height_ * scale, {}};
        out.rgb.reserve(std::size_t(out.width) * out.height * 3);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                const Colour& c = pixels_[std::size_t(y / scale) * width_ + x / scale];
                out.rgb.insert(out.rgb.end(), {c.red, c.green, c.blue});
            }
        }
        return out;
    }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace

Result<RgbPicture> ContactSheet(std::span<const SheetIcon> icons, const Colours& colours,
                                int scale) {
    const int count = static_cast<int>(icons.size());
    int widest = 0;
    int tallest = 0;
    int longestNumber = 1;
    for (const SheetIcon& icon : icons) {
        widest = std::max(widest, image::Width(icon.image));
        tallest = std::max(tallest, image::Height(icon.image));
        longestNumber = std::max(longestNumber, int(std::to_string(icon.number).size()));
    }
    // Each cell: the framed icon and its number below, with a margin round.
    const int cellWidth = std::max(widest + 2, longestNumber * kGlyph) + 2 * kMargin;
    const int cellHeight = tallest + 2 + kGap + kGlyph + 2 * kMargin;
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const long long width = static_cast<long long>(columns) * cellWidth * scale;
    const long long height = static_cast<long long>(rows) * cellHeight * scale;
    if (width > kLargestSheet || height > kLargestSheet) {
        return Fail("the sheet would be " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, more than " + std::to_string(kLargestSheet) + " each way");
    }

    Canvas canvas(columns * cellWidth, rows * cellHeight);
    for (int i = 0; i < count; ++i) {
        const SheetIcon& icon = icons[std::size_t(i)];
        const int w = image::Width(icon.image);
        const int h = image::Height(icon.image);
        const int cellLeft = (i % columns) * cellWidth;
        const int cellTop = (i / columns) * cellHeight;
        const int left = cellLeft + (cellWidth - w) / 2;
        const int top = cellTop + kMargin + 1;
        canvas.Frame(left - 1, top - 1, left + w, top + h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                canvas.Put(left + x, top + y, colours[image::PixelAt(icon.image, x, y)]);
        }
        const std::string number = std::to_string(icon.number);
        const int textWidth = static_cast<int>(number.size()) * kGlyph;
        canvas.Text(cellLeft + (cellWidth - textWidth) / 2, cellTop + kMargin + tallest + 2 + kGap,
                    number);
    }
    return canvas.Scaled(scale);
}

}  // namespace kelp::icntool
