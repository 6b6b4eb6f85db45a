// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "icn/icn_file.hpp"
#include "icn/write.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/child_process.hpp"

namespace kelp::test {
namespace {

// An entry whose image the caller filled in by hand, as the Save command does.
struct HandEntry {
    // The dimensions are read from the member image, not from bytes, which has been moved from by
    // the time the body runs.
    explicit HandEntry(Bytes bytes) : image(std::move(bytes)) {
        entry.width = static_cast<std::int16_t>(image::Width(image));
        entry.height = static_cast<std::int16_t>(image::Height(image));
        entry.image = image;
    }
    // The entry's image is a view of these bytes, so they must live as long as entry. Being
    // declared first, they are set before the constructor body runs and destroyed after entry.
    Bytes image;
    IconEntry entry;
};

// The file holds three icons and the caller's count is right throughout, so 4 is the next number.
// Numbers 1 to 3 replace, 4 appends, and 0 and 5 are refused.
TEST(WriteIcon, AppendsAtTheNextNumberAndReplacesOnlyEqualDimensions) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes a2 = Picture("FED\nCBA\n");
    const Bytes b2 = Picture(Pattern(10, 2, 5));
    const Bytes c2 = Picture(Pattern(9, 1, 7));
    // These two have the byte length of icon 2 but not its width, so comparing lengths alone would
    // let them replace it.
    const Bytes sameBytesOtherWidth = Picture(Pattern(9, 2));   // 22 bytes like b
    const Bytes sameBytesOtherShape = Picture(Pattern(16, 2));  // 22 bytes like b
    const Bytes swapped = Picture(Pattern(2, 10));
    const Bytes three = Concat({a, b, c});
    const struct {
        const char* what;
        std::int16_t n;
        // A reference to one of the icons above, which outlive the table.
        const Bytes& icon;
        WriteOutcome outcome;
        Bytes after;
    } cases[] = {
        {"append as icon 4", 4, a2, WriteOutcome::Written, Concat({a, b, c, a2})},
        {"replace icon 1", 1, a2, WriteOutcome::Written, Concat({a2, b, c})},
        {"replace icon 2", 2, b2, WriteOutcome::Written, Concat({a, b2, c})},
        {"replace the last icon", 3, c2, WriteOutcome::Written, Concat({a, b, c2})},
        {"same size, other width", 2, sameBytesOtherWidth, WriteOutcome::DimensionsDiffer, three},
        {"same size, other shape", 2, sameBytesOtherShape, WriteOutcome::DimensionsDiffer, three},
        {"width and height swapped", 2, swapped, WriteOutcome::DimensionsDiffer, three},
        {"other icon over icon 1", 1, b2, WriteOutcome::DimensionsDiffer, three},
        {"beyond the next number", 5, a2, WriteOutcome::Refused, three},
        {"number 0", 0, a2, WriteOutcome::Refused, three},
    };
    WorkDir dir;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Written afresh for each case, because a case that succeeds changes the file.
        WriteFile("THREE.ICN", three);
        HandEntry hand(tc.icon);
        const WriteResult result = WriteIcon("THREE.ICN", kTPImage, tc.n, 4, hand.entry);
        EXPECT_EQ(result.outcome, tc.outcome) << result.message;
        // The message is empty exactly when the icon was written. A later test relies on this when
        // a child process hands back the message alone.
        EXPECT_EQ(result.written(), result.message.empty());
        EXPECT_EQ(ReadFile("THREE.ICN"), tc.after);
    }
    EXPECT_EQ(dir.Names(), std::set<std::string>{"THREE.ICN"});  // no temporary file left
}

