// SPDX-License-Identifier: MIT
// Windows bitmaps read and written by hand: the formats are small, and every
// length is checked against the bytes as the icon file code does.
#include "icntool/bmp_format.hpp"

#include <bit>
#include <limits>
#include <optional>
#include <string>

#include "icntool/little_endian.hpp"
#include "icntool/pixel_place.hpp"

namespace kelp::icntool {

namespace {

// Turns Windows bitmaps, from BMP files or from the images inside Windows icon files, into RGBA
// pictures, and writes 16-colour ones. DecodeBmp finds the bitmap in its file and passes it to
// DecodeDib, which reads the header, lets the caller's check judge the size, finds masks, palette
// and pixels in that order, and fills a Canvas that Finish turns into colours. Each part is
// checked to lie within the bytes before it is read. For writing, EncodeBmp and EncodeIconDib
// share PutDib, which lays out the same parts.
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
// The highest compression that is read: DecodeDib refuses larger values by comparing with this
// one.
constexpr std::uint32_t kBitFields = 3;

std::string Num(std::uint64_t n) {
    return std::to_string(n);
}

// Whether length bytes from at are within a file of size bytes.
bool Within(std::size_t size, std::uint64_t at, std::uint64_t length) {
    // Written with a subtraction because at + length could wrap round. With size 10, at 8 and
    // length 3 the room left is 2, so the answer is no; the first test keeps size - at from going
    // below zero.
    return at <= size && length <= size - at;
}

// One colour channel of a bit-field pixel: where its bits are and how many.
struct Channel {
    // A mask of 0 means that the pixel has no such channel.
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    std::uint8_t Of(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        // Wider channels keep their top 8 bits: 1023 in 10 bits becomes 255.
        if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
        const std::uint32_t top = (1u << bits) - 1;
        // Narrower channels are stretched to the full 0 to 255, rounded to the nearest: 16 in 5
        // bits gives (4080 + 15) / 31 = 132, and 31 gives 255.
        return static_cast<std::uint8_t>((v * 255 + top / 2) / top);
    }
};

// 0x7C00 gives shift 10 and 5 bits, and shifted down it is 0x1F, five ones in a row. A mask of 5
// has 2 bits but is not 3, so it has a gap and is refused. Zero returns early, since its shift
// would be 32; a full 32-bit mask has its own case below because 1u << 32 is undefined.
std::optional<Channel> ChannelOf(std::uint32_t mask) {
    if (mask == 0) return Channel{};
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // The bits of a channel lie side by side.
    if ((mask >> shift) != (bits == 32 ? ~0u : (1u << bits) - 1)) return std::nullopt;
    return Channel{mask, shift, bits};
}

// What the header says about the picture.
struct Header {
    std::uint32_t size = 0;  // of the header itself
    // Wider than the 32-bit fields of the header, so that DecodeDib can negate even the lowest
    // height without overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative for top-down rows
    int bitsPerPixel = 0;
    std::uint32_t compression = kPlain;
    // 0 stands for as many as the bits of a pixel can number.
    std::uint32_t coloursUsed = 0;
};

Result<Header> ReadHeader(std::span<const std::uint8_t> b, std::size_t at) {
    if (!Within(b.size(), at, 4)) return Fail("the bitmap header is cut short");
    Header h;
    h.size = U32(b, at);
    // The 12-byte core header has unsigned 16-bit sizes and no fields for compression or colours,
    // so those keep their defaults: plain pixels and a full palette.
    if (h.size == 12) {
        if (!Within(b.size(), at, 12)) return Fail("the bitmap header is cut short");
        h.width = U16(b, at + 4);
        h.height = U16(b, at + 6);
        h.bitsPerPixel = U16(b, at + 10);
        return h;
    }
    if (h.size != 40 && h.size != 52 && h.size != 56 && h.size != 108 && h.size != 124) {
        return Fail("a bitmap header of " + Num(h.size) + " bytes is not one that is read");
    }
    if (!Within(b.size(), at, h.size)) return Fail("the bitmap header is cut short");
    // Read as signed, because a negative height marks top-down rows and a negative width has to be
    // seen to be refused.
    h.width = static_cast<std::int32_t>(U32(b, at + 4));
    h.height = static_cast<std::int32_t>(U32(b, at + 8));
    h.bitsPerPixel = U16(b, at + 14);
    h.compression = U32(b, at + 16);
    h.coloursUsed = U32(b, at + 32);
    return h;
}

// The picture as it is decoded: palette indices (for up to 8 bits a
// pixel) or colours straight away, row by row from the top.
class Canvas {
public:
    // Only the buffer for the chosen kind is filled, so SetIndex may be called only on an indexed
    // canvas and SetColour only on the other. Indices start at 0, which is what pixels skipped by
    // an RLE move keep.
    Canvas(int width, int height, bool indexed)
        : width_(width), height_(height), indexed_(indexed) {
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        if (indexed) {
            indices_.assign(pixels, 0);
        } else {
            picture_.rgba.assign(pixels * 4, 0);
        }
        picture_.width = width;
        picture_.height = height;
    }
    void SetIndex(int x, int y, std::uint8_t index) {
        // Nothing is checked here: the callers keep x and y within the picture.
        indices_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = index;
    }
    void SetColour(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        std::uint8_t* p = &picture_.rgba[(std::size_t(y) * std::size_t(width_) + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
    // The picture, indices looked up in the palette (4 bytes an entry:
    // blue, green, red, unused).
    Result<RgbaPicture> Finish(const std::vector<std::uint8_t>& palette) {
        // The picture is moved out, so a canvas can be finished only once.
        if (!indexed_) return std::move(picture_);
        const std::size_t entries = palette.size() / 4;
        picture_.rgba.resize(indices_.size() * 4);
        for (std::size_t i = 0; i < indices_.size(); ++i) {
            const std::size_t index = indices_[i];
            // A palette may be shorter than the bits allow: with 16 entries an 8-bit pixel can
            // still say 200.
            if (index >= entries) {
                return Fail(IndexBeyondPalette(i % std::size_t(width_), i / std::size_t(width_),
                                               index, entries));
            }
            picture_.rgba[i * 4] = palette[index * 4 + 2];
            picture_.rgba[i * 4 + 1] = palette[index * 4 + 1];
            picture_.rgba[i * 4 + 2] = palette[index * 4];
            picture_.rgba[i * 4 + 3] = 255;
        }
        indices_.clear();
        return std::move(picture_);
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    bool indexed_;
    std::vector<std::uint8_t> indices_;
    RgbaPicture picture_;
};

// RLE8 or RLE4 pixels from at, up to their end mark; rows bottom-up.
Result<void> DecodeRle(std::span<const std::uint8_t> b, std::size_t at, bool four, Canvas& canvas) {
    // Kept in 64 bits like x and row, so that adding a run or a move to a position cannot
    // overflow.
    const std::int64_t width = canvas.width();
    const std::int64_t height = canvas.height();
    std::int64_t x = 0;
    std::int64_t row = 0;  // from the bottom
    // Does no check of its own, so fits must have accepted the whole run before the first pixel is
    // put.
    const auto put = [&](std::uint8_t index) {
        canvas.SetIndex(int(x), int(height - 1 - row), index);
        ++x;
    };
    // A run of n pixels from here must stay within the row and the picture.
    const auto fits = [&](std::size_t from, std::int64_t n) -> Result<void> {
        // row may equal height once the last row has ended; that becomes a fault only when more
        // pixels follow.
        if (row >= height) {
            return Fail("the RLE run at byte " + Num(from) + " is past the last row");
        }
        if (x + n > width) {
            return Fail("the RLE run at byte " + Num(from) + " goes past the end of row " +
                        Num(std::uint64_t(height - 1 - row)));
        }
        return {};
    };
    // Each turn takes at least two bytes, so the loop ends at the end mark, at a fault or when the
    // bytes run out.
    for (;;) {
        const std::size_t from = at;
        if (!Within(b.size(), at, 2)) {
            return Fail("the RLE pixels end at byte " + Num(b.size()) + " without their end mark");
        }
        const std::uint8_t count = b[at];
        const std::uint8_t value = b[at + 1];
        at += 2;
        if (count > 0) {
            if (const Result<void> ok = fits(from, count); !ok) return ok;
            for (int i = 0; i < count; ++i) {
                // In RLE4 the two halves of the byte take turns, high half first: count 3 with
                // value 0x12 gives 1, 2, 1.
                put(four ? std::uint8_t(i % 2 == 0 ? value >> 4 : value & 15) : value);
            }
            continue;
        }
        if (value == 0) {  // end of the row
            x = 0;
            ++row;
            // Ending the last row brings row to height, which is allowed since the end mark may
            // still follow; one more end of row is refused.
            if (row > height) {
                return Fail("the RLE end of row at byte " + Num(from) + " is past the last row");
            }
        } else if (value == 1) {  // end of the picture
            return {};
        } else if (value == 2) {  // move right and up
            if (!Within(b.size(), at, 2)) {
                return Fail("the RLE move at byte " + Num(from) + " is cut short");
            }
            x += b[at];
            row += b[at + 1];
            at += 2;
            // A move may stop just behind the last column, or at the start of the row above the
            // top one, because no pixel is put there yet.
            if (x > width || row > height || (row == height && x > 0)) {
                return Fail("the RLE move at byte " + Num(from) + " goes past the picture");
            }
        } else {  // value pixels as they are, padded to a whole word
            // Five RLE4 pixels take 3 bytes and are padded to 4; five RLE8 pixels take 5 and are
            // padded to 6. The padding must be there too, as the next pair is read after it.
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            const std::size_t padded = bytes + (bytes & 1);
            if (!Within(b.size(), at, padded)) {
                return Fail("the RLE pixels at byte " + Num(from) + " are cut short");
            }
            if (const Result<void> ok = fits(from, value); !ok) return ok;
            for (int i = 0; i < value; ++i) {
                const std::uint8_t byte = b[at + (four ? std::size_t(i) / 2 : std::size_t(i))];
                put(four ? std::uint8_t(i % 2 == 0 ? byte >> 4 : byte & 15) : byte);
            }
            at += padded;
        }
    }
}

}  // namespace

Result<RgbaPicture> DecodeDib(std::span<const std::uint8_t> b, const DibPlace& place,
                              const SizeCheck& check) {
    const Result<Header> read = ReadHeader(b, place.header);
    if (!read) return read.failure();
    const Header& h = *read;
    const bool core = h.size == 12;
    const int bpp = h.bitsPerPixel;

    std::int64_t height = h.height;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    // An icon image's height counts its colour rows and its AND mask rows together, so 64 means a
    // picture 32 high.
    if (place.icon) {
        if (topDown || height % 2 != 0) {
            return Fail("an icon image's bitmap gives a height of " + std::to_string(h.height) +
                        ", not twice its height");
        }
        height /= 2;
    }
    // After this test both sizes are at least 1 and fit an int, which the casts and the division
    // by the number of rows below depend on.
    if (h.width <= 0 || height == 0 || height > std::numeric_limits<std::int32_t>::max()) {
        return Fail("the bitmap header gives " + std::to_string(h.width) + " x " +
                    std::to_string(h.height) + " pixels");
    }
    // Asked before any pixel memory is taken, so a header with an enormous size costs nothing when
    // the caller refuses it.
    if (const Result<void> taken = check(int(h.width), int(height)); !taken) {
        return taken.failure();
    }
    const int width = int(h.width);

    const bool paletted = bpp == 1 || bpp == 4 || bpp == 8;
    if (!paletted && bpp != 16 && bpp != 24 && bpp != 32) {
        return Fail("a bitmap of " + Num(std::uint64_t(bpp)) + " bits a pixel is not read");
    }
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    if (rle && bpp != (h.compression == kRle8 ? 8 : 4)) {
        return Fail("RLE" + Num(h.compression == kRle8 ? 8 : 4) + " does not go with " +
                    Num(std::uint64_t(bpp)) + " bits a pixel");
    }
    if (h.compression == kBitFields && bpp != 16 && bpp != 32) {
        return Fail("bit fields do not go with " + Num(std::uint64_t(bpp)) + " bits a pixel");
    }
    if (h.compression > kBitFields) {
        return Fail("bitmap compression " + Num(h.compression) + " is not read");
    }
    if (rle && (topDown || place.icon)) {
        return Fail(topDown ? "an RLE bitmap cannot be top-down" : "an icon image cannot be RLE");
    }

    // The bit fields follow a 40-byte header; the longer ones hold them.
    std::size_t after = place.header + h.size;
    Channel red{0x7C00, 10, 5}, green{0x03E0, 5, 5}, blue{0x001F, 0, 5}, alpha{};
    // Without bit fields, 32-bit pixels have 8 bits a channel. The fourth byte counts as alpha
    // only in an icon image; elsewhere it is ignored and the picture is opaque.
    if (bpp == 32) {
        red = {0x00FF0000, 16, 8};
        green = {0x0000FF00, 8, 8};
        blue = {0x000000FF, 0, 8};
        if (place.icon) alpha = {0xFF000000, 24, 8};
    }
    if (h.compression == kBitFields) {
        // Both cases come to 40 bytes from the start of the bitmap. After a 40-byte header the
        // masks lie outside it, so the palette or pixels begin 12 bytes later.
        const std::size_t masks = h.size == 40 ? after : place.header + 40;
        if (!Within(b.size(), masks, 12)) return Fail("the bit fields are cut short");
        const auto r = ChannelOf(U32(b, masks)), g = ChannelOf(U32(b, masks + 4)),
                   bl = ChannelOf(U32(b, masks + 8));
        // Only headers of 56 bytes or more have room for an alpha mask; for the others a mask of 0
        // means no alpha.
        const auto a = ChannelOf(h.size >= 56 ? U32(b, place.header + 52) : 0);
        if (!r || !g || !bl || !a) return Fail("a bit field's bits are not side by side");
        red = *r;
        green = *g;
        blue = *bl;
        alpha = *a;
        if (h.size == 40) after += 12;
    }

    // The palette: 4 bytes an entry (3 after a core header), as many as the
    // header says or all that the bits can number.
    std::vector<std::uint8_t> palette;
    if (paletted) {
        // 4 bits a pixel allow 16 entries. Refusing more also keeps the palette at no more than
        // 256 entries, so its length cannot overflow.
        const std::uint32_t most = 1u << bpp;
        const std::uint32_t entries = h.coloursUsed == 0 ? most : h.coloursUsed;
        if (entries > most) {
            return Fail("the bitmap header gives " + Num(entries) + " palette colours, more than " +
                        Num(std::uint64_t(bpp)) + " bits a pixel can number");
        }
        const std::size_t entryBytes = core ? 3 : 4;
        if (!Within(b.size(), after, entries * entryBytes)) {
            return Fail("the palette of " + Num(entries) + " colours is cut short");
        }
        // Entries of 3 bytes are widened to 4, so Finish meets one layout whatever the header was.
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::size_t e = after + i * entryBytes;
            palette.insert(palette.end(), {b[e], b[e + 1], b[e + 2], 0});
        }
        after += entries * entryBytes;
    } else if (place.icon && h.coloursUsed > 0) {
        // A bitmap of more bits may carry a palette for displays of fewer
        // colours; in an icon image its pixels follow it.
        const std::size_t entryBytes = core ? 3 : 4;
        // The count comes straight from the header and has no limit here, so it is multiplied in
        // 64 bits, where it cannot wrap round.
        if (!Within(b.size(), after, std::uint64_t(h.coloursUsed) * entryBytes)) {
            return Fail("the palette of " + Num(h.coloursUsed) + " colours is cut short");
        }
        after += std::size_t(h.coloursUsed) * entryBytes;
    }

    // An icon image has no file header to say where its pixels are: they follow whatever came
    // before. A BMP file gives the place itself.
    const std::size_t start = place.icon ? after : place.pixels;
    if (start > b.size()) {
        return Fail("the pixels start at byte " + Num(start) + ", past the end at " +
                    Num(b.size()));
    }
    // The length of RLE pixels is not known beforehand, so the canvas is made first and DecodeRle
    // checks each step as it goes.
    if (rle) {
        Canvas canvas(width, int(height), true);
        if (const Result<void> ok = DecodeRle(b, start, h.compression == kRle4, canvas); !ok) {
            return ok.failure();
        }
        return canvas.Finish(palette);
    }

    // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 groups, so 16 bytes. The mask has 1 bit a pixel and is padded the same way.
    const std::uint64_t stride = (std::uint64_t(width) * std::uint64_t(bpp) + 31) / 32 * 4;
    const std::uint64_t maskStride = place.icon ? (std::uint64_t(width) + 31) / 32 * 4 : 0;
    const std::uint64_t rows = std::uint64_t(height);
    const std::uint64_t rest = b.size() - start;
    // Dividing the bytes that are there gives the same answer as multiplying the rows, without the
    // risk that the product wraps round.
    if ((stride + maskStride) > rest / rows) {
        return Fail(std::string(place.icon ? "the pixels and AND mask" : "the pixels") + " of " +
                    Num(std::uint64_t(width)) + " x " + Num(rows) + " need " +
                    Num((stride + maskStride) * rows) + " bytes from byte " + Num(start) +
                    ", but only " + Num(rest) + " are there");
    }
    // Only now that the pixels are known to be there is the picture made.
    Canvas canvas(width, int(height), paletted);
    bool anyAlpha = false;
    for (std::uint64_t r = 0; r < rows; ++r) {
        // Rows are stored from the bottom unless the height was negative: of 3 rows the first one
        // read is y = 2.
        const int y = int(topDown ? r : rows - 1 - r);
        const std::size_t line = start + std::size_t(r * stride);
        for (int x = 0; x < width; ++x) {
            const auto ux = std::size_t(x);
            switch (bpp) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 is bit 5 of the second byte.
                    canvas.SetIndex(x, y, (b[line + ux / 8] >> (7 - ux % 8)) & 1);
                    break;
                case 4:
                    canvas.SetIndex(x, y, (b[line + ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 15);
                    break;
                case 8:
                    canvas.SetIndex(x, y, b[line + ux]);
                    break;
                case 24: {
                    const std::size_t p = line + ux * 3;
                    // The file has blue first, so the three bytes are taken in reverse.
                    canvas.SetColour(x, y, b[p + 2], b[p + 1], b[p], 255);
                    break;
                }
                default: {
                    const std::uint32_t v =
                        bpp == 16 ? U16(b, line + ux * 2) : U32(b, line + ux * 4);
                    const std::uint8_t a = alpha.bits > 0 ? alpha.Of(v) : 255;
                    // Remembers whether some pixel has an alpha other than 0, which decides below
                    // whether the channel is believed at all.
                    anyAlpha = anyAlpha || (alpha.bits > 0 && a != 0);
                    canvas.SetColour(x, y, red.Of(v), green.Of(v), blue.Of(v), a);
                    break;
                }
            }
        }
    }
    Result<RgbaPicture> picture = canvas.Finish(palette);
    if (!picture) return picture;
    // An alpha channel of nothing but zeros is an old icon's unused byte:
    // the AND mask alone says what is transparent.
    if (alpha.bits > 0 && !anyAlpha) {
        for (std::size_t i = 3; i < picture->rgba.size(); i += 4)
            picture->rgba[i] = 255;
    }
    if (place.icon) {
        // The mask comes straight after the colour rows, also from the bottom up. It is applied
        // after the alpha, so a set bit makes a pixel transparent whatever alpha it had.
        const std::size_t mask = start + std::size_t(rows * stride);
        for (std::uint64_t r = 0; r < rows; ++r) {
            const std::size_t line = mask + std::size_t(r * maskStride);
            const std::size_t y = rows - 1 - r;
            for (std::size_t x = 0; x < std::size_t(width); ++x) {
                if ((b[line + x / 8] >> (7 - x % 8)) & 1) {
                    picture->rgba[(y * std::size_t(width) + x) * 4 + 3] = 0;
                }
            }
        }
    }
    return picture;
}

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The two letters are tested first, so a short file of another kind is called no BMP rather than a
// cut one. The bitmap starts after the 14-byte file header, and byte 10 of that header holds the
// place of the pixels.
Result<RgbaPicture> DecodeBmp(std::span<const std::uint8_t> bytes, const SizeCheck& check) {
    if (!LooksLikeBmp(bytes)) return Fail("Not a BMP file");
    if (bytes.size() < 14) return Fail("the BMP file header is cut short");
    return DecodeDib(bytes, DibPlace{14, U32(bytes, 10), false}, check);
}

namespace {

// The info header, palette and 4-bit rows (bottom-up), then for an icon
// its AND mask of zeros.
void PutDib(std::vector<std::uint8_t>& to, int width, int height,
            std::span<const std::uint8_t> numbers, const Colours& colours, bool icon) {
    const std::size_t w = std::size_t(width);
    // 9 pixels of 4 bits are 36 bits, which take 8 bytes with the padding.
    const std::size_t stride = (w * 4 + 31) / 32 * 4;
    const std::size_t maskStride = icon ? (w + 31) / 32 * 4 : 0;
    const std::size_t rows = std::size_t(height);
    Put32(to, 40);
    Put32(to, std::uint32_t(width));
    // Doubled for an icon, since the mask rows count too; DecodeDib halves it again.
    Put32(to, std::uint32_t(icon ? 2 * height : height));
    Put16(to, 1);  // planes
    Put16(to, 4);  // bits a pixel
    Put32(to, kPlain);
    Put32(to, std::uint32_t((stride + maskStride) * rows));
    Put32(to, 2835);  // 72 dots an inch, as pixels a metre
    Put32(to, 2835);
    Put32(to, 16);  // colours used
    Put32(to, 16);  // and important
    // The header promises 16 colours and EncodeBmp's pixel offset counts on them, so colours must
    // hold exactly that many.
    for (const Colour& c : colours)
        to.insert(to.end(), {c.blue, c.green, c.red, 0});
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t y = rows - 1 - r;
        // Starts as zeros because the pixels are put in with |=, and so that the padding is zero.
        std::vector<std::uint8_t> line(stride, 0);
        for (std::size_t x = 0; x < w; ++x) {
            // Cut to 4 bits, so that a larger number cannot spill into the neighbouring pixel.
            const std::uint8_t n = numbers[y * w + x] & 15;
            line[x / 2] |= x % 2 == 0 ? std::uint8_t(n << 4) : n;
        }
        to.insert(to.end(), line.begin(), line.end());
    }
    // Zero bits in the mask leave each pixel visible. Without an icon maskStride is 0 and nothing
    // is added.
    to.resize(to.size() + maskStride * rows, 0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(int width, int height,
                                    std::span<const std::uint8_t> colourNumbers,
                                    const Colours& colours) {
    std::vector<std::uint8_t> bmp{'B', 'M'};
    // 118: the file header, the info header and the palette, which PutDib writes before the first
    // row.
    constexpr std::uint32_t kPixelsAt = 14 + 40 + 16 * 4;
    Put32(bmp, 0);  // the file's size, filled in below
    Put32(bmp, 0);  // reserved
    Put32(bmp, kPixelsAt);
    PutDib(bmp, width, height, colourNumbers, colours, false);
    // The size is known only now and goes into bytes 2 to 5, lowest byte first: a 32 x 32 picture
    // makes 118 + 512 = 630 bytes, stored as 0x76, 0x02, 0, 0.
    const auto size = std::uint32_t(bmp.size());
    for (int i = 0; i < 4; ++i)
        bmp[2 + std::size_t(i)] = std::uint8_t(size >> (8 * i));
    return bmp;
}

// Has no file header, as DecodeDib expects of an icon image. For 32 x 32 that is 40 + 64 + 512
// bytes and a mask of 128, 744 in all.
std::vector<std::uint8_t> EncodeIconDib(int width, int height,
                                        std::span<const std::uint8_t> colourNumbers,
                                        const Colours& colours) {
    std::vector<std::uint8_t> dib;
    PutDib(dib, width, height, colourNumbers, colours, true);
    return dib;
}

}  // namespace kelp::icntool
