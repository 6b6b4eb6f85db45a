// SPDX-License-Identifier: MIT
// Palette files: the line format, reading it back, and what happens when a
// file cannot be read or written or holds no whole palette.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "iconlib/icn_fixtures.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"
#include "palette/rgb_fixtures.hpp"
#include "platform/child_process.hpp"
#include "support/result_text.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
using test::kDefaultPaletteFile;
using test::PaletteLine;
using test::ReasonOf;
using test::TextOf;
using test::WorkDir;
using test::WriteTextFile;

// A table unlike the default one and unlike any fixture, to see whether a
// read replaced it.
PaletteTable MarkedTable() {
    // Every call builds an equal table, so a test can compare what it holds with a fresh
    // MarkedTable() instead of keeping a copy. The names differ by colour, "Mark 0" to "Mark 15",
    // so entries that changed places would show as well.
    PaletteTable table;
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = PaletteEntry{"Mark " + std::to_string(c), 7, 8, 9};
    }
    return table;
}

// A name as a read gives it back: blanks up to the full field, so "Red" comes back with 15 blanks
// after it. A longer name would be cut by the same resize.
std::string Padded(std::string name) {
    name.resize(kColourNameLength, ' ');
    return name;
}

// The sliders' range ends at 63, but the default table goes beyond it: 176 for Magenta's red and
// 252 for Yellow's. These must stay as they are, neither clamped nor scaled, because the default
// file is written from them.
TEST(DefaultPalette, HoldsTheListedColoursWithValuesAbove63AsTheyAre) {
    const PaletteTable table = DefaultPalette();
    EXPECT_EQ(table[0], (PaletteEntry{"Black", 0, 0, 0}));
    EXPECT_EQ(table[4], (PaletteEntry{"Red", 42, 20, 20}));
    EXPECT_EQ(table[5], (PaletteEntry{"Magenta", 176, 0, 42}));
    EXPECT_EQ(table[14], (PaletteEntry{"Yellow", 252, 252, 36}));
    EXPECT_EQ(table[15], (PaletteEntry{"Br. White", 252, 252, 252}));
    EXPECT_EQ(Palette{}.file.name(), "Standard.RGB");
    EXPECT_EQ(Palette{}.table, table);
}

// Each line is 18 characters of name and three values of four characters, 30 in all, then CR and
// LF. That makes 32 bytes a line, the step by which the tests below find a line in the text.
TEST(WritePaletteFile, WritesSixteenLinesOfThirtyCharactersWithCrLf) {
    WorkDir dir;
    EXPECT_EQ(ReasonOf(WritePaletteFile("Standard.RGB", DefaultPalette())), "");
    EXPECT_EQ(TextOf("Standard.RGB"), kDefaultPaletteFile);
}

TEST(PaletteFile, ReadBackGivesTheSameIntensitiesWithNamesFilledTo18) {
    WorkDir dir;
    ASSERT_EQ(ReasonOf(WritePaletteFile("Standard.RGB", DefaultPalette())), "");
    // Starting from the marked table shows that the read filled each entry; starting from the
    // default one, a read that did nothing could pass for intensities.
    PaletteTable table = MarkedTable();
    EXPECT_EQ(ReadPaletteFile("Standard.RGB", table).outcome, PaletteReadOutcome::Read);
    const PaletteTable original = DefaultPalette();
    for (std::size_t c = 0; c < kColourCount; ++c) {
        SCOPED_TRACE("colour " + std::to_string(c));
        // The entry read is not equal to the original one, as its name now carries the trailing
        // blanks; only the padded name compares equal.
        EXPECT_EQ(table[c], (PaletteEntry{Padded(original[c].name), original[c].red,
                                          original[c].green, original[c].blue}));
    }
    // Written again, the blanks are part of the name and the file is the same.
    ASSERT_EQ(ReasonOf(WritePaletteFile("Standard.RGB", table)), "");
    EXPECT_EQ(TextOf("Standard.RGB"), kDefaultPaletteFile);
}

