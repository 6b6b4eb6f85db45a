// SPDX-License-Identifier: MIT
// import takes a PNG's samples as stored: a gAMA or sRGB chunk changes no
// colour, and a 16-bit sample whose two bytes are equal is its 8-bit value.
#include <gtest/gtest.h>

#include "icntool/icntool_fixtures.hpp"

namespace kelp::test {
namespace {

constexpr int kRgb = 2;
constexpr int kIndexed = 3;
constexpr int kRgba = 6;

// The colour chunks a PNG may carry: a gAMA of gamma times 100,000, or an
// sRGB chunk (with the gAMA it implies, as writers put them).
std::vector<PngChunk> Gamma(std::uint32_t gamma) {
    return {{"gAMA", Be32(gamma)}};
}
const std::vector<PngChunk> kSrgb{{"sRGB", {0}}, {"gAMA", Be32(45'455)}};

// The 16 colours on one row, as RGB (depth 8 or 16: each byte twice), as
// RGBA (alpha 255), or as indices into a palette of the 16 colours.
Bytes Row(int colourType, int depth, const std::array<Rgb8, 16>& colours) {
    Bytes row;
    for (std::size_t c = 0; c < 16; ++c) {
        if (colourType == kIndexed) {
            row.push_back(std::uint8_t(c));
            continue;
        }
        std::vector<std::uint8_t> samples(colours[c].begin(), colours[c].end());
        if (colourType == kRgba) samples.push_back(255);
        for (const std::uint8_t s : samples) {
            row.push_back(s);
            if (depth == 16) row.push_back(s);
        }
    }
    return row;
}

Bytes StoredPng(int colourType, int depth, const std::vector<PngChunk>& colourChunks,
                const std::array<Rgb8, 16>& colours = kEgaColours) {
    std::vector<PngChunk> chunks = colourChunks;
    if (colourType == kIndexed) {
        Bytes palette;
        for (const Rgb8& c : colours)
            palette.insert(palette.end(), c.begin(), c.end());
        chunks.push_back({"PLTE", palette});
    }
    return HandPng(16, 1, depth, colourType, chunks, {Row(colourType, depth, colours)});
}

TEST(IcntoolStoredValues, GammaAndSixteenBitPngsImportTheColoursStored) {
    const struct {
        const char* what;
        Bytes png;
    } cases[] = {
        {"RGB, gAMA 1.0", StoredPng(kRgb, 8, Gamma(100'000))},
        {"RGB, gAMA 0.8", StoredPng(kRgb, 8, Gamma(80'000))},
        {"RGB, gAMA 1/2.2", StoredPng(kRgb, 8, Gamma(45'455))},
        {"RGB, sRGB", StoredPng(kRgb, 8, kSrgb)},
        {"indexed, gAMA 1.0", StoredPng(kIndexed, 8, Gamma(100'000))},
        {"indexed, gAMA 0.8", StoredPng(kIndexed, 8, Gamma(80'000))},
        {"indexed, gAMA 1/2.2", StoredPng(kIndexed, 8, Gamma(45'455))},
        {"indexed, sRGB", StoredPng(kIndexed, 8, kSrgb)},
        {"indexed, 4 bits a pixel",
         [] {
             Bytes palette;
             for (const Rgb8& c : kEgaColours)
                 palette.insert(palette.end(), c.begin(), c.end());
             return HandPng(16, 1, 4, kIndexed, {{"PLTE", palette}, Gamma(80'000).front()},
                            {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}});
         }()},
        {"16-bit RGB", StoredPng(kRgb, 16, {})},
        {"16-bit RGB, gAMA 0.8", StoredPng(kRgb, 16, Gamma(80'000))},
        {"16-bit RGBA, sRGB", StoredPng(kRgba, 16, kSrgb)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        WriteFile("in.png", c.png);
        const ToolRun run = Icntool({"import", "in.png", "F.ICN"});
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        if (run.code == 0) {
            EXPECT_EQ(ReadFile("F.ICN"), Picture("0123456789ABCDEF\n"));
        }
    }
}

// A colour that is not one of the 16 is named as stored, gAMA or not; a
// 16-bit sample between two 8-bit values is refused with its pixel.
TEST(IcntoolStoredValues, AColourRefusedIsNamedAsStored) {
    std::array<Rgb8, 16> odd = kEgaColours;
    odd[5] = {0x12, 0x34, 0x56};
    const struct {
        const char* what;
        Bytes png;
        std::string err;
    } cases[] = {
        {"RGB, gAMA 0.8", StoredPng(kRgb, 8, Gamma(80'000), odd),
         "icntool: in.png: the pixel at (5, 0) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"indexed, sRGB", StoredPng(kIndexed, 8, kSrgb, odd),
         "icntool: in.png: the pixel at (5, 0) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"16-bit, gAMA 1/2.2", StoredPng(kRgb, 16, Gamma(45'455), odd),
         "icntool: in.png: the pixel at (5, 0) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"16-bit, bytes that differ",
         [] {
             Bytes row = Row(kRgb, 16, kEgaColours);
             row[3 * 6 + 3] = 0xAB;  // pixel 3, the low byte of green
             return HandPng(16, 1, 16, kRgb, {}, {row});
         }(),
         "icntool: in.png: the pixel at (3, 0) has the 16-bit green value 0xAAAB, which no "
         "8-bit value is exactly (its two bytes differ)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        WriteFile("in.png", c.png);
        const ToolRun run = Icntool({"import", "in.png", "F.ICN"});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(std::filesystem::exists("F.ICN"));
    }
}

}  // namespace
}  // namespace kelp::test
