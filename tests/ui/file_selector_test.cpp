// SPDX-License-Identifier: MIT
#include "ui/file_selector.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/system/directory.hpp"
#include "support/picture.hpp"
#include "support/temp_dir.hpp"
#include "ui/file_selector_layout.hpp"
#include "ui/ui_pictures.hpp"
#include "ui/ui_screen.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;

using test::Canvas;
using test::PanelAt;
using test::RegionMatches;

constexpr int kEnter = Keyboard::kEnter;
// Inside the directory line, the patterns line, and beside the list's
// fourth column (where no entry is ever drawn).
constexpr int kDirectoryLineX = 300, kDirectoryLineY = 40;
constexpr int kPatternsLineX = 300, kPatternsLineY = 58;
constexpr int kBesideX = 500, kBesideY = 100;

struct Point {
    int x, y;
};

// The middle of a slot of the list: columns of `rows` slots, 120 pixels
// apart, from the first entry's place at (114, 75).
Point Slot(int slot, int rows = 18) {
    return {114 + (slot / rows) * 120 + 40, 75 + (slot % rows) * 12 + 4};
}

// The directory as its line shows it: at most 39 characters, the end of a
// longer one after "..".
std::string LineText(const std::string& directory) {
    if (directory.size() <= 39) return directory;
    return ".." + directory.substr(directory.size() - 37);
}

// A letter, a number and an extension: 'F', 12, ".ICN" is F12.ICN.
std::string Numbered(char letter, int number, std::string_view extension = "") {
    std::string name(1, letter);
    name += std::to_string(number);
    name += extension;
    return name;
}

// A selector over a fresh directory that is the current one, on a fresh
// screen.
struct Dialog {
    explicit Dialog(int mode = 1) : in(dir.path()), screen(mode), selector(screen.s.ctx) {}

    void file(const std::string& name) { std::ofstream(dir / name) << "x"; }
    void folder(const std::string& name) { fs::create_directories(dir / name); }
    std::string at(const std::string& name) const {
        return name.empty() ? start : (fs::path(start) / name).string();
    }
    Graphics& gfx() { return screen.gfx(); }
    Script& script() { return screen.script(); }
    void click(Point p) { script().click(p.x, p.y); }
    // The slot of the entry with this real name in the selector's list (the
    // list shown, or the one Choose builds after a Rebuild).
    int slotOf(const std::string& name) {
        const auto& entries = selector.entries();
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const FileEntry& e) { return e.name == name; });
        EXPECT_NE(it, entries.end()) << name;
        return static_cast<int>(it - entries.begin());
    }
    // The list box's bottom edge, which follows the screen height.
    int bottom() { return LayOutFileSelector(gfx().getmaxy()).listBox.y2; }

    // The directory line as it must look: its label and the directory.
    Canvas directoryLine(const std::string& directory) {
        Canvas line(112, 34, 409, 12, '7');
        return line.text(114, 36, "Directory: ", 8).text(202, 36, LineText(directory), 1);
    }
    Canvas patternsLine(const std::string& patterns) {
        Canvas line(112, 53, 409, 12, '7');
        return line.text(114, 55, "    Files: ", 8).text(202, 55, patterns, 1);
    }
    // The inside of the list box with these texts in its slots (directories
    // black, files blue); an empty text leaves its slot empty.
    Canvas list(const std::vector<std::pair<std::string, bool>>& slots, int rows = 18) {
        Canvas inside(112, 74, 409, bottom() - 75, '7');
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const int slot = static_cast<int>(k);
            inside.text(114 + (slot / rows) * 120, 75 + (slot % rows) * 12, slots[k].first,
                        slots[k].second ? 0 : 1);
        }
        return inside;
    }
    Canvas listOfEntries(std::size_t first = 0, std::size_t count = 54, int rows = 18) {
        std::vector<std::pair<std::string, bool>> slots;
        const auto& entries = selector.entries();
        for (std::size_t e = first; e < entries.size() && e < first + count; ++e)
            slots.emplace_back(entries[e].display, entries[e].directory);
        return list(slots, rows);
    }

    test::TempDir dir;
    std::string start = fs::canonical(dir.path()).string();
    test::ScopedChdir in;
    test::Screen screen;
    FileSelector selector;
};