// Values that reach or pass the field's width, and a name that fills its
// field: each line as written, and the entry read back from it.
TEST(PaletteFile, FullNamesAndWideValuesAreWrittenApartAndReadBack) {
    // The line is given with its CR LF, so the comparison also shows that nothing stands between
    // the blue value and the line's end.
    struct Case {
        PaletteEntry entry;
        std::string_view line;
    };
    // Red may touch the name, as in "R1234", since the name ends by position after 18 characters.
    // Green and blue keep at least one blank before them even when they fill four characters: 1000
    // is written as " 1000" and -100 as " -100". In the last case the literal is split after \x82
    // because a hex escape takes in every hex digit that follows, and "e" is one.
    const Case cases[] = {
        {{"ABCDEFGHIJKLMNOPQR", 0, 42, 63}, "ABCDEFGHIJKLMNOPQR   0  42  63\r\n"},
        {{"ABCDEFGHIJKLMNOPQR", 1234, 0, 0}, "ABCDEFGHIJKLMNOPQR1234   0   0\r\n"},
        {{"Wide", -32768, 32767, 1000}, "Wide              -32768 32767 1000\r\n"},
        {{"Negative", -5, -99, -100}, "Negative            -5 -99 -100\r\n"},
        // A typed "é" is the font's character 130, stored as that byte.
        {{"Cr\x8Ame br\x96l\x82"
          "e",
          1, 2, 3},
         "Cr\x8Ame br\x96l\x82"
         "e         1   2   3\r\n"},
    };
    WorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PaletteTable table = DefaultPalette();
        // Colour 3 has three default lines of 32 bytes before it, so its line starts at byte 96
        // however long it becomes itself. The lines after it move: the -32768 line takes 37 bytes,
        // five more than usual.
        table[3] = c.entry;
        ASSERT_EQ(ReasonOf(WritePaletteFile("WIDE.RGB", table)), "");
        const std::string text = TextOf("WIDE.RGB");
        EXPECT_EQ(text.substr(3 * 32, c.line.size()), c.line);
        PaletteTable back = MarkedTable();
        ASSERT_EQ(ReadPaletteFile("WIDE.RGB", back).message, "");
        EXPECT_EQ(back[3],
                  (PaletteEntry{Padded(c.entry.name), c.entry.red, c.entry.green, c.entry.blue}));
        // The default red of colour 4 is 42 and the marked one is 7, so 42 can only come from the
        // file, read at the right place after a line of unusual length.
        EXPECT_EQ(back[4].red, 42) << "the next line is read where it starts";
    }
}

// The two variations overlap: colours 0, 6 and 12 have both extra text and a bare LF, while 1, 5,
// 7, 11 and 13 have neither. The extra text holds numbers of its own, which must not be taken for
// the next colour's values.
TEST(ReadPaletteFile, IgnoresTextAfterTheBlueValueAndTakesPlainLineFeeds) {
    std::string text;
    for (int c = 0; c < 16; ++c) {
        std::string line = PaletteLine("Colour " + std::to_string(c), c, 2 * c, 3 * c);
        // Position 30 is just behind the blue value and before the CR, so the words become part of
        // the same line.
        if (c % 2 == 0) line.insert(30, "  and some words 1 2 3");
        // The CR is the last but one character whether or not words were put in before it, which
        // is why the place is counted from the end and this step comes second.
        if (c % 3 == 0) line.erase(line.size() - 2, 1);  // LF alone
        text += line;
    }
    // A 17th line that would not parse as a colour must neither fail the read nor change what was
    // read.
    text += "Lines after the 16th are not read\r\n";
    WorkDir dir;
    WriteTextFile("EXTRA.RGB", text);
    PaletteTable table = MarkedTable();
    ASSERT_EQ(ReadPaletteFile("EXTRA.RGB", table).message, "");
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(table[std::size_t(c)],
                  (PaletteEntry{Padded("Colour " + std::to_string(c)), std::int16_t(c),
                                std::int16_t(2 * c), std::int16_t(3 * c)}));
    }
}

TEST(ReadPaletteFile, FindsTheFileInAnyLetterCase) {
    WorkDir dir;
    WriteTextFile("MIXED.RGB", test::MixedPaletteFile());
    PaletteTable table = MarkedTable();
    EXPECT_EQ(ReadPaletteFile("mixed.rgb", table).outcome, PaletteReadOutcome::Read);
    // The marked table has 8 here, so 58 shows that the file's values arrived and not just a good
    // outcome.
    EXPECT_EQ(table[5].green, 58);
    // Written by another letter case, the file on disk gets the new text.
    ASSERT_EQ(ReasonOf(WritePaletteFile("Mixed.Rgb", DefaultPalette())), "");
    // One name in the folder means that the save went to the existing file; a second file
    // "Mixed.Rgb" beside it would be found here.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"MIXED.RGB"});
    EXPECT_EQ(TextOf("MIXED.RGB"), kDefaultPaletteFile);
}

