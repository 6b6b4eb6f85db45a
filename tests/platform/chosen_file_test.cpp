// SPDX-License-Identifier: MIT
// File names as the user has them: shown in the font's characters, and a
// chosen file pinned to where its name led when it was chosen.
#include "platform/system/chosen_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/file_names.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;

TEST(ShownName, GivesOneFontCharacterForEachCharacterOrStrayByte) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"SHIP.ICN", "SHIP.ICN"},
        {"caf\xC3\xA9.ICN", "caf\x82.ICN"},                  // e acute is code 130
        {"\xC3\x84rger \xC3\xBC.icn", "\x8Erger \x81.icn"},  // A and u diaeresis
        {"\xCE\xB1\xE2\x95\xAC\xC2\xA0", "\xE0\xCE\xFF"},    // alpha, box cross, no-break space
        // Characters the code page lacks: one '?' each.
        {"\xE2\x82\xAC 5.ICN", "? 5.ICN"},  // the euro sign
        {"\xF0\x9F\x98\x80.ICN", "?.ICN"},  // an emoji, four bytes
        {"a\tb\x7Fz", "a?b?z"},             // control characters
        {"\xC2\x85", "?"},                  // a C1 control
        // Bytes that are no UTF-8: one '?' each.
        {"x\xFFy", "x?y"},
        {"\xC3", "?"},                 // cut short at the end
        {"\xC3Z", "?Z"},               // a lead byte without its tail
        {"\xA9x", "?x"},               // a stray continuation byte
        {"\xC1\x81", "??"},            // over-long 'A'
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownName(c.name), c.shown) << c.name;
}

void Touch(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// A name chosen in folder A keeps naming A's file after the current folder
// moves to B, which holds files of the same names; the name stays as given.
// (Reading the files through the path is the scenarios' part.)
TEST(ChosenFile, KeepsTheFileItsNameLedToWhenChosen) {
    test::TempDir dir;
    const fs::path a = fs::canonical(dir.path()) / "A";
    const fs::path b = fs::canonical(dir.path()) / "B";
    for (const fs::path& folder : {a, b}) {
        fs::create_directories(folder / "SUB");
        for (const char* name : {"ICONS.ICN", "ICONS", "SUB/DEEP.ICN"})
            Touch(folder / name, folder.filename().string());
    }
    const struct {
        const char* name;
        const char* inA;  // the file it names, in A
    } cases[] = {
        {"ICONS.ICN", "ICONS.ICN"},
        {"icons.icn", "ICONS.ICN"},         // letter case as on disk
        {"ICONS.", "ICONS"},                // the file without extension
        {"sub\\deep.icn", "SUB/DEEP.ICN"},  // '\' between folders
        {"NEW.ICN", "NEW.ICN"},             // not there yet: as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ChosenFile> chosen;
        {
            const test::ScopedChdir inA(a);
            chosen.emplace(c.name);
        }
        const test::ScopedChdir inB(b);
        EXPECT_EQ(chosen->name(), c.name);
        // The file operations resolve the path as they resolve any name.
        EXPECT_EQ(ResolveFileName(chosen->path()), a / c.inA);
    }
    EXPECT_EQ(ChosenFile("").path(), "");
}

// Messages name the file by the path the operation was given; shown, they
// name it as the user chose it, in the font's characters.
TEST(ShownMessage, NamesTheFileAsChosen) {
    test::TempDir dir;
    const test::ScopedChdir in(dir.path());
    const ChosenFile plain("MY.ICN");
    const ChosenFile accented("caf\xC3\xA9.ICN");
    const struct {
        const ChosenFile& file;
        std::string message;
        std::string shown;
    } cases[] = {
        {plain, "Write of " + plain.path() + " failed: No space left on device",
         "Write of MY.ICN failed: No space left on device"},
        {plain, plain.path() + " is not " + plain.path(), "MY.ICN is not MY.ICN"},
        {accented, accented.path() + " cannot be written", "caf\x82.ICN cannot be written"},
        {plain, "nothing about the file", "nothing about the file"},
        {plain, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownMessage(c.message, c.file), c.shown) << c.message;
}

}  // namespace
}  // namespace kelp