// The example directory: files of two extensions, two subdirectories, a
// file no pattern matches and a hidden one.
void MakeExample(Dialog& d) {
    for (const char* name : {"A.ICN", "ABC.PIC", "NEW.PIC", "SHIP.ICN", "TEST.ICN", "ZED.ICN",
                             "notes.txt", ".old.icn"})
        d.file(name);
    d.folder("SUB");
    d.folder("WORK");
    d.selector.SetPatterns("*.icn *.pic");
}

// The panel, its two lines and the list of the example in its order; then
// presses outside the zones and of the middle button are ignored, and a
// click on a file chooses it.
TEST(FileSelector, ShowsTheExampleInItsOrderAndChoosesAFile) {
    Dialog d;
    MakeExample(d);
    Graphics& gfx = d.gfx();
    bool checked = false;
    d.script()
        .move(600, 20)
        .checkpoint([&] {
            checked = true;
            EXPECT_TRUE(PanelAt(gfx, 90, 24, 542, 303, true, 7, '0'));
            EXPECT_TRUE(PanelAt(gfx, 110, 32, 522, 47, true, 7, '7'));
            EXPECT_TRUE(PanelAt(gfx, 110, 51, 522, 66, true, 7, '7'));
            EXPECT_TRUE(PanelAt(gfx, 110, 72, 522, 295, true, 7, '7'));
            EXPECT_TRUE(test::Matches(gfx, d.directoryLine(d.start)));
            EXPECT_TRUE(test::Matches(gfx, d.patternsLine("*.icn *.pic")));
            EXPECT_TRUE(test::Matches(gfx, d.list({{"        .   ", true},
                                                   {"WORK        ", true},
                                                   {"SUB         ", true},
                                                   {"        ..  ", true},
                                                   {"A       .ICN", false},
                                                   {"TEST    .ICN", false},
                                                   {"ZED     .ICN", false},
                                                   {"SHIP    .ICN", false},
                                                   {"ABC     .PIC", false},
                                                   {"NEW     .PIC", false}})));
        })
        .click(300, 28)  // on the panel, above the directory line
        .click(20, 20);  // outside the panel
    const Point ship = Slot(7);
    d.script().move(ship.x, ship.y).press(MouseButton::Middle).release(MouseButton::Middle);
    d.click(ship);
    EXPECT_EQ(d.selector.Choose(), "SHIP.ICN");
    EXPECT_TRUE(checked);
    EXPECT_EQ(d.selector.directory(), d.start);

    // The same selector again: each click on a file chooses it.
    const struct {
        int slot;
        const char* name;
    } files[] = {{4, "A.ICN"}, {6, "ZED.ICN"}, {9, "NEW.PIC"}};
    for (const auto& f : files) {
        d.click(Slot(f.slot));
        EXPECT_EQ(d.selector.Choose(), f.name);
    }
}

// Clicks past the last entry, beside it in the fourth column's place, or in
// the box's margins below it leave without a choice.
TEST(FileSelector, ClickPastTheLastEntryLeavesWithoutAChoice) {
    Dialog d;
    MakeExample(d);
    const std::vector<Point> past = {Slot(10),          Slot(17),         {kBesideX, kBesideY},
                                     {540, d.bottom()}, {92, d.bottom()}, {300, 73}};
    for (const Point& p : past) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
        d.click(p);
        EXPECT_EQ(d.selector.Choose(), "");
    }
}

// The rows of a list column in each video mode (1: 640 x 350, 2: 640 x 480).
struct ModeRows {
    int mode;
    int rows;
};
constexpr ModeRows kRowsPerColumn[] = {{1, 18}, {2, 29}};

