// SPDX-License-Identifier: MIT
#include "ui/file_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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
        // Characters of the font, not bytes of UTF-8: e acute is code 130,
        // a character the font lacks and each stray byte show as '?'.
        {"caf\xC3\xA9.ICN", "caf\x82    .ICN"},
        {"\xC3\x84RGER.\xC3\xA9t\xC3\xA9", "\x8ERGER   .\x82t\x82"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.ICN",
         "\x82\x82\x82\x82\x82\x82\x82\x82.ICN"},
        {"\xE2\x82\xAC.ICN", "?       .ICN"},
        {"bad\xFF\xFE.icn", "bad??   .icn"},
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

FileEntry Entry(const std::string& name, bool directory) {
    return {name, DisplayForm(name), directory};
}

// A letter, a number and an extension: 'F', 12, ".ICN" is F12.ICN.
std::string Numbered(char letter, std::size_t number, std::string_view extension = "") {
    std::string name(1, letter);
    name += std::to_string(number);
    name += extension;
    return name;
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

// Small lists whose order only the exchange passes explain: each pass puts
// the greatest of the entries before i in place i and leaves equal keys
// where the exchanges happened to move them.
TEST(FileList, SmallListsTakeTheOrderOfThePasses) {
    const struct {
        const char* what;
        std::vector<FileEntry> found;
        std::vector<std::string> ordered;
    } cases[] = {
        {"the directories . .. SUB WORK",
         {Entry(".", true), Entry("..", true), Entry("SUB", true), Entry("WORK", true)},
         {"./", "WORK/", "SUB/", "../"}},
        {"three directories before a file",
         {Entry("A", true), Entry("B", true), Entry("C", true), Entry("A.ICN", false)},
         {"A/", "C/", "B/", "A.ICN"}},
        {"two extensions interleaved",
         {Entry("A.PIC", false), Entry("B.ICN", false), Entry("C.PIC", false),
          Entry("D.ICN", false)},
         {"D.ICN", "B.ICN", "A.PIC", "C.PIC"}},
        {"one extension, reversed",
         {Entry("C.ICN", false), Entry("B.ICN", false), Entry("A.ICN", false)},
         {"A.ICN", "B.ICN", "C.ICN"}},
        {"one display form: kept as found",
         {Entry("my long icon set.icn", false), Entry("my long icon file.icn", false)},
         {"my long icon set.icn", "my long icon file.icn"}},
        {"nothing", {}, {}},
        {"one entry", {Entry("A.ICN", false)}, {"A.ICN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileEntry> entries = c.found;
        OrderEntries(entries);
        EXPECT_EQ(Names(entries), c.ordered);
    }
}

// The exchange procedure as written, on the entries themselves: for i from
// the last down to the second, for j from i - 1 down to the first, exchange
// when entry i is less than entry j; once by display form, once by
// extension field, once by directories first.
void ThreePasses(std::vector<FileEntry>& e) {
    auto pass = [&](auto less) {
        for (std::size_t i = e.size(); i >= 2; --i)
            for (std::size_t j = i - 1; j >= 1; --j)
                if (less(e[i - 1], e[j - 1])) std::swap(e[i - 1], e[j - 1]);
    };
    pass([](const FileEntry& a, const FileEntry& b) { return a.display < b.display; });
    pass([](const FileEntry& a, const FileEntry& b) {
        return a.display.substr(9, 3) < b.display.substr(9, 3);
    });
    pass([](const FileEntry& a, const FileEntry& b) { return a.directory && !b.directory; });
}

// count entries in no order: a directory in every eleventh place, the
// others files of three extensions.
std::vector<FileEntry> Scrambled(std::size_t count) {
    std::vector<FileEntry> entries;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t number = (k * 7919) % 1009;
        if (k % 11 == 0) {
            entries.push_back(Entry(Numbered('D', number), true));
        } else {
            const char* extension = k % 3 == 0 ? ".ICN" : k % 3 == 1 ? ".PIC" : ".icn";
            entries.push_back(Entry(Numbered('F', number, extension), false));
        }
    }
    return entries;
}

// Directories, then extension field, then display form, then real name.
bool SortedOrder(const FileEntry& a, const FileEntry& b) {
    if (a.directory != b.directory) return a.directory;
    const std::string extensionA = a.display.substr(9, 3), extensionB = b.display.substr(9, 3);
    if (extensionA != extensionB) return extensionA < extensionB;
    if (a.display != b.display) return a.display < b.display;
    return a.name < b.name;
}

// Up to 256 entries the passes decide the order, quirks and all (these
// lists show them: the order differs from a plain sort); one entry more and
// the list is sorted on the same keys.
TEST(FileList, PassesOrderUpTo256EntriesAndASortBeyond) {
    for (std::size_t count : {std::size_t{40}, std::size_t{255}, kPassOrderedEntries}) {
        SCOPED_TRACE(::testing::Message() << count << " entries");
        std::vector<FileEntry> entries = Scrambled(count);
        std::vector<FileEntry> passed = entries;
        ThreePasses(passed);
        OrderEntries(entries);
        EXPECT_EQ(Names(entries), Names(passed));
        std::vector<FileEntry> sorted = entries;
        std::sort(sorted.begin(), sorted.end(), SortedOrder);
        EXPECT_NE(Names(entries), Names(sorted));
    }
    for (std::size_t count : {kPassOrderedEntries + 1, std::size_t{300}, std::size_t{5000}}) {
        SCOPED_TRACE(::testing::Message() << count << " entries");
        std::vector<FileEntry> entries = Scrambled(count);
        std::vector<FileEntry> sorted = entries;
        std::sort(sorted.begin(), sorted.end(), SortedOrder);
        OrderEntries(entries);
        EXPECT_EQ(Names(entries), Names(sorted));
    }
}

// Beyond 256 entries: the directories (".." after the others, its
// extension field being ".  "), then the files by extension field in
// character codes (blank, "ICN", "PIC", "icn"), each by display form, and
// long names of one display form by their real names, whatever the order
// found.
TEST(FileList, LongListsAreSortedByDirectoryExtensionAndName) {
    std::vector<FileEntry> expected = {Entry(".", true)};
    for (std::size_t k = 0; k < 10; ++k)
        expected.push_back(Entry(Numbered('D', k), true));
    expected.push_back(Entry("..", true));
    expected.push_back(Entry("README", false));
    for (const char* extension : {".ICN", ".PIC"}) {
        for (std::size_t k = 100; k < 240; ++k)
            expected.push_back(Entry(Numbered('F', k, extension), false));
    }
    for (const char* name : {"my long icon a.icn", "my long icon b.icn", "my long icon c.icn"})
        expected.push_back(Entry(name, false));
    ASSERT_GT(expected.size(), kPassOrderedEntries);

    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "found reversed" : "found interleaved");
        std::vector<FileEntry> entries;
        for (std::size_t k = 0; k < expected.size(); ++k)
            entries.push_back(expected[(k * 101) % expected.size()]);
        if (reversed) entries.assign(expected.rbegin(), expected.rend());
        OrderEntries(entries);
        EXPECT_EQ(Names(entries), Names(expected));
    }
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
