// SPDX-License-Identifier: MIT
// Colour names that hold "//": typed into the colour box or read from a
// palette file, such a name is shown as it is, as plain text after the
// box's label, and draws nothing anywhere else; it is kept and saved with
// the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "palette/palette_points.hpp"
#include "palette/rgb_fixtures.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/frame_compare.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

namespace pal = test::palette;
namespace steps = test::steps;
using steps::Look;
using test::Click;

// Names with what each would do if its codes were carried out. Colour c
// gets kNames[c].
const char* const kNames[] = {
    "A//N5B",               // a new line: "B" 50 pixels lower, over the marker
    "//C4Red text",         // a colour: red ink
    "x//T2y",               // a tab: "y" 128 pixels to the right
    "//PV9//P9nudged",      // pixel nudges
    "//JVmiddle",           // centred in the box
    "50/50 //",             // a lone slash and a code cut off by the end
    "//L//N1//C",           // codes and nothing else
    "///CF",                // three slashes
    "Forest//Nof the nor",  // cut to 18 characters when typed
};
constexpr int kNameCount = static_cast<int>(std::size(kNames));

// A name as the table keeps it: at most 18 characters.
std::string Kept(const std::string& name) {
    return name.substr(0, 18);
}

// The name field: from just after "Color: " to the box's inner edge.
constexpr test::Rect kField{167, 200, 310, 207};

// The pixels of two frames that differ outside the name field.
int DifferencesOutsideTheField(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
    return test::DifferencesOutside(a, b, kField);
}

// Colour c selected (with the pointer off the screen): the frame, to be
// compared with the same colour selected later with another name.
void Snapshot(Script& s, test::ProgramRun& run, int c, std::vector<std::uint8_t>& frame) {
    Click(s, pal::Swatch(c)).idle(2);
    Look(s, [&run, &frame] { frame = test::FrameCopy(run.gfx()); });
}

// Colour c selected again: its name in the field, and the rest of the frame
// as it was with the old name.
void ExpectShownPlain(Script& s, test::ProgramRun& run, int c,
                      const std::vector<std::uint8_t>& before) {
    Click(s, pal::Swatch(c)).idle(2);
    Look(s, [&run, &before, c] {
        SCOPED_TRACE(kNames[c]);
        const Graphics& g = run.gfx();
        EXPECT_TRUE(pal::ShowsColourName(g, Kept(kNames[c])));
        EXPECT_EQ(DifferencesOutsideTheField(before, test::FrameCopy(g)), 0);
    });
}

// The default table's file with colour c named kNames[c].
std::string DefaultFileWithTheNames() {
    std::string text(test::kDefaultPaletteFile);
    for (int c = 0; c < kNameCount; ++c) {
        std::string name = Kept(kNames[c]);
        name.resize(18, ' ');
        text.replace(std::size_t(32 * c), 18, name);
    }
    return text;
}

TEST(PaletteColourName, ATypedNameIsShownAsTypedAndSavedAsItIs) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    std::vector<std::vector<std::uint8_t>> before(kNameCount);
    for (int c = 0; c < kNameCount; ++c) {
        Snapshot(s, run, c, before[std::size_t(c)]);
        pal::Type(s, pal::kColourBox, kNames[c]);
        Look(s, [&run, c] {
            EXPECT_TRUE(test::RegionMatches(run.gfx(), kField.x1, kField.y1,
                                            test::TextPicture(Kept(kNames[c]), 1, 7)))
                << "as typed, in blue: " << kNames[c];
        });
        Click(s, pal::Swatch(15)).idle(2);
        ExpectShownPlain(s, run, c, before[std::size_t(c)]);
        // An empty name keeps it, and the box drawn again shows it plain.
        pal::Type(s, pal::kColourBox, "");
        Look(s, [&run, &before, c] {
            EXPECT_TRUE(pal::ShowsColourName(run.gfx(), Kept(kNames[c])));
            EXPECT_EQ(
                DifferencesOutsideTheField(before[std::size_t(c)], test::FrameCopy(run.gfx())), 0);
        });
    }
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] { EXPECT_EQ(test::TextOf(run.dir / "Standard.RGB"), DefaultFileWithTheNames()); });
    pal::Leave(s);
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(PaletteColourName, ANameFromAPaletteFileIsShownPlainAndSavedWithItsBytes) {
    test::ProgramRun run;
    const std::string file = DefaultFileWithTheNames();
    test::WriteTextFile(run.dir / "NAMES.RGB", file);
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kFileBox, "NAMES.RGB");
    std::vector<std::vector<std::uint8_t>> before(kNameCount);
    for (int c = 0; c < kNameCount; ++c)
        Snapshot(s, run, c, before[std::size_t(c)]);
    pal::Confirm(s, pal::kLoadButton);
    for (int c = 0; c < kNameCount; ++c)
        ExpectShownPlain(s, run, c, before[std::size_t(c)]);
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] { EXPECT_EQ(test::TextOf(run.dir / "NAMES.RGB"), file); });
    pal::Leave(s);
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

}  // namespace
}  // namespace kelp