// 18 rows per column on 640 x 350 ((295 - 72 - 8) div 12 + 1), 29 on
// 640 x 480; the few pixels below a column's last row belong to the next
// column's first entry.
TEST(FileSelector, ColumnsHoldTheRowsThatFitAndClicksBelowGoOn) {
    for (const auto& c : kRowsPerColumn) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        Dialog d(c.mode);
        for (int k = 0; k < 40; ++k)
            d.file(Numbered('F', 10 + k, ".ICN"));
        d.selector.Rebuild();
        const std::vector<FileEntry> entries = d.selector.entries();
        ASSERT_EQ(entries.size(), 42u);
        const int rows = c.rows;
        d.script().checkpoint(
            [&] { EXPECT_TRUE(test::Matches(d.gfx(), d.listOfEntries(0, 54, rows))); });
        const struct {
            Point at;
            std::size_t entry;
        } clicks[] = {
            {Slot(rows - 1, rows), static_cast<std::size_t>(rows - 1)},  // last row
            {{150, 74 + 12 * rows}, static_cast<std::size_t>(rows)},     // just below it
            {{150, d.bottom()}, static_cast<std::size_t>(rows)},         // the zone's bottom
            {Slot(rows, rows), static_cast<std::size_t>(rows)},          // the next column's top
            {Slot(rows + 3, rows), static_cast<std::size_t>(rows + 3)},
        };
        for (const auto& click : clicks) {
            SCOPED_TRACE(::testing::Message() << "at " << click.at.x << ", " << click.at.y);
            d.click(click.at);
            EXPECT_EQ(d.selector.Choose(), entries[click.entry].name);
        }
    }
}

// A click on a subdirectory enters it: the directory line shows the new
// directory (the old one erased), the list is rebuilt; "." changes nothing;
// a file there is then chosen.
TEST(FileSelector, EntersASubdirectoryByClickThenChoosesAFileThere) {
    Dialog d;
    d.file("TOP.ICN");
    d.folder("SUB/DEEP");
    d.file("SUB/INNER.ICN");
    d.selector.Rebuild();
    const int sub = d.slotOf("SUB");
    Graphics& gfx = d.gfx();
    int checks = 0;
    auto inSub = [&] {
        ++checks;
        EXPECT_EQ(d.selector.directory(), d.at("SUB"));
        EXPECT_TRUE(test::Matches(gfx, d.directoryLine(d.at("SUB"))));
        EXPECT_TRUE(test::Matches(gfx, d.listOfEntries()));
        EXPECT_EQ(d.selector.entries().size(), 4u);  // ., .., DEEP, INNER.ICN
    };
    // Each step clicks and leaves the next check for the poll after it.
    d.click(Slot(sub));
    d.script().checkpoint([&] {
        inSub();
        // Up again: the longer name is erased.
        d.click(Slot(d.slotOf("..")));
        d.script().checkpoint([&] {
            ++checks;
            EXPECT_EQ(d.selector.directory(), d.start);
            EXPECT_TRUE(test::Matches(gfx, d.directoryLine(d.start)));
            EXPECT_TRUE(test::Matches(gfx, d.listOfEntries()));
            d.click(Slot(sub));
            d.script().checkpoint([&] {
                inSub();
                d.click(Slot(d.slotOf(".")));
                d.script().checkpoint([&] {
                    inSub();
                    d.click(Slot(d.slotOf("INNER.ICN")));
                });
            });
        });
    });
    EXPECT_EQ(d.selector.Choose(), "INNER.ICN");
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(d.selector.directory(), d.at("SUB"));
    EXPECT_EQ(CurrentDirectory(), d.at("SUB"));
}

// Leaving without a choice puts directory() back where the dialog began;
// the system's current directory stays where the user went.
TEST(FileSelector, LeavingWithoutAChoicePutsTheDirectoryTextBack) {
    Dialog d;
    d.folder("SUB");
    d.selector.Rebuild();
    d.click(Slot(d.slotOf("SUB")));
    d.script().checkpoint([&] { EXPECT_EQ(d.selector.directory(), d.at("SUB")); });
    d.click({kBesideX, kBesideY});
    EXPECT_EQ(d.selector.Choose(), "");
    EXPECT_EQ(d.selector.directory(), d.start);
    EXPECT_EQ(CurrentDirectory(), d.at("SUB"));
}