// Missing is an outcome apart from Failed: it carries no message, so a caller that shows messages
// stays quiet. An empty name counts as a missing file when loading, while a save to an empty name
// is an error.
TEST(ReadPaletteFile, AFileThatIsNotThereOrNoNameChangesNothingAndSaysNothing) {
    WorkDir dir;
    for (const char* name : {"NONE.RGB", ""}) {
        PaletteTable table = MarkedTable();
        const PaletteRead read = ReadPaletteFile(name, table);
        EXPECT_EQ(read.outcome, PaletteReadOutcome::Missing) << name;
        EXPECT_EQ(read.message, "") << name;
        EXPECT_EQ(table, MarkedTable()) << name;
    }
}

// Files that hold no whole palette: the message, and the table as it was,
// also when the fault comes after colours that read well.
TEST(ReadPaletteFile, AFileWithoutAWholePaletteIsReportedAndReplacesNothing) {
    std::string lines;
    for (int c = 0; c < 16; ++c)
        lines += PaletteLine("Colour " + std::to_string(c), 1, 2, 3);
    const auto withLine = [&lines](int n, std::string line) {
        return lines.substr(0, std::size_t(32 * n)) + line +
               lines.substr(std::size_t(32 * (n + 1)));
    };
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"an empty file", "", "BAD.RGB has only 0 of the 16 colours"},
        {"twelve lines", lines.substr(0, 12 * 32), "BAD.RGB has only 12 of the 16 colours"},
        {"no blue on the last line", lines.substr(0, 15 * 32 + 26),
         "BAD.RGB has only 15 of the 16 colours"},
        {"a word for red", withLine(2, "Colour 2          abc   2   3\r\n"),
         "BAD.RGB line 3: the red value \"abc\" is not a whole number"},
        {"digits and letters for blue", withLine(9, "Colour 9             1   2  3x\r\n"),
         "BAD.RGB line 10: the blue value \"3x\" is not a whole number"},
        {"a long word", withLine(9, "Colour 9          1 2 Twelve-letters\r\n"),
         "BAD.RGB line 10: the blue value \"Twelve-let...\" is not a whole number"},
        {"beyond 16 bits", withLine(14, "Colour 14            1 40000   3\r\n"),
         "BAD.RGB line 15: the green value \"40000\" is out of range"},
        {"a sign alone", withLine(0, "Colour 0             -   2   3\r\n"),
         "BAD.RGB line 1: the red value \"-\" is not a whole number"},
        // A short line is all name; its numbers are looked for on the next.
        {"a short line", withLine(4, "Gray 1 2 3\r\n"),
         "BAD.RGB line 6: the red value \"Colour\" is not a whole number"},
    };
    WorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile("BAD.RGB", c.text);
        PaletteTable table = MarkedTable();
        const PaletteRead read = ReadPaletteFile("BAD.RGB", table);
        EXPECT_EQ(read.outcome, PaletteReadOutcome::Failed);
        EXPECT_EQ(read.message, c.message);
        // In the "beyond 16 bits" case fourteen good colours come before the fault, so this holds
        // only if the table is replaced after the whole file has been read.
        EXPECT_EQ(table, MarkedTable());
    }
}

