// SPDX-License-Identifier: MIT
#include "iconlib/icon_entry.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "iconlib/icn_fixtures.hpp"
#include "iconlib/image_cache.hpp"
#include "support/session.hpp"

namespace kelp::test {
namespace {

// A library file of three icons and a fresh machine to build entries with.
struct Library {
    Library() {
        WriteFile("LIB.ICN", Concat({icons[0], icons[1], icons[2]}));
        s.openGraphics();
    }
    WorkDir dir;
    const std::vector<Bytes> icons{Picture("123\n456\n"), Picture("9A\nBC\n"), Picture("DEF1\n")};
    Session s;
};

// One line per entry of a chain, naming an image by its icon number in the
// library ("#2"), "none" or "?".
std::string Describe(const IconEntry& first, const std::vector<Bytes>& icons) {
    const auto name = [&](std::span<const std::uint8_t> image) -> std::string {
        if (image.empty()) return "none";
        for (std::size_t k = 0; k < icons.size(); ++k) {
            if (Bytes(image.begin(), image.end()) == icons[k]) return "#" + std::to_string(k + 1);
        }
        return "?";
    };
    std::ostringstream out;
    for (const IconEntry* e = &first; e != nullptr; e = e->next.get()) {
        if (e != &first) out << " | ";
        out << e->x << "," << e->y << " " << e->fileName << "#" << e->iconNumber << " cap "
            << e->captionX << "," << e->captionY << " '" << e->caption << "' v " << e->value << " "
            << e->width << "x" << e->height << " img " << name(e->image);
        if (e->altImages) {
            const AltImageList& alt = *e->altImages;
            out << " alt tag " << alt.tag << " count " << alt.count << "/" << alt.countCopy
                << " extra " << alt.extra << ":";
            for (const AltImage& a : alt.items) {
                out << " " << a.fileName << "#" << a.iconNumber << "=" << name(a.image);
            }
        }
    }
    return out.str();
}

TEST(IconSpec, BuildsEntriesFromSpecStrings) {
    // clang-format off
    const struct {
        const char* spec;
        std::uint8_t mode;
        const char* entries;
    } cases[] = {
        {"05 04 LIB.ICN 2 0 0  0 0", 1, "5,4 LIB.ICN#2 cap 0,0 '' v 0 2x2 img #2"},
        {"05 04 LIB 2 0 0  0 0", 1, "5,4 LIB.ICN#2 cap 0,0 '' v 0 2x2 img #2"},
        {"4 3 LIB.ICN 3", 1, "4,3 LIB.ICN#3 cap 0,0 '' v 0 4x1 img #3"},
        {"4 3 LIB.ICN 3", 0, "4,3 LIB.ICN#3 cap 0,0 '' v 0 4x1 img #3"},
        {"", 1, "0,0 #0 cap 0,0 '' v 0 0x0 img none"},
        {"-1 x LIB.ICN 1 7 -8 Hi 2.5 0", 1, "-1,0 LIB.ICN#1 cap 7,-8 'Hi' v 2.5 3x2 img #1"},
        {"0 0 LIB.ICN 1 0 0 ABCDEFGHIJKLMNOPQRSTUVWXYZ 1e2 0", 1, "0,0 LIB.ICN#1 cap 0,0 'ABCDEFGHIJKLMNOPQRST' v 100 3x2 img #1"},
        {"0 0 LIB.ICN 1 0 0  -0.5x 0", 1, "0,0 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1"},
        {"0 0 LIB.ICN 0 0 0  0 0", 1, "0,0 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1"},
        // Names cut to 12 characters; ".ICN" only for a name without a point.
        {"0 0 LONGNAMEX.ICN 1", 2, "0,0 LONGNAMEX.IC#1 cap 0,0 '' v 0 0x0 img none"},
        {"0 0 ABCDEFGH 1", 2, "0,0 ABCDEFGH.ICN#1 cap 0,0 '' v 0 0x0 img none"},
        {"0 0 ABCDEFGHIJ 1", 2, "0,0 ABCDEFGHIJ.I#1 cap 0,0 '' v 0 0x0 img none"},
        // Mode 2 uses only cached images: nothing is read, also from no file.
        {"1 1 GONE.ICN 1 0 0  0 0", 2, "1,1 GONE.ICN#1 cap 0,0 '' v 0 0x0 img none"},
        // Chained groups, each with its own offsets from the same origin.
        {"10 02 LIB.ICN 1 0 0  0 0 15 20 LIB 2 0 0  0 0", 1, "10,2 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1 | 15,20 LIB.ICN#2 cap 0,0 '' v 0 2x2 img #2"},
        // Alternative images: count, tag, then icon numbers; listed in reverse.
        {"0 0 LIB.ICN 1 0 0  0 2 9 3 2 5 5 LIB.ICN 3", 1, "0,0 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1 alt tag 9 count 2/2 extra 0: LIB.ICN#2=#2 " "LIB.ICN#3=#3 | 5,5 LIB.ICN#3 cap 0,0 '' v 0 4x1 img #3"},
        // Alternative images are read whatever the mode.
        {"0 0 LIB.ICN 1 0 0  0 1 4 3", 2, "0,0 LIB.ICN#1 cap 0,0 '' v 0 0x0 img none alt tag 4 count 1/1 extra 0: LIB.ICN#3=#3"},
        // The string ends inside the alternatives: the missing tokens are empty.
        {"0 0 LIB.ICN 2 0 0  0 1", 1, "0,0 LIB.ICN#2 cap 0,0 '' v 0 2x2 img #2 alt tag 0 count 1/1 extra 0: LIB.ICN#1=#1"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        Library lib;
        IconEntry entry;
        entry.InitFromSpec(lib.s.ctx, c.spec, c.mode);
        EXPECT_EQ(Describe(entry, lib.icons), c.entries);
        entry.Done();
        EXPECT_EQ(lib.s.cache.size(), 0u);
        EXPECT_EQ(lib.s.platform.memory.inUse(), 0u);
    }
}

TEST(IconSpec, EntriesWithTheSameSpecShareOneImageReadOnce) {
    Library lib;
    ImageCache& cache = lib.s.cache;
    const std::size_t before = lib.s.platform.memory.inUse();
    auto first = std::make_unique<IconEntry>();
    first->InitFromSpec(lib.s.ctx, "05 04 LIB.ICN 2 0 0  0 0", 1);
    const std::size_t withImage = lib.s.platform.memory.inUse();

    // The file is gone: the second entry can only have the image from the cache.
    std::filesystem::rename("LIB.ICN", "ELSEWHERE.ICN");
    IconEntry second;
    second.InitFromSpec(lib.s.ctx, "05 04 LIB.ICN 2 0 0  0 0", 1);
    EXPECT_EQ(second.image.data(), first->image.data());
    EXPECT_EQ(second.width, 2);
    EXPECT_EQ(second.height, 2);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.users("LIB.ICN", 2), 2u);
    EXPECT_EQ(lib.s.platform.memory.inUse(), withImage);

    // Another letter case is another key, so it needs the file.
    IconEntry otherCase;
    EXPECT_EQ(FatalText([&] { otherCase.InitFromSpec(lib.s.ctx, "0 0 lib.icn 2", 1); }),
              "ERROR: lib.icn required; not found.");

    first.reset();  // its destructor lets go of its reference
    EXPECT_EQ(cache.users("LIB.ICN", 2), 1u);
    EXPECT_EQ(Describe(second, lib.icons), "5,4 LIB.ICN#2 cap 0,0 '' v 0 2x2 img #2");
    second.Done();
    second.Done();  // idempotent
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(lib.s.platform.memory.inUse(), before);
}

TEST(IconSpec, MovesCarryTheReferencesAndLeaveTheSourceEmpty) {
    Library lib;
    IconEntry a;
    a.InitFromSpec(lib.s.ctx, "1 2 LIB.ICN 1 0 0  0 1 0 2 3 4 LIB.ICN 3", 1);
    const std::string described = Describe(a, lib.icons);
    IconEntry b(std::move(a));
    EXPECT_EQ(Describe(a, lib.icons), "0,0 #0 cap 0,0 '' v 0 0x0 img none");
    EXPECT_EQ(Describe(b, lib.icons), described);
    IconEntry c;
    c.InitFromSpec(lib.s.ctx, "0 0 LIB.ICN 2", 1);
    c = std::move(b);  // c lets go of icon 2 and takes over b's references
    EXPECT_EQ(Describe(c, lib.icons), described);
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 1), 1u);
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 2), 1u);  // the alternative image only
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 3), 1u);
    c.Init();
    EXPECT_EQ(lib.s.cache.size(), 0u);
}