// Names on disk are UTF-8; the list and the directory line show them in the
// font's characters (e acute is code 130, u diaeresis 129, a character the
// font lacks '?'), the 8.3 form counting characters, and a choice gives the
// real name.
TEST(FileSelector, ShowsNamesInTheFontsCharactersAndGivesTheRealName) {
    Dialog d;
    const std::string cafe = "caf\xC3\xA9.ICN";
    const std::string folder = "M\xC3\xBCll";
    d.file(cafe);
    d.file("\xE2\x82\xAC.ICN");  // the euro sign
    d.file("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.ICN");
    d.folder(folder);
    d.selector.SetPatterns("*.ICN");
    d.selector.Rebuild();
    d.script().checkpoint([&] {
        EXPECT_TRUE(
            test::Matches(d.gfx(), d.list({{"        .   ", true},
                                           {"M\x81ll        ", true},
                                           {"        ..  ", true},
                                           {"?       .ICN", false},
                                           {"caf\x82    .ICN", false},
                                           {"\x82\x82\x82\x82\x82\x82\x82\x82.ICN", false}})));
        d.click(Slot(d.slotOf(cafe)));
    });
    EXPECT_EQ(d.selector.Choose(), cafe);

    d.click(Slot(d.slotOf(folder)));
    d.script().checkpoint([&] {
        EXPECT_EQ(d.selector.directory(), d.at(folder));
        EXPECT_TRUE(test::Matches(d.gfx(), d.directoryLine(d.start + "/M\x81ll")));
        d.click({kBesideX, kBesideY});
    });
    EXPECT_EQ(d.selector.Choose(), "");
}

// A listed directory that cannot be entered any more leaves everything as
// it was, and the dialog goes on.
TEST(FileSelector, ClickedDirectoryThatCannotBeEnteredChangesNothing) {
    Dialog d;
    d.folder("GONE");
    d.file("A.ICN");
    d.selector.Rebuild();
    const int gone = d.slotOf("GONE");
    const int file = d.slotOf("A.ICN");
    d.script().checkpoint([&] {
        fs::remove(d.dir / "GONE");
        d.click(Slot(gone));
        d.script().checkpoint([&] {
            EXPECT_EQ(d.selector.directory(), d.start);
            EXPECT_TRUE(test::Matches(d.gfx(), d.directoryLine(d.start)));
            EXPECT_EQ(d.selector.entries()[static_cast<std::size_t>(gone)].name, "GONE");
            d.click(Slot(file));
        });
    });
    EXPECT_EQ(d.selector.Choose(), "A.ICN");
    EXPECT_EQ(CurrentDirectory(), d.start);
}