// With no icons in the file, 1 is both the number to write and the next number, so the first write
// is already an append. Each append raises the next number by one: 1, 2, 3.
TEST(WriteIcon, AppendingToAnEmptyFileBuildsItIconByIcon) {
    WorkDir dir;
    CreateEmptyFile("NEW.ICN");
    const Bytes a = IconA(), b = IconB();
    HandEntry first(a), second(b);
    ASSERT_TRUE(WriteIcon("NEW.ICN", kTPImage, 1, 1, first.entry).written());
    EXPECT_EQ(ReadFile("NEW.ICN"), a);
    EXPECT_EQ(NextIconNumber("NEW.ICN", kTPImage), 2);
    ASSERT_TRUE(WriteIcon("NEW.ICN", kTPImage, 2, 2, second.entry).written());
    EXPECT_EQ(ReadFile("NEW.ICN"), Concat({a, b}));
    EXPECT_EQ(NextIconNumber("NEW.ICN", kTPImage), 3);
}

// Damage matters when it lies at or before the place to be written. Icon 1 can still be replaced
// in front of a cut-short icon 2, whose remaining bytes are carried over as they are.
TEST(WriteIcon, FilesItCannotWriteSoundlyStayUntouched) {
    const Bytes a = IconA(), b = IconB();
    const Bytes a2 = Picture("FED\nCBA\n");
    const Bytes big = BigIcon(0);
    // Icon a takes 14 bytes and b 22, so a cut at 31 leaves 17 bytes of b.
    const Bytes cutShort = Head(Concat({a, b}), 31);
    const Bytes full = Concat({big, BigIcon(1), BigIcon(2)});  // ends beyond byte 65,535
    // clang-format off
    const struct {
        const char* what;
        Bytes bytes;
        std::int16_t n;
        const Bytes& icon;
        WriteOutcome outcome;
        // The same as bytes in all cases but the one that is written.
        Bytes after;
    } cases[] = {
        {"append after a cut-short icon", cutShort, 3, a2, WriteOutcome::Refused, cutShort},
        {"replace a cut-short icon", cutShort, 2, b, WriteOutcome::Refused, cutShort},
        {"replace before a cut-short icon", cutShort, 1, a2, WriteOutcome::Written, Concat({a2, Head(b, 17)})},
        {"header of 65,535", Header(0xFFFF, 1, 10), 1, a2, WriteOutcome::Refused, Header(0xFFFF, 1, 10)},
        {"append after a bad header", Concat({a, Header(0xFFFF, 1, 10)}), 3, a2, WriteOutcome::Refused, Concat({a, Header(0xFFFF, 1, 10)})},
        {"image size 0", Header(1000, 1000, 6), 1, a2, WriteOutcome::Refused, Header(1000, 1000, 6)},
        {"ends inside a header", Concat({a, {0x02, 0x00}}), 2, a2, WriteOutcome::Refused, Concat({a, {0x02, 0x00}})},
        {"one byte", {0x07}, 1, a2, WriteOutcome::Refused, {0x07}},
        {"next icon would start beyond byte 65,535", full, 4, a2, WriteOutcome::Refused, full},
        {"replace an icon beyond byte 65,535", Concat({full, big}), 4, big, WriteOutcome::Refused, Concat({full, big})},
        {"longer than an icon file can be", Concat({full, full, big}), 1, a2, WriteOutcome::Refused, Concat({full, full, big})},
    };
    // clang-format on
    WorkDir dir;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        WriteFile("X.ICN", tc.bytes);
        HandEntry hand(tc.icon);
        // The count a caller would have taken of the file.
        const std::int16_t next = NextIconNumber("X.ICN", kTPImage);
        // The count comes from the file as it stands, so a refusal here is due to the file's
        // contents and not to a count that has gone stale.
        const WriteResult result = WriteIcon("X.ICN", kTPImage, tc.n, next, hand.entry);
        EXPECT_EQ(result.outcome, tc.outcome) << result.message;
        // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of files that can
        // run past 65,535 bytes.
        EXPECT_TRUE(ReadFile("X.ICN") == tc.after);
    }
}

