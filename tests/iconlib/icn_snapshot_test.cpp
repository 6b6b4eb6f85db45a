// SPDX-License-Identifier: MIT
// One read of an icon file into memory: what it holds whatever length the
// file reports, and the counts taken of a file that another program
// rewrites meanwhile.
#include "icn/icn_file.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/load_icon.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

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
    // Where a read stops: at the open, or at the read of a file opened.
    enum class Failure { None, NotOpened, NotRead };
    const struct {
        const char* name;
        Failure failure;
        std::string error;
        Bytes bytes;
    } cases[] = {
        {"THREE.ICN", Failure::None, "", three},
        {"EMPTY.ICN", Failure::None, "", {}},
        {"LONG.ICN", Failure::None, "", Head(longer, kSnapshotBytes)},
        {"GONE.ICN", Failure::NotOpened, "Open of GONE.ICN failed: No such file or directory", {}},
        {"DIR.ICN", Failure::NotOpened, "Open of DIR.ICN failed: ", {}},
        {"PIPE.ICN", Failure::NotOpened, "Open of PIPE.ICN failed: ", {}},
        {"", Failure::NotOpened, "Open of  failed: no file name", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<OpenFile> opened = OpenIconFile(c.name);
        const Result<IconFileSnapshot> read = ReadIconFile(c.name);
        EXPECT_EQ(!opened ? Failure::NotOpened
                  : !read ? Failure::NotRead
                          : Failure::None,
                  c.failure);
        EXPECT_TRUE(read.reason().starts_with(c.error)) << read.reason();
        EXPECT_EQ(opened.reason(), read.reason());
        EXPECT_EQ(read ? read->bytes : Bytes{}, c.bytes);
        if (read) {
            EXPECT_EQ(read->name, c.name);
            EXPECT_TRUE(read->writable);
            EXPECT_EQ(read->tooLong(), c.bytes.size() == kSnapshotBytes);
        }
    }
    EXPECT_EQ(ReadIconFile("three.ICN")->path, fs::path("Three.icn"));
}

// A file of /sys reports 4,096 bytes and holds a few: it is read as far as it
// goes, counted as the bytes it holds, and no count ends the program.
TEST(IconFileSnapshot, AFileThatHoldsLessThanItsLengthIsReadAsFarAsItGoes) {
    Bytes held;
    const fs::path source = FileHoldingLessThanItReports(held);
    if (source.empty()) GTEST_SKIP() << "no file here reports more bytes than it holds";
    WorkDir dir;
    fs::create_symlink(source, "S.ICN");

    const Result<IconFileSnapshot> read = ReadIconFile("S.ICN");
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(read->bytes, held);
    const int next = icn::NextNumber(icn::MemorySource(held));
    EXPECT_EQ(NextIconNumber(*read, kTPImage), next);
    EXPECT_EQ(FatalText([] { NextIconNumber("S.ICN", kTPImage); }), "no fatal error");
    EXPECT_EQ(FatalText([] { IconDimensions("S.ICN", kTPImage, 1); }), "no fatal error");
    EXPECT_EQ(FatalText([] { MaxIconDimensions("S.ICN", kTPImage); }), "no fatal error");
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
        const Result<IconFileSnapshot> read = ReadIconFile("BUSY.ICN");
        ASSERT_TRUE(read) << read.reason();
        const Bytes& bytes = read->bytes;
        ASSERT_TRUE(bytes == Head(full, bytes.size())) << "a beginning of the file";
        if (bytes.size() < full.size()) ++short_;
        const int next = NextIconNumber(*read, kTPImage);
        ASSERT_TRUE(counts.contains(next)) << next;
        seen.insert(next);
        if (IconWhole(*read, kTPImage, 2)) {
            IconEntry entry;
            LoadIcon(memory, cache, *read, "BUSY.ICN", 2, entry);
            ASSERT_EQ(Bytes(entry.image.begin(), entry.image.end()), b);
            entry.fileName = "BUSY.ICN";
            entry.iconNumber = 2;
        }
        // The operations by name take a snapshot of their own.
        std::string fatal;
        fatal = FatalText([&] {
            ASSERT_TRUE(counts.contains(NextIconNumber("BUSY.ICN", kTPImage)));
            const std::string dims = Text(IconDimensions("BUSY.ICN", kTPImage, 2));
            ASSERT_TRUE(dims == "10x2" || dims == "EOF" || dims == "OutOfRange") << dims;
            MaxIconDimensions("BUSY.ICN", kTPImage);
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
