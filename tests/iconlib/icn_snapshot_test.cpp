// SPDX-License-Identifier: MIT
// One read of an icon file into memory: what it holds whatever length the
// file reports, and the counts taken of a file that another program
// rewrites meanwhile.
#include "iconlib/icn_snapshot.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "iconlib/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/odd_files.hpp"
#include "platform/system/memory.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

TEST(IconFileSnapshot, HoldsTheFileUpToItsEndOrWhyNot) {
    WorkDir dir;
    fs::create_directory("DIR.ICN");
    ASSERT_EQ(::mkfifo("PIPE.ICN", 0644), 0);
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    const Bytes longer(static_cast<std::size_t>(kSnapshotBytes) + 5000, 0x01);
    WriteFile("Three.icn", three);
    WriteFile("EMPTY.ICN", {});
    WriteFile("LONG.ICN", longer);
    const struct {
        const char* name;
        SnapshotFailure failure;
        std::string error;
        Bytes bytes;
    } cases[] = {
        {"THREE.ICN", SnapshotFailure::None, "", three},
        {"EMPTY.ICN", SnapshotFailure::None, "", {}},
        {"LONG.ICN", SnapshotFailure::None, "", Head(longer, kSnapshotBytes)},
        {"GONE.ICN",
         SnapshotFailure::NotOpened,
         "Open of GONE.ICN failed: No such file or directory",
         {}},
        {"DIR.ICN", SnapshotFailure::NotOpened, "Open of DIR.ICN failed: ", {}},
        {"PIPE.ICN", SnapshotFailure::NotOpened, "Open of PIPE.ICN failed: ", {}},
        {"", SnapshotFailure::NotOpened, "Open of  failed: no file name", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapshotRead read = ReadIconFile(c.name);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_TRUE(read.error.starts_with(c.error)) << read.error;
        EXPECT_EQ(read.snapshot.bytes, c.bytes);
        if (read.ok()) {
            EXPECT_EQ(read.snapshot.name, c.name);
            EXPECT_TRUE(read.snapshot.writable);
            EXPECT_EQ(read.snapshot.tooLong(), c.bytes.size() == kSnapshotBytes);
        }
    }
    EXPECT_EQ(ReadIconFile("three.ICN").snapshot.path, fs::path("Three.icn"));
}

// A file of /sys reports 4,096 bytes and holds a few: it is read as far as it
// goes, counted as the bytes it holds, and no count ends the program.
TEST(IconFileSnapshot, AFileThatHoldsLessThanItsLengthIsReadAsFarAsItGoes) {
    Bytes held;
    const fs::path source = FileHoldingLessThanItReports(held);
    if (source.empty()) GTEST_SKIP() << "no file here reports more bytes than it holds";
    WorkDir dir;
    fs::create_symlink(source, "S.ICN");

    const SnapshotRead read = ReadIconFile("S.ICN");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.snapshot.bytes, held);
    const int next = icn::NextNumber(icn::MemorySource(held));
    EXPECT_EQ(NextIconNumber(read.snapshot, kTPImage), next);
    EXPECT_EQ(FatalText([] { NextIconNumber("S.ICN", kTPImage); }), "no fatal error");
    EXPECT_EQ(FatalText([] { IconDimensions("S.ICN", kTPImage, 1); }), "no fatal error");
    EXPECT_EQ(FatalText([] {
                  std::uint16_t w1 = 0, h1 = 0;
                  MaxIconDimensions("S.ICN", kTPImage, w1, h1);
              }),
              "no fatal error");
    // Loading an icon from it is the fatal read of a file that is no icon
    // file, said as such.
    MemoryBudget memory;
    ImageCache cache(memory);
    IconEntry entry;
    const std::string loaded = FatalText([&] { LoadIcon(memory, cache, "S.ICN", 1, entry); });
    EXPECT_TRUE(loaded.starts_with("ERROR: Read of icon 1 in S.ICN failed: ")) << loaded;
    EXPECT_EQ(loaded.find("the file ends first"), std::string::npos) << loaded;
}

// Another program cuts the file to nothing and writes it again, a few bytes
// at a time, over and over. Every count taken meanwhile is the count of some
// beginning of the file; none ends the program; a load from a snapshot
// gives an icon whole or is not tried.
TEST(IconFileSnapshot, AFileRewrittenWhileItIsCountedIsCountedAsFarAsItWasWritten) {
    WorkDir dir;
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes full = Concat({a, b, c});
    WriteFile("BUSY.ICN", full);
    std::set<int> counts;  // the next icon numbers of the file's beginnings
    for (std::size_t length = 0; length <= full.size(); ++length)
        counts.insert(icn::NextNumber(icn::MemorySource(std::span(full).first(length))));

    const FileRewriter writer("BUSY.ICN", full, 3);
    MemoryBudget memory;
    ImageCache cache(memory);
    std::set<int> seen;
    int short_ = 0;
    for (int i = 0; i < 3000; ++i) {
        const SnapshotRead read = ReadIconFile("BUSY.ICN");
        ASSERT_TRUE(read.ok()) << read.error;
        const Bytes& bytes = read.snapshot.bytes;
        ASSERT_TRUE(bytes == Head(full, bytes.size())) << "a beginning of the file";
        if (bytes.size() < full.size()) ++short_;
        const int next = NextIconNumber(read.snapshot, kTPImage);
        ASSERT_TRUE(counts.contains(next)) << next;
        seen.insert(next);
        if (IconWhole(read.snapshot, kTPImage, 2)) {
            IconEntry entry;
            LoadIcon(memory, cache, read.snapshot, "BUSY.ICN", 2, entry);
            ASSERT_EQ(Bytes(entry.image.begin(), entry.image.end()), b);
            entry.fileName = "BUSY.ICN";
            entry.iconNumber = 2;
        }
        // The operations by name take a snapshot of their own.
        std::string fatal;
        fatal = FatalText([&] {
            ASSERT_TRUE(counts.contains(NextIconNumber("BUSY.ICN", kTPImage)));
            const std::string dims = IconDimensions("BUSY.ICN", kTPImage, 2);
            ASSERT_TRUE(dims == "10x2" || dims == "EOF" || dims == "OutOfRange") << dims;
            std::uint16_t w1 = 0, h1 = 0;
            MaxIconDimensions("BUSY.ICN", kTPImage, w1, h1);
            IconByteOffset("BUSY.ICN", kTPImage, 3);
        });
        ASSERT_EQ(fatal, "no fatal error");
    }
    EXPECT_EQ(cache.size(), 0u);
    // The writer did catch the reads part-way (else the test shows nothing).
    EXPECT_GT(short_, 0);
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace kelp::test