// Each case starts from a valid replacement of icon 1, a 3 x 2 icon in a file whose next number is
// 2, and spoils one part of it. The last case has a sound image and fails on the file type alone.
TEST(WriteIcon, RefusesImagesThatAreNotWholeIconsAndOtherFileTypes) {
    WorkDir dir;
    WriteFile("A.ICN", IconA());
    const Bytes a2 = Picture("FED\nCBA\n");
    const struct {
        const char* what;
        int width, height;
        // How many leading bytes of a2 the entry gets; 0 gives it an empty image.
        std::size_t length;
        std::uint8_t type;
    } cases[] = {
        {"width differs from the image's header", 4, 2, a2.size(), kTPImage},
        {"image shorter than its dimensions", 3, 2, a2.size() - 1, kTPImage},
        {"no image", 0, 0, 0, kTPImage},
        {"file type 2", 3, 2, a2.size(), 2},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        IconEntry entry;
        entry.width = static_cast<std::int16_t>(tc.width);
        entry.height = static_cast<std::int16_t>(tc.height);
        entry.image = std::span(a2).first(tc.length);
        EXPECT_EQ(WriteIcon("A.ICN", tc.type, 1, 2, entry).outcome, WriteOutcome::Refused);
        EXPECT_EQ(ReadFile("A.ICN"), IconA());
    }
}

// WriteIcon takes the function that writes its bytes as an optional last argument. The test passes
// one that fails part way, once for a replacement and once for an append.
TEST(WriteIcon, AFailedWriteLeavesTheOldFileByteForByte) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    const Bytes a2 = Picture("FED\nCBA\n");
    // The failure comes on the first call, after one byte, in the middle, and one byte before a
    // replacement would be complete, since replacing an icon keeps the file's length.
    for (const long failAfter : {0L, 1L, 20L, long(three.size() - 1)}) {
        SCOPED_TRACE(failAfter);
        WorkDir dir;
        WriteFile("THREE.ICN", three);
        HandEntry hand(a2);
        long written = 0;
        // Writes a byte at a time until failAfter bytes are out, then the disk is full.
        const WriteCall diskFills = [&](int fd, std::span<const std::uint8_t> bytes) -> long {
            // Fails as write() does, with -1 and the reason in errno.
            if (written >= failAfter) {
                errno = ENOSPC;
                return -1;
            }
            // Handing over one byte per call also makes WriteIcon go on after short writes.
            const long n = static_cast<long>(::write(fd, bytes.data(), 1));
            if (n > 0) written += n;
            return n;
        };
        for (std::int16_t n : {1, 4}) {  // replacing and appending
            const WriteResult result =
                WriteIcon("THREE.ICN", kTPImage, n, 4, hand.entry, diskFills);
            EXPECT_EQ(result.outcome, WriteOutcome::Failed);
            // This is the system's text for ENOSPC, so the errno set above must reach the message.
            EXPECT_NE(result.message.find("No space left on device"), std::string::npos)
                << result.message;
            EXPECT_EQ(ReadFile("THREE.ICN"), three);
            EXPECT_EQ(dir.Names(), std::set<std::string>{"THREE.ICN"});
            // The lambda counts through a reference. Without the reset, the append would find the
            // limit already reached and fail on its first call for each value of failAfter.
            written = 0;
        }
    }
}