TEST(ReadPaletteFile, AFileThatCannotBeReadIsReportedAndReplacesNothing) {
    WorkDir dir;
    fs::create_directory("DIR.RGB");
    PaletteTable table = MarkedTable();
    // The same table goes through this read and the next one, so the single comparison after both
    // covers them together.
    PaletteRead read = ReadPaletteFile("DIR.RGB", table);
    EXPECT_EQ(read.outcome, PaletteReadOutcome::Failed);
    EXPECT_EQ(read.message, "Read of DIR.RGB failed: Is a directory");

    WriteTextFile("HUGE.RGB", std::string(70000, ' '));
    read = ReadPaletteFile("HUGE.RGB", table);
    EXPECT_EQ(read.message, "HUGE.RGB is too long to be a palette file");
    EXPECT_EQ(table, MarkedTable());

    // A file its user may not read, as a user other than root.
    WriteTextFile("SECRET.RGB", kDefaultPaletteFile);
    // The mode is replaced, not added to: it leaves 0200, with no read permission for anyone. Root
    // passes over permission bits, hence the child that runs as another user.
    fs::permissions("SECRET.RGB", fs::perms::owner_write);
    test::GiveToUnprivileged(dir.path());
    // An EXPECT that fails in another process does not count in this one, so the child collects
    // its complaints in a string and the parent expects that string to be empty.
    const test::ChildReport report = test::RunInChild(
        [] {
            PaletteTable table = MarkedTable();
            const PaletteRead read = ReadPaletteFile("SECRET.RGB", table);
            std::string wrong;
            if (read.outcome != PaletteReadOutcome::Failed) wrong += "not failed; ";
            if (read.message != "Read of SECRET.RGB failed: Permission denied") {
                wrong += "message \"" + read.message + "\"; ";
            }
            if (table != MarkedTable()) wrong += "table changed; ";
            return wrong;
        },
        test::ChildUser::Unprivileged);
    // GTEST_SKIP returns from the test, so it stands after the directory and length checks, which
    // need no second user.
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
}

// A write that fails part-way: the old file keeps its bytes, a new one is
// not left behind, and no temporary file stays either.
TEST(WritePaletteFile, AWriteThatFailsLeavesTheFileAsItWasAndNothingElse) {
    // The first call really writes 100 bytes and reports a short write; later calls fail as on a
    // full disk. The count is kept from one save to the next and not set back. The first call must
    // be offered at least 100 bytes, since it does not look at the span's size.
    const WriteCall failAfter100 = [calls = 0](int fd,
                                               std::span<const std::uint8_t> bytes) mutable {
        if (calls++ == 0) return static_cast<long>(::write(fd, bytes.data(), 100));
        errno = ENOSPC;
        // The L matters: a lambda without a stated return type needs the same type, here long,
        // from each return.
        return -1L;
    };
    WorkDir dir;
    // These bytes must differ from the default palette's, or a save that went through would look
    // like a kept file.
    const std::string old = test::MixedPaletteFile();
    WriteTextFile("OLD.RGB", old);
    EXPECT_EQ(ReasonOf(WritePaletteFile("OLD.RGB", DefaultPalette(), failAfter100)),
              "Write of OLD.RGB failed: write failed after 100 bytes: No space left on device");
    EXPECT_EQ(TextOf("OLD.RGB"), old);

    // The count is already past its first call here, so this save fails at once, which is why the
    // message says 0 bytes and not 100.
    EXPECT_EQ(ReasonOf(WritePaletteFile("NEW.RGB", DefaultPalette(), failAfter100)),
              "Write of NEW.RGB failed: write failed after 0 bytes: No space left on device");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"OLD.RGB"});
}

