// SPDX-License-Identifier: MIT
// export: indexed 4-bit PNG files whose palette is the 16 colours, and where
// they go.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "icntool/icntool_fixtures.hpp"
#include "palette/rgb_file.hpp"
#include "support/png_read.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// Runs icntool's export and checks what lands on disk: one test looks at the bytes of the PNG, the
// other at the names written. The byte reader here and the chunk walker after it look at the file
// as stored, because decoded pixels no longer show the bit depth or the order of the palette.
// ReadPng then decodes the same file, so that the picture itself is compared as well. The test of
// names ignores pixels and compares a snapshot of the folder with the names expected.
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The PLTE chunk's colours.
std::vector<Rgb8> PaletteChunk(const Bytes& png) {
    // Chunks begin after the 8-byte signature. Each is a 4-byte length, a 4-byte type, the data
    // and a 4-byte checksum, so the data starts at at + 8 and the next chunk at 12 + length.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = Be32(png, at);
        if (std::string(png.begin() + std::ptrdiff_t(at + 4),
                        png.begin() + std::ptrdiff_t(at + 8)) == "PLTE") {
            std::vector<Rgb8> colours;
            for (std::size_t i = 0; i < length; i += 3)
                colours.push_back({png[at + 8 + i], png[at + 9 + i], png[at + 10 + i]});
            return colours;
        }
        at += 12 + length;
    }
    // Without a PLTE chunk the list is empty, which the comparison with 16 colours reports as a
    // mismatch.
    return {};
}

// The file's colours in the PNG: the header says indexed, 4 bits a pixel;
// the palette is the 16 colours in colour-number order; the pixels show the
// icon's colours.
TEST(IcntoolExport, WritesIndexedFourBitPngInTheSixteenColours) {
    WorkDir dir;
    const std::string picture = "0123456789ABCDEF\nFEDCBA9876543210\n";
    WriteFile("F.ICN", Picture(picture));
    PaletteTable table = DefaultPalette();
    // Intensity -> 8 bits: the low 6 bits count, 63 is 255.
    const std::vector<std::pair<std::int16_t, std::uint8_t>> levels{
        {0, 0},  {1, 4},     {21, 85},   {42, 170}, {63, 255},
        {64, 0}, {112, 194}, {176, 194}, {252, 242}};
    // The shifts by 3 and 5 give each channel a different level, so swapped channels show. Colour
    // 0 gets 0, 42 and 64, which must come out as 0, 170 and 0. The nine levels wrap round, so
    // colour 9 repeats colour 0.
    for (std::size_t c = 0; c < 16; ++c) {
        table[c].red = levels[c % levels.size()].first;
        table[c].green = levels[(c + 3) % levels.size()].first;
        table[c].blue = levels[(c + 5) % levels.size()].first;
    }
    ASSERT_EQ(ReasonOf(WritePaletteFile("P.RGB", table)), "");
    // The indices must stay the same as in the loop above. The fractions are dropped: 252 has the
    // low bits 60, and 60 * 255 / 63 is 242.86, expected as 242.
    std::array<Rgb8, 16> fromPalette{};
    for (std::size_t c = 0; c < 16; ++c) {
        fromPalette[c] = {levels[c % levels.size()].second, levels[(c + 3) % levels.size()].second,
                          levels[(c + 5) % levels.size()].second};
    }

    struct Case {
        const char* what;
        std::vector<std::string> palette;
        std::array<Rgb8, 16> colours;
    };
    for (const Case& c : {Case{"default colours", {}, kEgaColours},
                          Case{"palette file", {"--palette", "P.RGB"}, fromPalette}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"export", "F.ICN", "-o", "out.png"};
        args.insert(args.end(), c.palette.begin(), c.palette.end());
        const ToolRun run = Icntool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        const Bytes png = ReadFile("out.png");
        // The signature (8 bytes) and the whole IHDR chunk (8 + 13 + 4) make 33 bytes, so the
        // fixed offsets read next lie inside the file.
        ASSERT_GE(png.size(), 33u);
        EXPECT_EQ(Be32(png, 16), 16u) << "width";
        EXPECT_EQ(Be32(png, 20), 2u) << "height";
        EXPECT_EQ(png[24], 4) << "bits a pixel";
        EXPECT_EQ(png[25], 3) << "indexed colour";
        EXPECT_EQ(PaletteChunk(png), std::vector<Rgb8>(c.colours.begin(), c.colours.end()));
        const std::optional<RgbImage> pixels = ReadPng("out.png");
        ASSERT_TRUE(pixels);
        std::vector<std::uint8_t> expected;
        for (const std::string_view row : image::PictureRows(picture)) {
            for (const char d : row) {
                // Each character is a colour number in hexadecimal: A is entry 10.
                const Rgb8& rgb = c.colours[std::size_t(std::stoi(std::string(1, d), nullptr, 16))];
                expected.insert(expected.end(), rgb.begin(), rgb.end());
            }
        }
        EXPECT_EQ(pixels->rgb, expected);
    }
}

// OUT is the file for one icon, the folder for several, where each is named
// after the icon file as it is on disk.
TEST(IcntoolExport, OneIconGoesToTheFileSeveralIntoTheFolder) {
    struct Case {
        const char* what;
        int icons;  // in the file
        std::vector<std::string> options;
        std::set<std::string> written;
    };
    const std::vector<Case> cases{
        {"-n to a file", 3, {"-n", "2", "-o", "one.png"}, {"one.png"}},
        {"-n into a folder", 3, {"-n", "2", "-o", "there"}, {"there/", "there/three-002.png"}},
        {"--all into a new folder",
         3,
         {"--all", "-o", "new"},
         {"new/", "new/three-001.png", "new/three-002.png", "new/three-003.png"}},
        {"--all with one icon", 1, {"--all", "-o", "new"}, {"new/", "new/three-001.png"}},
        {"the only icon to a file", 1, {"-o", "only.png"}, {"only.png"}},
        {"several icons without -n",
         3,
         {"-o", "many"},
         {"many/", "many/three-001.png", "many/three-002.png", "many/three-003.png"}},
    };
    const Bytes icons = Concat({IconA(), IconB(), IconC()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        // The name is lower case on disk but given in capitals to export, so three-001.png can
        // only come from the name found in the folder.
        WriteFile("three.icn", c.icons == 3 ? icons : IconA());
        fs::create_directory("there");
        std::vector<std::string> args{"export", "THREE.ICN"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Icntool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        std::set<std::string> names;
        for (const auto& [name, bytes] : Snapshot(dir.path())) {
            // there/ exists before each run and proves nothing, so it is dropped here and from the
            // expected names. new/ and many/ stay, since export has to make them.
            if (name != "three.icn" && name != "there/") names.insert(name);
        }
        std::set<std::string> written = c.written;
        written.erase("there/");
        EXPECT_EQ(names, written);
    }
}

}  // namespace
}  // namespace kelp::test