TEST(WriteIcon, KeepsPermissionsAndWritesThroughLinksAndDosNames) {
    WorkDir dir;
    namespace fs = std::filesystem;
    const Bytes a = IconA(), b = IconB();
    HandEntry hand(b);

    WriteFile("Perm.icn", a);
    // Mode 0640. The name saved to below differs from this one in letter case, and the file must
    // still be found and keep its own spelling.
    fs::permissions("Perm.icn",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteIcon("PERM.ICN", kTPImage, 2, 2, hand.entry).written());
    EXPECT_EQ(ReadFile("Perm.icn"), Concat({a, b}));
    EXPECT_EQ(fs::status("Perm.icn").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_directory("Icons");
    WriteFile("Icons/Target.ICN", a);
    fs::create_symlink("Icons/Target.ICN", "LINK.ICN");
    ASSERT_TRUE(WriteIcon("link.icn", kTPImage, 2, 2, hand.entry).written());
    // The link must survive: the file it points to is what changes. Renaming a new file over the
    // link's own name would leave a plain file here and the target as it was.
    EXPECT_TRUE(fs::is_symlink("LINK.ICN"));
    EXPECT_EQ(ReadFile("Icons/Target.ICN"), Concat({a, b}));
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Icons", "LINK.ICN", "Perm.icn"}));

    // Saving to a name that does not exist fails and creates nothing, even as icon 1. An empty
    // file has to be there first, as in the test that builds a file icon by icon.
    const WriteResult missing = WriteIcon("GONE.ICN", kTPImage, 1, 1, hand.entry);
    EXPECT_EQ(missing.outcome, WriteOutcome::Failed);
    EXPECT_FALSE(FileExists("GONE.ICN"));
}

// Follows symbolic links, as stat() does. It throws on failure so that a test stops instead of
// comparing a zeroed record.
struct stat StatOf(const std::filesystem::path& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + name.string());
    return info;
}

TEST(WriteIcon, KeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
    if (!RunningAsRoot()) GTEST_SKIP() << "only root can give a file to another user";
    WorkDir dir;
    const Bytes a = IconA(), b = IconB();
    WriteFile("X.ICN", a);
    GiveToUnprivileged("X.ICN");
    // Set-user-ID and set-group-ID plus rwxr-x---. The mode is set after the change of owner
    // because Linux can clear those two bits when a file changes hands; a replacement file needs
    // the same order.
    ASSERT_EQ(::chmod("X.ICN", 06750), 0);
    const ino_t before = StatOf("X.ICN").st_ino;
    HandEntry hand(b);
    const WriteResult result = WriteIcon("X.ICN", kTPImage, 2, 2, hand.entry);
    EXPECT_TRUE(result.written()) << result.message;
    EXPECT_EQ(ReadFile("X.ICN"), Concat({a, b}));
    const struct stat after = StatOf("X.ICN");
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    // The mask drops the file type and keeps the permission bits with the set-ID bits.
    EXPECT_EQ(after.st_mode & 07777, 06750u);
    EXPECT_NE(after.st_ino, before);  // a new file took its place, not written over
    EXPECT_EQ(dir.Names(), std::set<std::string>{"X.ICN"});
}

