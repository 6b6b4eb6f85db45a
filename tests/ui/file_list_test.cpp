#include "ui/file_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/name_pattern.hpp"

namespace kelp {
namespace {

TEST(FileList, DisplayForms) {
    const struct {
        const char* name;
        const char* display;
    } cases[] = {
        {"SHIP.ICN", "SHIP    .ICN"},
        {"WORK", "WORK        "},
        {".", "        .   "},
        {"..", "        ..  "},
        {"A.B.C", "A       .B.C"},
        {"NAME.", "NAME    .   "},
        {"LONGNAME.PIC", "LONGNAME.PIC"},
        {"LONGERNAME.X", "LONGERNAME.X"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
        {"my long icon file.icn", "my long icon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayForm(c.name), c.display) << c.name;
}

TEST(FileList, PatternsMatchWhateverTheLetterCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.ICN", "ship.icn", true},
        {"*.icn", "SHIP.ICN", true},
        {"*.icn", "Ship.Icn", true},
        {"*.ICN", "SHIP.PIC", false},
        {"*.ICN", "SHIP.ICNX", false},
        {"*.IC", "SHIP.ICN", false},
        {"*.icn", "a.b.icn", true},
        {"*.icn", "my long icon file.icn", true},
        // "*.*" matches every name, also one without a point.
        {"*.*", "WORK", true},
        {"*.*", "SHIP.ICN", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"A*.*", "ABC", true},
        {"A*.*", "BAC", false},
        {"SHIP.*", "SHIP", true},
        {"*.ICN", ".", false},
        {"S?IP.ICN", "SHIP.ICN", true},
        {"S?IP.ICN", "SIP.ICN", false},
        {"????", "WORK", true},
        {"????", "WORKS", false},
        {"*", "ANYTHING.AT.ALL", true},
        {"*S*P*", "my ship", true},
        {"*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", true},
        {"*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {"", "WORK", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches)
            << '"' << c.pattern << "\" on \"" << c.name << '"';
}

std::vector<std::string> Names(const std::vector<FileEntry>& entries) {
    std::vector<std::string> out;
    for (const FileEntry& entry : entries)
        out.push_back(entry.name + (entry.directory ? "/" : ""));
    return out;
}

// The entries before ordering: each pattern's matches in turn, then the
// subdirectories; a real name found twice is kept where it was found first.
TEST(FileList, CollectsMatchesThenSubdirectories) {
    const std::vector<DirectoryItem> here = {
        {".", true},          {"..", true},      {"A.ICN", false}, {"B.PIC", false},
        {"notes.txt", false}, {"OLD.ICN", true}, {"WORK", true},   {"c.icn", false},
    };
    const std::vector<DirectoryItem> elsewhere = {{"..", true}, {"OTHER", true}, {"X.ICN", false}};
    const struct {
        const char* what;
        const char* patterns;
        const std::vector<DirectoryItem>* current;
        std::vector<std::string> names;
    } cases[] = {
        {"two patterns, a directory matching one",
         "*.icn *.pic",
         &here,
         {"A.ICN", "OLD.ICN/", "c.icn", "B.PIC", "./", "../", "WORK/"}},
        {"a pattern given twice",
         "*.ICN *.ICN",
         &here,
         {"A.ICN", "OLD.ICN/", "c.icn", "./", "../", "WORK/"}},
        {"two blanks: an empty pattern between",
         "*.PIC  NOTES.TXT",
         &here,
         {"B.PIC", "notes.txt", "./", "../", "OLD.ICN/", "WORK/"}},
        {"no pattern: only subdirectories", "", &here, {"./", "../", "OLD.ICN/", "WORK/"}},
        {"a pattern matching nothing", "*.RGB", &here, {"./", "../", "OLD.ICN/", "WORK/"}},
        {"*.* finds the directories first",
         "*.*",
         &here,
         {"./", "../", "A.ICN", "B.PIC", "notes.txt", "OLD.ICN/", "WORK/", "c.icn"}},
        {"subdirectories of another current directory",
         "*.PIC",
         &elsewhere,
         {"B.PIC", "../", "OTHER/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FileEntry> entries = CollectEntries(here, c.patterns, *c.current);
        EXPECT_EQ(Names(entries), c.names);
        for (const FileEntry& entry : entries)
            EXPECT_EQ(entry.display, DisplayForm(entry.name));
    }
}

FileEntry Entry(const char* name, bool directory) {
    return {name, DisplayForm(name), directory};
}

// Directories first, then files by extension, blank extensions first; within
// one extension the order is that of the three exchange passes, whatever
// the order found.
TEST(FileList, OrdersAsTheThreePassesGive) {
    const std::vector<FileEntry> found = {
        Entry("A.ICN", false),    Entry("ABC.PIC", false),  Entry("NEW.PIC", false),
        Entry("SHIP.ICN", false), Entry("TEST.ICN", false), Entry("ZED.ICN", false),
        Entry(".", true),         Entry("..", true),        Entry("SUB", true),
        Entry("WORK", true),
    };
    const std::vector<std::string> expected = {
        "./",       "WORK/",   "SUB/",     "../",     "A.ICN",
        "TEST.ICN", "ZED.ICN", "SHIP.ICN", "ABC.PIC", "NEW.PIC",
    };
    for (int rotation = 0; rotation < static_cast<int>(found.size()); rotation += 3) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "rotated by " << rotation << (reversed ? ", reversed" : ""));
            std::vector<FileEntry> entries = found;
            std::rotate(entries.begin(), entries.begin() + rotation, entries.end());
            if (reversed) std::reverse(entries.begin(), entries.end());
            OrderEntries(entries);
            EXPECT_EQ(Names(entries), expected);
        }
    }
}

TEST(FileList, OrdersBlankExtensionsFirstAndCharacterCodes) {
    std::vector<FileEntry> entries = {
        Entry("b.icn", false), Entry("README", false), Entry("Z.ICN", false),
        Entry("a.ICN", false), Entry("X.RGB", false),  Entry("data", true),
    };
    OrderEntries(entries);
    // Extensions by character code: blanks, then "ICN", "RGB", and the
    // lower-case "icn" last; a.ICN before Z.ICN is how the passes leave them.
    EXPECT_EQ(Names(entries),
              (std::vector<std::string>{"data/", "README", "a.ICN", "Z.ICN", "X.RGB", "b.icn"}));
}

// Two long names with one display form are two entries, each with its own
// real name.
TEST(FileList, LongNamesWithOneDisplayFormBothStay) {
    const std::vector<DirectoryItem> here = {{"my long icon file.icn", false},
                                             {"my long icon set.icn", false}};
    std::vector<FileEntry> entries = CollectEntries(here, "*.ICN", {});
    OrderEntries(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].display, "my long icon");
    EXPECT_EQ(entries[1].display, "my long icon");
    EXPECT_NE(entries[0].name, entries[1].name);
}

}  // namespace
}  // namespace kelp
