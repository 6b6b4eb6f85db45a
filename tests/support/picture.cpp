// SPDX-License-Identifier: MIT
#include "support/picture.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp::test {

namespace {

// Each view is copied into a string, so the rows own their characters.
std::vector<std::string> Rows(std::string_view picture) {
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    return {rows.begin(), rows.end()};
}

// Only the low four bits count, so 10 prints as 'A' and 17 as '1'.
char Hex(int colour) {
    return "0123456789ABCDEF"[colour & 15];
}

// Reads a digit back in either case, 'b' and 'B' both as 11; -1 marks a character that is no hex
// digit.
int Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Both corners belong to the region: (0, 0)-(2, 1) gives two rows of three characters. A place off
// the screen becomes '?' and its pixel isn't read.
std::string RegionPicture(const Graphics& gfx, int x1, int y1, int x2, int y2) {
    std::string out;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < gfx.width() && y < gfx.height();
            out += inside ? Hex(gfx.pixel(x, y)) : '?';
        }
        out += '\n';
    }
    return out;
}

::testing::AssertionResult RegionMatches(const Graphics& gfx, int x, int y,
                                         std::string_view picture) {
    const std::vector<std::string> rows = Rows(picture);
    // Without this a picture with no rows would match anywhere, as nothing would be compared.
    if (rows.empty()) return ::testing::AssertionFailure() << "empty picture";
    // Rows may differ in length; the widest one sets how much of the screen the failure message
    // shows.
    std::size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    bool ok = true;
    std::ostringstream where;
    // The break below leaves only the inner loop, so ok is tested here to stop at the first
    // difference.
    for (std::size_t r = 0; r < rows.size() && ok; ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char want = rows[r][c];
            // Skipped before the bounds check, so "don't care" characters may lie off the screen.
            if (want == '.') continue;
            const int px = x + static_cast<int>(c);
            const int py = y + static_cast<int>(r);
            const bool inside = px >= 0 && py >= 0 && px < gfx.width() && py < gfx.height();
            // A wanted pixel off the screen is a mismatch; testing inside first keeps pixel() from
            // being called there.
            if (!inside || Value(want) != gfx.pixel(px, py)) {
                where << "first difference at (" << px << ", " << py << "): expected " << want
                      << ", found " << (inside ? Hex(gfx.pixel(px, py)) : '?');
                ok = false;
                break;
            }
        }
    }
    if (ok) return ::testing::AssertionSuccess();
    std::ostringstream msg;
    msg << where.str() << "\nexpected at (" << x << ", " << y << "):\n";
    for (const std::string& row : rows)
        msg << row << '\n';
    msg << "found:\n"
        << RegionPicture(gfx, x, y, x + static_cast<int>(width) - 1,
                         y + static_cast<int>(rows.size()) - 1);
    return ::testing::AssertionFailure() << msg.str();
}

std::vector<std::uint8_t> FrameCopy(const Graphics& gfx) {
    return {gfx.frame().begin(), gfx.frame().end()};
}

// Each row ends in a new line, the last too: Solid(3, 2, 7) is "777\n777\n".
std::string Solid(int w, int h, int colour) {
    std::string out;
    for (int r = 0; r < h; ++r)
        out += std::string(static_cast<std::size_t>(w), Hex(colour)) + '\n';
    return out;
}

}  // namespace kelp::test
