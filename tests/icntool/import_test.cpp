// SPDX-License-Identifier: MIT
// import with a palette that holds one colour twice: its pixels take the
// lower colour number, and a warning says so.
#include <gtest/gtest.h>

#include "icntool/icntool_fixtures.hpp"
#include "palette/rgb_file.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

TEST(IcntoolImport, AColourThePaletteHoldsTwiceBecomesTheLowerNumber) {
    WorkDir dir;
    PaletteTable table = DefaultPalette();
    for (std::size_t c = 0; c < 16; ++c)
        table[c] = PaletteEntry{"c", std::int16_t(c), std::int16_t(c), std::int16_t(c)};
    table[9] = table[12] = table[4];  // grey 4 is colours 4, 9 and 12
    ASSERT_EQ(ReasonOf(WritePaletteFile("P.RGB", table)), "");
    // Greys 2, 4 and 4 (4 * 255 / 63 = 16), 8 bits each.
    WriteRgbaPng("in.png", 3, 1, {8, 8, 8, 255, 16, 16, 16, 255, 16, 16, 16, 255});
    const ToolRun run = Icntool({"import", "in.png", "F.ICN", "-p", "P.RGB"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(
        run.err,
        "icntool: warning: #101010 is colour 4 of P.RGB and also colours 9 and 12; its pixels "
        "become colour 4\n");
    EXPECT_EQ(ReadFile("F.ICN"), Picture("244\n"));
}

}  // namespace
}  // namespace kelp::test
