// SPDX-License-Identifier: MIT
// The header walk that decides whether a file is an icon file: where it
// stops and why, for each way a file can fail to be one.
#include "icn/walk.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "iconlib/icn_fixtures.hpp"

namespace kelp::test {
namespace {

// Runs WalkIcons over files held in memory and checks where it stops, why, and which icons it
// stepped over. The callback collects their offsets, and NextNumber then walks the same bytes
// again and has to agree with that result.
struct WalkCase {
    const char* what;
    Bytes bytes;
    icn::WalkEnd end;
    std::uint64_t position;
    std::vector<std::uint64_t> offsets;  // of the icons stepped over
};

TEST(IcnWalk, StopsWhereAndWhyTheFileStopsBeingAnIconFile) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    using icn::WalkEnd;
    // A stop position need not lie inside the file: 20 bytes hold the second header at 14, so the
    // walk steps on to 14 + 22 = 36. A 1001 x 1001 image would need 4 * 126 * 1001 + 6 = 504,510
    // bytes, hence NoImageSize.
    const std::vector<WalkCase> cases{
        {"empty", {}, WalkEnd::EndOfFile, 0, {}},
        {"three icons", Concat({a, b, c}), WalkEnd::EndOfFile, 50, {0, 14, 36}},
        {"last icon cut short", Head(Concat({a, b}), 20), WalkEnd::EndOfFile, 36, {0, 14}},
        {"ends inside a header", Concat({a, {0x02, 0x00}}), WalkEnd::CutHeader, 14, {0}},
        {"width - 1 of 32,767", Concat({a, Header(32'767, 0, 10)}), WalkEnd::BadHeader, 14, {0}},
        {"height - 1 of 65,535", Header(0, 0xFFFF, 10), WalkEnd::BadHeader, 0, {}},
        {"image larger than 65,535 bytes", Header(1000, 1000, 6), WalkEnd::NoImageSize, 0, {}},
        {"sixth icon beyond byte 131,070",
         Concat({BigIcon(0), BigIcon(1), BigIcon(2), BigIcon(3), BigIcon(4), BigIcon(5)}),
         WalkEnd::BeyondReach,
         5 * 32'646,
         {0, 32'646, 2 * 32'646, 3 * 32'646, 4 * 32'646}},
    };
    for (const WalkCase& wc : cases) {
        SCOPED_TRACE(wc.what);
        std::vector<std::uint64_t> offsets;
        const icn::WalkStop stop = icn::WalkIcons(
            icn::MemorySource(wc.bytes),
            [&](std::uint64_t offset, const icn::HeaderWords&) { offsets.push_back(offset); });
        // The header that stops the walk is not passed to the callback, so its offset appears only
        // as the position.
        EXPECT_EQ(stop.end, wc.end);
        EXPECT_EQ(stop.position, wc.position);
        EXPECT_EQ(offsets, wc.offsets);
        EXPECT_EQ(stop.icons, static_cast<int>(wc.offsets.size()));
        // Only a walk that reaches the end of the file gives a next number: three icons give 4,
        // but one icon followed by a bad header gives 0.
        EXPECT_EQ(icn::NextNumber(icn::MemorySource(wc.bytes)),
                  wc.end == WalkEnd::EndOfFile ? stop.icons + 1 : 0);
    }
}

}  // namespace
}  // namespace kelp::test