TEST(IconSpec, AnEntryWithoutAnImageReleasesNobodyElses) {
    Library lib;
    IconEntry uncached;
    uncached.InitFromSpec(lib.s.ctx, "0 0 LIB.ICN 1", 2);  // no image: not cached yet
    IconEntry holder;
    holder.InitFromSpec(lib.s.ctx, "0 0 LIB.ICN 1", 1);
    uncached.Done();
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 1), 1u);

    IconEntry byHand;  // an image filled in by hand belongs to its caller
    byHand.fileName = "LIB.ICN";
    byHand.iconNumber = 1;
    byHand.image = holder.image;
    byHand.Done();
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 1), 1u);
}

// The largest count a spec can ask for: the tokens after the string's end
// are empty, so every alternative past them is icon 1; the list still holds
// them all, in reverse token order, each with its own reference.
TEST(IconSpec, TheLargestAlternativeCountBuildsTheWholeListAndReleasesIt) {
    Library lib;
    IconEntry entry;
    entry.InitFromSpec(lib.s.ctx, "0 0 LIB.ICN 2 0 0  0 32767 5 3 2", 1);
    ASSERT_TRUE(entry.altImages);
    const std::vector<AltImage>& items = entry.altImages->items;
    ASSERT_EQ(items.size(), 32767u);
    EXPECT_EQ(entry.altImages->count, 32767);
    EXPECT_EQ(entry.altImages->tag, 5);
    EXPECT_EQ(items.back().iconNumber, 3);  // the first token comes last
    EXPECT_EQ(items[items.size() - 2].iconNumber, 2);
    EXPECT_EQ(items.front().iconNumber, 1);
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 1), 32765u);
    EXPECT_EQ(lib.s.cache.users("LIB.ICN", 2), 2u);  // the entry's image and one alternative
    EXPECT_EQ(entry.next, nullptr);                  // the alternatives took every token
    entry.Done();
    EXPECT_EQ(lib.s.cache.size(), 0u);
    EXPECT_EQ(lib.s.platform.memory.inUse(), 0u);
}

