// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/graphics/font8x8.hpp"

namespace kelp {
namespace {

using Glyph = std::array<std::uint8_t, 8>;

const Glyph& GlyphOf(unsigned code) {
    return kFont8x8[code];
}

// The glyph as a text picture, for failure messages.
std::string Picture(unsigned code) {
    std::string text;
    for (std::uint8_t bits : GlyphOf(code)) {
        text += '\n';
        for (int col = 0; col < 8; ++col)
            text += (bits & (0x80u >> col)) ? '#' : '.';
    }
    return text;
}

bool Ink(unsigned code, int col, int row) {
    return GlyphOf(code)[row] & (0x80u >> col);
}

bool HasInk(unsigned code) {
    for (std::uint8_t bits : GlyphOf(code))
        if (bits != 0) return true;
    return false;
}

bool RowHasInk(unsigned code, int row) {
    return GlyphOf(code)[row] != 0;
}

bool ColumnHasInk(unsigned code, int col) {
    for (int row = 0; row < 8; ++row)
        if (Ink(code, col, row)) return true;
    return false;
}

std::string Hex(unsigned code) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", code);
    return buf;
}

TEST(Font8x8, BlankCharactersHaveNoInk) {
    for (unsigned code : {0x00u, 0x20u, 0xFFu})
        EXPECT_FALSE(HasInk(code)) << Hex(code) << Picture(code);
}

TEST(Font8x8, PrintableAsciiGlyphsHaveInkAndAreAllDifferent) {
    for (unsigned code = 0x21; code <= 0x7E; ++code) {
        EXPECT_TRUE(HasInk(code)) << Hex(code) << " '" << char(code) << "' is blank";
        for (unsigned other = code + 1; other <= 0x7E; ++other)
            EXPECT_NE(GlyphOf(code), GlyphOf(other))
                << "'" << char(code) << "' and '" << char(other) << "' look the same"
                << Picture(code);
    }
}

// Text is drawn at a fixed pitch of 8, so the last column is all that keeps
// neighbouring characters apart; only the underscore runs through it, so that
// a row of underscores reads as one line.
TEST(Font8x8, PrintableAsciiKeepsTheSpacingColumnBlank) {
    for (unsigned code = 0x21; code <= 0x7E; ++code) {
        if (code == '_') continue;
        EXPECT_FALSE(ColumnHasInk(code, 7)) << "'" << char(code) << "'" << Picture(code);
    }
}

// Capitals and digits stand on row 6 and reach row 0; row 7 belongs to the
// descenders, so a glyph drawn one row off shows up here.
TEST(Font8x8, CapitalsAndDigitsShareTheBaselineAndOnlyDescendersUseRowSeven) {
    std::string standing;
    for (char c = 'A'; c <= 'Z'; ++c)
        standing += c;
    for (char c = '0'; c <= '9'; ++c)
        standing += c;
    standing += "bdfhklt";
    for (unsigned char c : standing) {
        EXPECT_TRUE(RowHasInk(c, 0)) << "'" << c << "' does not reach the top" << Picture(c);
        EXPECT_TRUE(RowHasInk(c, 6)) << "'" << c << "' does not reach the baseline" << Picture(c);
        EXPECT_FALSE(RowHasInk(c, 7)) << "'" << c << "' hangs below the baseline" << Picture(c);
    }
    for (unsigned char c : std::string("acemnorsuvwxz")) {
        EXPECT_FALSE(RowHasInk(c, 0) || RowHasInk(c, 1)) << "'" << c << "'" << Picture(c);
        EXPECT_TRUE(RowHasInk(c, 6)) << "'" << c << "' does not reach the baseline" << Picture(c);
        EXPECT_FALSE(RowHasInk(c, 7)) << "'" << c << "' hangs below the baseline" << Picture(c);
    }
    for (unsigned char c : std::string("gjpqy"))
        EXPECT_TRUE(RowHasInk(c, 7)) << "'" << c << "' has no descender" << Picture(c);
}

// How a box-drawing glyph meets one edge of its cell: not at all, with a single
// line, or with a double line. Neighbouring cells join only if both sides use
// the same positions, so anything else counts as a fault.
enum class Edge { None, Single, Double, Stray };

Edge EdgeAt(unsigned code, bool vertical_edge, int at) {
    unsigned mask = 0;
    for (int i = 0; i < 8; ++i) {
        bool ink = vertical_edge ? Ink(code, at, i) : Ink(code, i, at);
        if (ink) mask |= 1u << i;
    }
    if (mask == 0) return Edge::None;
    if (mask == (1u << 3)) return Edge::Single;
    if (mask == ((1u << 2) | (1u << 4))) return Edge::Double;
    return Edge::Stray;
}

Edge Arm(char c) {
    return c == '1' ? Edge::Single : c == '2' ? Edge::Double : Edge::None;
}

struct BoxCase {
    unsigned code;
    const char* arms;  // up, down, left, right: '.' none, '1' single, '2' double
};

TEST(Font8x8, BoxDrawingArmsReachTheCellEdgesWhereNeighboursJoin) {
    const BoxCase cases[] = {
        {0xB3, "11.."}, {0xB4, "111."}, {0xB5, "112."}, {0xB6, "221."}, {0xB7, ".21."},
        {0xB8, ".12."}, {0xB9, "222."}, {0xBA, "22.."}, {0xBB, ".22."}, {0xBC, "2.2."},
        {0xBD, "2.1."}, {0xBE, "1.2."}, {0xBF, ".11."}, {0xC0, "1..1"}, {0xC1, "1.11"},
        {0xC2, ".111"}, {0xC3, "11.1"}, {0xC4, "..11"}, {0xC5, "1111"}, {0xC6, "11.2"},
        {0xC7, "22.1"}, {0xC8, "2..2"}, {0xC9, ".2.2"}, {0xCA, "2.22"}, {0xCB, ".222"},
        {0xCC, "22.2"}, {0xCD, "..22"}, {0xCE, "2222"}, {0xCF, "1.22"}, {0xD0, "2.11"},
        {0xD1, ".122"}, {0xD2, ".211"}, {0xD3, "2..1"}, {0xD4, "1..2"}, {0xD5, ".1.2"},
        {0xD6, ".2.1"}, {0xD7, "2211"}, {0xD8, "1122"}, {0xD9, "1.1."}, {0xDA, ".1.1"},
    };
    for (const BoxCase& box : cases) {
        SCOPED_TRACE(Hex(box.code) + Picture(box.code));
        EXPECT_EQ(EdgeAt(box.code, false, 0), Arm(box.arms[0])) << "top edge";
        EXPECT_EQ(EdgeAt(box.code, false, 7), Arm(box.arms[1])) << "bottom edge";
        EXPECT_EQ(EdgeAt(box.code, true, 0), Arm(box.arms[2])) << "left edge";
        EXPECT_EQ(EdgeAt(box.code, true, 7), Arm(box.arms[3])) << "right edge";
    }
}

TEST(Font8x8, BlocksAndShadesFillTheirPartOfTheCell) {
    auto ink_count = [](unsigned code, int col0, int row0, int cols, int rows) {
        int n = 0;
        for (int row = row0; row < row0 + rows; ++row)
            for (int col = col0; col < col0 + cols; ++col)
                n += Ink(code, col, row);
        return n;
    };
    struct Block {
        unsigned code;
        int col, row, cols, rows;
    };
    for (const Block& b :
         {Block{0xDB, 0, 0, 8, 8}, Block{0xDC, 0, 4, 8, 4}, Block{0xDD, 0, 0, 4, 8},
          Block{0xDE, 4, 0, 4, 8}, Block{0xDF, 0, 0, 8, 4}}) {
        EXPECT_EQ(ink_count(b.code, b.col, b.row, b.cols, b.rows), b.cols * b.rows)
            << Hex(b.code) << Picture(b.code);
        EXPECT_EQ(ink_count(b.code, 0, 0, 8, 8), b.cols * b.rows) << Hex(b.code) << Picture(b.code);
    }
    // Light, medium and dark shade: a quarter, half and three quarters ink.
    EXPECT_EQ(ink_count(0xB0, 0, 0, 8, 8), 16) << Picture(0xB0);
    EXPECT_EQ(ink_count(0xB1, 0, 0, 8, 8), 32) << Picture(0xB1);
    EXPECT_EQ(ink_count(0xB2, 0, 0, 8, 8), 48) << Picture(0xB2);
}

}  // namespace
}  // namespace kelp
