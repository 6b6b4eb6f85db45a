// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "icn/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/system/memory.hpp"

namespace kelp::test {
namespace {

// Loads icons by file name and number and checks the entry, the cache and the memory budget
// afterwards. The budget is made first, then the cache that draws on it, then the entry, so
// destruction in reverse order lets the cache outlive an entry that points to it. A good load
// leaves the image in the cache, while a failed one ends in a ProgramExit whose message FatalText
// returns.
TEST(LoadIcon, ReadsTheWholeImageBufferIntoTheCache) {
    WorkDir dir;
    const Bytes a = IconA(), b = IconB(), c = IconC();
    WriteFile("THREE.ICN", Concat({a, b, c}));
    MemoryBudget memory;
    ImageCache cache(memory);
    const struct {
        std::int16_t n;
        const Bytes& image;
        int width, height;
    } cases[] = {{1, a, 3, 2}, {2, b, 10, 2}, {3, c, 9, 1}, {0, a, 3, 2}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.n);
        IconEntry entry;
        LoadIcon(memory, cache, "THREE.ICN", tc.n, entry);
        EXPECT_EQ(entry.width, tc.width);
        EXPECT_EQ(entry.height, tc.height);
        EXPECT_EQ(Bytes(entry.image.begin(), entry.image.end()), tc.image);
        EXPECT_EQ(entry.cache, &cache);
        EXPECT_EQ(cache.users("THREE.ICN", tc.n), 1u);
        // The same address, not just equal bytes: the entry looks at the memory the cache holds.
        EXPECT_EQ(cache.CacheGet("THREE.ICN", tc.n).data(), entry.image.data());
    }
    // Numbers 0 and 1 both load the first icon, yet each is cached under the number asked for, so
    // three icons make four images.
    EXPECT_EQ(cache.size(), 4u);
}

TEST(LoadIcon, FilesItCannotReadWholeAreFatal) {
    WorkDir dir;
    std::filesystem::create_directory("DIR.ICN");
    const Bytes a = IconA(), b = IconB(), c = IconC();
    // clang-format off
    const struct {
        const char* what;
        // Being counted is not enough to be loaded. In 31 bytes the second icon has its header but
        // only 17 of its 22 bytes, so the header walk counts it and the load fails. The fourth big
        // icon is counted too, but starts at 3 * 32,646 = 97,938, above the 65,535 a load can
        // reach.
        Bytes bytes;
        std::int16_t n;
        // Stands without the "ERROR: " prefix, because its first word also chooses the file name
        // below.
        std::string message;
    } cases[] = {
        {"missing file", {}, 1, "GONE.ICN required; not found."},
        {"a directory", {}, 1, "DIR.ICN required; not found."},
        {"empty file", {}, 1, "Read of icon 1 in X.ICN failed: the file holds only 0 icons"},
        {"beyond the count", Concat({a, b, c}), 5, "Read of icon 5 in X.ICN failed: the file holds only 3 icons"},
        {"one past the count", a, 2, "Read of icon 2 in X.ICN failed: the file holds only 1 icon"},
        {"last icon cut short", Head(Concat({a, b}), 31), 2, "Read of icon 2 in X.ICN failed: the file ends inside the icon"},
        {"header of 65,535", Header(0xFFFF, 1, 10), 1, "Read of icon 1 in X.ICN failed: icon 1 has no valid header"},
        {"image size 0 on the way", Concat({a, Header(1000, 1000, 6), a}), 3, "Read of icon 3 in X.ICN failed: icon 2 has no valid header"},
        {"ends inside a header", Concat({a, {0x02, 0x00}}), 2, "Read of icon 2 in X.ICN failed: the file ends inside the header of icon 2"},
        {"one byte", {0x07}, 1, "Read of icon 1 in X.ICN failed: the file ends inside the header of icon 1"},
        {"icon beyond byte 65,535", Concat({BigIcon(0), BigIcon(1), BigIcon(2), BigIcon(3)}), 4, "Read of icon 4 in X.ICN failed: icon 4 starts beyond byte 65,535"},
    };
    // clang-format on
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        std::string name = "X.ICN";
        if (tc.message.starts_with("GONE")) name = "GONE.ICN";
        if (tc.message.starts_with("DIR")) name = "DIR.ICN";
        // The other two names must stay as they are, one absent and one a directory, so their
        // bytes are not used.
        if (name == "X.ICN") WriteFile(name, tc.bytes);
        MemoryBudget memory;
        ImageCache cache(memory);
        IconEntry entry;
        EXPECT_EQ(FatalText([&] { LoadIcon(memory, cache, name, tc.n, entry); }),
                  "ERROR: " + tc.message);
        EXPECT_EQ(cache.size(), 0u);
        EXPECT_EQ(memory.inUse(), 0u);  // nothing half-read is kept
        EXPECT_TRUE(entry.image.empty());
    }
}

TEST(LoadIcon, MemoryShortageIsFatalWithItsLabel) {
    WorkDir dir;
    WriteFile("B.ICN", IconB());  // 22 bytes
    const struct {
        // The limits sit on the edges of two allocations. With 21 bytes the image of 22 does not
        // fit, and the message carries the label. One byte short of image plus record, the image
        // fits but its cache record does not, which gives the message without a label. One byte
        // more and the load succeeds.
        std::size_t heap;
        std::string message;
    } cases[] = {
        {21, "insufficient memory to continue (Icon TPLoad)"},
        {22 + ImageCache::kRecordBytes - 1, "Insufficient memory to continue"},
        {22 + ImageCache::kRecordBytes, "no fatal error"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.heap);
        MemoryBudget memory;
        memory.setLimits(tc.heap, tc.heap);
        ImageCache cache(memory);
        IconEntry entry;
        const std::string text = FatalText([&] { LoadIcon(memory, cache, "B.ICN", 1, entry); });
        // The text for success comes from FatalText itself and so has no prefix.
        EXPECT_EQ(text, tc.message == "no fatal error" ? tc.message : "ERROR: " + tc.message);
    }
}

}  // namespace
}  // namespace kelp::test