// A typed directory: '/' or '\' between names, any letter case; one that
// cannot be entered, or Enter at once, keeps the directory. The line shows
// the directory afterwards, the typed text erased.
TEST(FileSelector, TypedDirectoriesAreEnteredWhenTheyCanBe) {
    const struct {
        const char* what;
        const char* from;
        const char* typed;
        const char* to;  // relative to the test's directory, or absolute
    } cases[] = {
        {"slash, other case", "", "work/deep", "Work/Deep"},
        {"backslash, upper case", "", "WORK\\DEEP", "Work/Deep"},
        {"up and down again", "Work/Deep", "..\\..\\other", "Other"},
        {"the root", "Work", "/", "/"},
        {"no such directory", "Work", "nosuch", "Work"},
        {"a file", "", "work/y.icn", ""},
        {"Enter at once", "Work", "", "Work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog d;
        d.folder("Work/Deep");
        d.folder("Other");
        d.file("Work/Y.ICN");
        d.selector.ChangeDirectory(c.from);
        const std::string from = d.at(c.from);
        ASSERT_EQ(d.selector.directory(), from);
        const std::string to = c.to[0] == '/' ? std::string(c.to) : d.at(c.to);
        d.script().click(kDirectoryLineX, kDirectoryLineY).text(c.typed).key(kEnter);
        d.script().checkpoint([&] {
            EXPECT_EQ(d.selector.directory(), to);
            EXPECT_EQ(CurrentDirectory(), to);
            EXPECT_TRUE(test::Matches(d.gfx(), d.directoryLine(to)));
            EXPECT_TRUE(test::Matches(d.gfx(), d.listOfEntries()));
        });
        d.click({kBesideX, kBesideY});
        EXPECT_EQ(d.selector.Choose(), "");
        EXPECT_EQ(d.selector.directory(), from);
    }
}

// A directory too long for its line shows its end after "..", inside the
// line; typing over it erases exactly what was shown.
TEST(FileSelector, LongDirectoryStaysInsideItsLine) {
    Dialog d;
    const std::string deep = "ABCDEFGHIJKLMNOPQRST/ABCDEFGHIJKLMNOPQRST/UVWXYZ_";
    d.folder(deep);
    d.selector.ChangeDirectory(deep);
    const std::string longer = d.at(deep);
    const std::string shorter = fs::path(longer).parent_path().string();
    ASSERT_GT(shorter.size(), 39u);
    Graphics& gfx = d.gfx();
    auto lineShows = [&](const std::string& directory) {
        EXPECT_TRUE(test::Matches(gfx, d.directoryLine(directory)));
        // The line's right bevel and the panel beside it are untouched.
        EXPECT_TRUE(RegionMatches(gfx, 521, 33, test::Solid(2, 14, 8)));
        EXPECT_TRUE(RegionMatches(gfx, 523, 32, test::Solid(18, 16, 7)));
    };
    d.script().checkpoint([&] { lineShows(longer); });
    d.script().click(kDirectoryLineX, kDirectoryLineY).text("..").key(kEnter);
    d.script().checkpoint([&] {
        EXPECT_EQ(d.selector.directory(), shorter);
        lineShows(shorter);
    });
    d.click({kBesideX, kBesideY});
    EXPECT_EQ(d.selector.Choose(), "");
}

// Enter as the first key in the patterns field empties the patterns: the
// list holds only the subdirectories.
TEST(FileSelector, EnterAtOnceInThePatternsFieldListsOnlySubdirectories) {
    Dialog d;
    MakeExample(d);
    d.script().click(kPatternsLineX, kPatternsLineY).key(kEnter);
    d.script().checkpoint([&] {
        EXPECT_EQ(d.selector.patterns(), "");
        EXPECT_TRUE(test::Matches(d.gfx(), d.patternsLine("")));
        std::set<std::string> names;
        for (const FileEntry& entry : d.selector.entries()) {
            EXPECT_TRUE(entry.directory) << entry.name;
            names.insert(entry.name);
        }
        EXPECT_EQ(names, (std::set<std::string>{".", "..", "SUB", "WORK"}));
        EXPECT_TRUE(test::Matches(d.gfx(), d.listOfEntries()));
    });
    d.click(Slot(4));
    EXPECT_EQ(d.selector.Choose(), "");
}

// A typed pattern matches names whatever their letter case, and the name
// chosen is the name on disk.
TEST(FileSelector, TypedPatternMatchesWhateverTheLetterCase) {
    Dialog d;
    d.file("ship.icn");
    d.file("Ship.PIC");
    d.file("README");
    d.script().click(kPatternsLineX, kPatternsLineY).text("*.ICN").key(kEnter);
    d.script().checkpoint([&] {
        EXPECT_EQ(d.selector.patterns(), "*.ICN");
        EXPECT_TRUE(test::Matches(d.gfx(), d.patternsLine("*.ICN")));
        std::set<std::string> names;
        for (const FileEntry& entry : d.selector.entries())
            names.insert(entry.name);
        EXPECT_EQ(names, (std::set<std::string>{".", "..", "ship.icn"}));
        d.click(Slot(d.slotOf("ship.icn")));
    });
    EXPECT_EQ(d.selector.Choose(), "ship.icn");
}

// Long names show their display form and are returned whole, also two that
// share one display form.
TEST(FileSelector, LongNameIsListedByItsDisplayFormAndReturnedWhole) {
    Dialog d;
    d.file("my long icon file.icn");
    d.file("my long icon set.icn");
    d.selector.SetPatterns("*.icn");
    d.script().checkpoint([&] {
        EXPECT_TRUE(test::Matches(d.gfx(), d.list({{"        .   ", true},
                                                   {"        ..  ", true},
                                                   {"my long icon", false},
                                                   {"my long icon", false}})));
    });
    d.selector.Rebuild();
    for (const std::string name : {"my long icon file.icn", "my long icon set.icn"}) {
        d.click(Slot(d.slotOf(name)));
        EXPECT_EQ(d.selector.Choose(), name);
    }
}

// More entries than the box's 54 slots: pages of 53 entries and a "more"
// slot last, which leads on and from the last page back to the first.
// Nothing is drawn beside the three columns, and every file can be chosen.
TEST(FileSelector, LongListsArePagedSoEveryEntryCanBeChosen) {
    Dialog d;
    for (int k = 0; k < 120; ++k)
        d.file(Numbered('F', 100 + k, ".ICN"));
    d.selector.Rebuild();
    const std::vector<FileEntry> entries = d.selector.entries();
    ASSERT_EQ(entries.size(), 122u);  // with . and ..
    const Point more = Slot(53);
    Graphics& gfx = d.gfx();
    auto pageShows = [&](std::size_t first) {
        Canvas expected = d.listOfEntries(first, 53);
        expected.text(354, 75 + 17 * 12, "   more >>  ", 0);
        EXPECT_TRUE(test::Matches(gfx, expected)) << "page from " << first;
    };
    d.script().checkpoint([&] { pageShows(0); });
    d.click(more);
    d.script().checkpoint([&] { pageShows(53); });
    d.click(more);
    d.script().checkpoint([&] { pageShows(106); });
    d.click(more);
    d.script().checkpoint([&] { pageShows(0); });
    d.click(more);
    d.click(more);
    d.click(Slot(16));  // the last page's first empty slot
    EXPECT_EQ(d.selector.Choose(), "");

    for (std::size_t k = 2; k < entries.size(); ++k) {
        for (std::size_t page = 0; page < k / 53; ++page)
            d.click(more);
        d.click(Slot(static_cast<int>(k % 53)));
        EXPECT_EQ(d.selector.Choose(), entries[k].name);
        EXPECT_TRUE(fs::exists(d.dir / entries[k].name));
    }

    // Past the last page the first comes back.
    for (int k = 0; k < 3; ++k)
        d.click(more);
    d.click(Slot(5));
    EXPECT_EQ(d.selector.Choose(), entries[5].name);
}

// 300 entries, more than the 256 the exchange passes order: the list is
// sorted (directories, then extensions, then names) and paged over that
// order, 53 entries a page on 640 x 350 and 86 on 640 x 480, the last page
// leading back to the first; a file on any page is chosen by its slot.
TEST(FileSelector, ListsLongerThan256AreSortedAndPaged) {
    for (const auto& c : kRowsPerColumn) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        Dialog d(c.mode);
        // Made in an order of their own, which the listing must not keep.
        for (int k = 242; k >= 100; --k)
            d.file(Numbered('F', k, ".PIC"));
        for (int k = 10; k < 20; ++k)
            d.folder(Numbered('D', k));
        for (int k = 100; k < 245; ++k)
            d.file(Numbered('F', k, ".ICN"));
        std::vector<std::pair<std::string, bool>> expected = {{".", true}};
        for (int k = 10; k < 20; ++k)
            expected.emplace_back(Numbered('D', k), true);
        expected.emplace_back("..", true);
        for (int k = 100; k < 245; ++k)
            expected.emplace_back(Numbered('F', k, ".ICN"), false);
        for (int k = 100; k < 243; ++k)
            expected.emplace_back(Numbered('F', k, ".PIC"), false);
        ASSERT_EQ(expected.size(), 300u);

        d.selector.Rebuild();
        std::vector<std::pair<std::string, bool>> listed;
        for (const FileEntry& entry : d.selector.entries())
            listed.emplace_back(entry.name, entry.directory);
        EXPECT_EQ(listed, expected);

        const int rows = c.rows;
        const std::size_t perPage = 3 * static_cast<std::size_t>(rows) - 1;
        const Point more = Slot(static_cast<int>(perPage), rows);
        auto pageShows = [&](std::size_t first) {
            std::vector<std::pair<std::string, bool>> slots;
            for (std::size_t e = first; e < first + perPage; ++e) {
                if (e < expected.size())
                    slots.emplace_back(DisplayForm(expected[e].first), expected[e].second);
                else
                    slots.emplace_back("", false);
            }
            slots.emplace_back("   more >>  ", true);
            EXPECT_TRUE(test::Matches(d.gfx(), d.list(slots, rows))) << "page from " << first;
        };
        std::vector<std::size_t> firsts;
        for (std::size_t first = 0; first < expected.size(); first += perPage)
            firsts.push_back(first);
        for (const std::size_t first : firsts) {
            d.script().checkpoint([&, first] { pageShows(first); });
            d.click(more);
        }
        d.script().checkpoint([&] { pageShows(0); });
        // On the last page, the first slot past its last entry is empty.
        for (std::size_t page = 1; page < firsts.size(); ++page)
            d.click(more);
        d.click(Slot(static_cast<int>(expected.size() - firsts.back()), rows));
        EXPECT_EQ(d.selector.Choose(), "");

        // The first and the last entry of every page but the first, whose
        // first entries are directories, and the very last entry.
        for (std::size_t page = 0; page < firsts.size(); ++page) {
            const std::size_t last = std::min(firsts[page] + perPage, expected.size()) - 1;
            for (const std::size_t e : {firsts[page], last}) {
                if (expected[e].second) continue;
                for (std::size_t k = 0; k < page; ++k)
                    d.click(more);
                d.click(Slot(static_cast<int>(e - firsts[page]), rows));
                EXPECT_EQ(d.selector.Choose(), expected[e].first) << "entry " << e;
            }
        }
    }
}