TEST(WritePaletteFile, AFileThatCannotBeWrittenIsReportedAndKept) {
    WorkDir dir;
    fs::create_directory("DIR.RGB");
    EXPECT_EQ(ReasonOf(WritePaletteFile("DIR.RGB", DefaultPalette())),
              "Write of DIR.RGB failed: Is a directory");
    // With no name to put into it, the message has a form of its own.
    EXPECT_EQ(ReasonOf(WritePaletteFile("", DefaultPalette())), "Write failed: no file name");
    WriteTextFile("HUGE.RGB", std::string(70000, ' '));
    EXPECT_EQ(ReasonOf(WritePaletteFile("HUGE.RGB", DefaultPalette())),
              "HUGE.RGB is too long to be a palette file");
    // The length limit holds for saving too: an existing file too long to be a palette is not
    // overwritten, and its size shows that it was not cut either.
    EXPECT_EQ(fs::file_size("HUGE.RGB"), 70000u);

    // A read-only file, and a new file in a folder that may not be written,
    // as a user other than root.
    const std::string old = test::MixedPaletteFile();
    // On POSIX a file can be replaced by a rename whatever its own mode, if its folder may be
    // written. The expected refusal therefore asks that the save heed the file's mode and not just
    // the folder's.
    WriteTextFile("RO.RGB", old);
    fs::permissions("RO.RGB",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory("LOCKED");
    test::GiveToUnprivileged(dir.path());
    test::GiveToUnprivileged(dir.path() / "LOCKED");
    // Mode 0555 keeps reading and searching but takes writing from the owner as well, so the
    // folder can be entered while no file can be created in it.
    fs::permissions("LOCKED", fs::perms(0555));
    const test::ChildReport report = test::RunInChild(
        [] {
            std::string wrong;
            const std::string readOnly = ReasonOf(WritePaletteFile("RO.RGB", DefaultPalette()));
            if (readOnly != "Write of RO.RGB failed: Permission denied") {
                wrong += "read-only file: \"" + readOnly + "\"; ";
            }
            const std::string locked =
                ReasonOf(WritePaletteFile("LOCKED/NEW.RGB", DefaultPalette()));
            if (locked != "Write of LOCKED/NEW.RGB failed: cannot create it: Permission denied") {
                wrong += "locked folder: \"" + locked + "\"; ";
            }
            return wrong;
        },
        test::ChildUser::Unprivileged);
    // Done before the skip below can leave the test, so that the folder can be emptied again on
    // every way out.
    fs::permissions("LOCKED", fs::perms(0755));
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
    EXPECT_EQ(TextOf("RO.RGB"), old);
    EXPECT_TRUE(fs::is_empty("LOCKED"));
}

// A palette file that is a named pipe is refused with the reason, at once:
// no open waits for a writer or a reader at its other end. The pipe is
// tried writable and not (an open for reading and writing does not wait on
// Linux, one for reading alone does), by an ordinary user, each in a child
// ended after a deadline if it waits.
TEST(PaletteFile, ANamedPipeIsRefusedWithoutWaiting) {
    struct Case {
        const char* what;
        mode_t mode;
        bool save;
        std::string message;
    };
    const Case cases[] = {
        {"load from a pipe that may be written", 0666, false,
         "Read of P.RGB failed: it is a named pipe, not a regular file"},
        {"load from a pipe that may not be written", 0444, false,
         "Read of P.RGB failed: it is a named pipe, not a regular file"},
        {"save into a pipe that may be written", 0666, true,
         "Write of P.RGB failed: it is a named pipe, not a regular file"},
        {"save into a pipe that may not be written", 0444, true,
         "Write of P.RGB failed: it is a named pipe, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, because mkfifo fails when P.RGB already exists.
        WorkDir dir;
        ASSERT_EQ(::mkfifo("P.RGB", c.mode), 0);
        // mkfifo takes the umask's bits out of the mode: with 022, 0666 would become 0644. chmod
        // sets the exact mode that the case names.
        ASSERT_EQ(::chmod("P.RGB", c.mode), 0);
        test::GiveToUnprivileged(dir.path());
        test::GiveToUnprivileged(dir.path() / "P.RGB");
        // The alarm is set inside the child, so its SIGALRM ends that process after ten seconds
        // and the test itself goes on to report it.
        const test::ChildReport report = test::RunInChild(
            [&c] {
                ::alarm(10);
                // Only a load is handed this table; for a save the comparison at the end holds in
                // any case.
                PaletteTable table = MarkedTable();
                std::string message;
                if (c.save) {
                    message = ReasonOf(WritePaletteFile("P.RGB", DefaultPalette()));
                } else {
                    const PaletteRead read = ReadPaletteFile("P.RGB", table);
                    if (read.outcome != PaletteReadOutcome::Failed)
                        return std::string("not failed");
                    message = read.message;
                }
                if (message != c.message) return "message \"" + message + "\"";
                if (table != MarkedTable()) return std::string("table changed");
                return std::string();
            },
            test::ChildUser::Unprivileged);
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        // Signal SIGALRM tells an open that hung from a child that ended in some other way.
        EXPECT_FALSE(report.killed) << "ended by signal " << report.signal
                                    << (report.signal == SIGALRM ? ": it waited on the pipe" : "");
        EXPECT_EQ(report.text, "");
        EXPECT_EQ(dir.Names(), std::set<std::string>{"P.RGB"});
        // The type is checked because a save that put a regular file in the pipe's place would
        // leave the same single name.
        EXPECT_EQ(fs::symlink_status("P.RGB").type(), fs::file_type::fifo);
    }
}

}  // namespace
}  // namespace kelp