// Where a new file cannot take the old one's place, the icon is written into
// the file itself: every name of the file shows it, and the file keeps its
// owner, group and permissions.
TEST(WriteIcon, WritesInPlaceWhereANewFileCannotStandIn) {
    namespace fs = std::filesystem;
    const Bytes a = IconA(), b = IconB();
    const struct {
        const char* what;
        ChildUser user;
        bool onlyAsRoot;
        // Runs in this process, inside the fresh working folder of its case, before the child
        // starts.
        std::function<void()> make;  // makes the folder and the file
        const char* folder;
        std::vector<const char*> names;  // the first is the one saved to
    } cases[] = {
        {"a hard-linked file",
         ChildUser::Same,
         false,
         [&] {
             // A rename would give X.ICN a new file and leave Y.ICN naming the old one, without
             // the added icon.
             fs::create_directory("D");
             WriteFile("D/X.ICN", a);
             fs::create_hard_link("D/X.ICN", "D/Y.ICN");
         },
         "D",
         {"D/X.ICN", "D/Y.ICN"}},
        {"a writable file in a folder that is not",
         ChildUser::Unprivileged,
         false,
         [&] {
             fs::create_directory("D");
             WriteFile("D/X.ICN", a);
             GiveToUnprivileged("D");
             GiveToUnprivileged("D/X.ICN");
             // Comes after the file is made, since nothing can be created in the folder from then
             // on. That rules out a new file there, while the file itself stays writable to its
             // owner.
             fs::permissions("D", fs::perms(0555));
         },
         "D",
         {"D/X.ICN"}},
        // Last, since without root it skips the rest of the test.
        {"another user's file that may be written",
         ChildUser::Unprivileged,
         true,
         [&] {
             // The child owns the folder and could put a new file there, but that file would
             // belong to the child, which has no right to give it to the old owner.
             fs::create_directory("D");
             GiveToUnprivileged("D");
             WriteFile("D/X.ICN", a);
             fs::permissions("D/X.ICN", fs::perms(0666));
         },
         "D",
         {"D/X.ICN"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        if (tc.onlyAsRoot && !RunningAsRoot())
            GTEST_SKIP() << "only root can make another user's file";
        WorkDir dir;
        tc.make();
        const struct stat before = StatOf(tc.names[0]);
        const std::set<std::string> names = dir.Names();
        // The save runs in a child process so that it can take on another user without changing
        // this one. An empty text means the icon was written.
        const ChildReport report = RunInChild(
            [&] {
                HandEntry hand(b);
                return WriteIcon(tc.names[0], kTPImage, 2, 2, hand.entry).message;
            },
            tc.user);
        fs::permissions(tc.folder, fs::perms(0755));  // so that the folder can be removed
        // Checked after the folder is writable again, because skipping returns from the test and
        // the working folder is removed on the way out.
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_EQ(report.text, "");
        for (const char* name : tc.names)
            EXPECT_EQ(ReadFile(name), Concat({a, b})) << name;
        const struct stat after = StatOf(tc.names[0]);
        // The same inode shows that the file was written in place, the opposite of what the test
        // before this one expects.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(dir.Names(), names);
        // Looks inside the folder, which dir.Names() does not list. Two entries are expected for
        // the hard link and one for the others, so a leftover temporary file would show.
        EXPECT_EQ(std::distance(fs::directory_iterator(tc.folder), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(tc.names.size()));
    }
}

// The new file has no name until it is complete, so a save killed at any
// point before its rename leaves the old file and nothing else.
TEST(WriteIcon, ASaveKilledBeforeItsRenameLeavesTheOldFileAndNoTemporary) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    const Bytes a2 = Picture("FED\nCBA\n");
    // The last value is the full length of the new file, because the replaced icon keeps its size.
    // The save then dies with all bytes written but the rename still to come.
    for (const long killAfter : {0L, 1L, 30L, long(three.size())}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " bytes");
        WorkDir dir;
        WriteFile("THREE.ICN", three);
        // SIGKILL cannot be caught, so the save has to die in a process of its own. The byte count
        // lives in that child and starts at 0 for each value.
        const ChildReport report = RunInChild([&] {
            long written = 0;
            const WriteCall killed = [&](int fd, std::span<const std::uint8_t> bytes) -> long {
                // This check serves killAfter 0, where the save must die before its first byte.
                if (written >= killAfter) ::raise(SIGKILL);
                const long n = static_cast<long>(::write(fd, bytes.data(), 1));
                if (n > 0) written += n;
                // Checked again after the byte is out, since no further call may follow the last
                // byte of the file.
                if (written >= killAfter) ::raise(SIGKILL);
                return n;
            };
            HandEntry hand(a2);
            return WriteIcon("THREE.ICN", kTPImage, 1, 4, hand.entry, killed).message;
        });
        // Had the save returned, the text would hold its message, which is shown if this fails.
        ASSERT_TRUE(report.killed) << report.text;
        EXPECT_EQ(report.signal, SIGKILL);
        EXPECT_EQ(ReadFile("THREE.ICN"), three);
        EXPECT_EQ(dir.Names(), std::set<std::string>{"THREE.ICN"});

        // The killed save must not stand in the way of the next one, which runs with the ordinary
        // write and succeeds on the same file.
        HandEntry hand(a2);
        EXPECT_TRUE(WriteIcon("THREE.ICN", kTPImage, 1, 4, hand.entry).written());
        EXPECT_EQ(ReadFile("THREE.ICN"), Concat({a2, IconB(), IconC()}));
        EXPECT_EQ(dir.Names(), std::set<std::string>{"THREE.ICN"});
    }
}

}  // namespace
}  // namespace kelp::test