TEST(FileSelector, RootHasNoDotEntries) {
    Dialog d;
    d.selector.ChangeDirectory("/");
    ASSERT_EQ(d.selector.directory(), "/");
    d.selector.SetPatterns("*.*");
    d.selector.Rebuild();
    EXPECT_FALSE(d.selector.entries().empty());
    for (const FileEntry& entry : d.selector.entries()) {
        EXPECT_NE(entry.name, ".");
        EXPECT_NE(entry.name, "..");
    }
}

// With background saving the screen under the panel comes back; without it
// the panel's place is cleared to black.
TEST(FileSelector, PanelPutsBackTheScreenWhenItSavesIt) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "saving" : "not saving");
        Dialog d;
        MakeExample(d);
        Graphics& gfx = d.gfx();
        test::FillPattern(gfx);
        const std::vector<std::uint8_t> before = test::FrameCopy(gfx);
        const std::size_t memory = d.screen.s.platform.memory.inUse();
        d.selector.SetSaveBackground(save);
        d.click({kBesideX, kBesideY});
        EXPECT_EQ(d.selector.Choose(), "");
        EXPECT_EQ(d.screen.s.platform.memory.inUse(), memory);
        if (save) {
            EXPECT_TRUE(test::FrameCopy(gfx) == before);
        } else {
            EXPECT_TRUE(RegionMatches(gfx, 89, 23, test::Solid(455, 282, 0)));
            EXPECT_EQ(gfx.pixel(88, 22), (88 + 3 * 22) % 16);
        }
    }
}

}  // namespace
}  // namespace kelp