// A spec is a string of at most 255 characters: what lies beyond is not read.
TEST(IconSpec, ReadsNoMoreThan255Characters) {
    Library lib;
    const std::string first = "0 0 LIB.ICN 1 0 0  0 0 ";
    const std::string tail = " 1 LIB.ICN";
    // The second group's x fills the string up to its 255th character.
    const std::string cut = first + std::string(255 - first.size() - tail.size(), '7') + tail;
    IconEntry entry;
    entry.InitFromSpec(lib.s.ctx, cut + " 9", 1);  // icon 9 would be fatal
    EXPECT_EQ(Describe(entry, lib.icons),
              "0,0 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1 | 0,1 LIB.ICN#1 cap 0,0 '' v 0 3x2 img #1");
}

TEST(IconSpec, IconsThatCannotBeReadAreFatalAndLeakNothing) {
    // clang-format off
    const struct {
        const char* spec;
        const char* message;
    } cases[] = {
        {"0 0 GONE.ICN 1 0 0  0 0", "ERROR: GONE.ICN required; not found."},
        {"0 0 LIB.ICN 4", "ERROR: Read of icon 4 in LIB.ICN failed: the file holds only 3 icons"},
        {"0 0 LIB.ICN 1 0 0  0 0 5 5 LIB.ICN 9", "ERROR: Read of icon 9 in LIB.ICN failed: the file holds only 3 icons"},
        {"0 0 LIB.ICN 1 0 0  0 2 0 2 7", "ERROR: Read of icon 7 in LIB.ICN failed: the file holds only 3 icons"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        Library lib;
        {
            IconEntry entry;
            EXPECT_EQ(FatalText([&] { entry.InitFromSpec(lib.s.ctx, c.spec, 1); }), c.message);
        }
        EXPECT_EQ(lib.s.cache.size(), 0u);
        EXPECT_EQ(lib.s.platform.memory.inUse(), 0u);
    }
}

}  // namespace
}  // namespace kelp::test
