// SPDX-License-Identifier: MIT
#include "platform/system/directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;

// Checks listing and changing directories against small trees built in a temporary folder, and
// against the root. Described turns a listing into plain strings, a directory marked by a trailing
// "/", so one comparison covers names, order and kind. Relative paths go through the process's
// current directory, which a ScopedChdir sets for the rest of the test.
std::vector<std::string> Described(const std::vector<DirectoryItem>& items) {
    std::vector<std::string> out;
    for (const DirectoryItem& item : items)
        out.push_back(item.name + (item.directory ? "/" : ""));
    return out;
}

void Touch(const fs::path& path) {
    std::ofstream(path) << "x";
}

// Hidden entries are left out, "." and ".." come first, the rest in the
// order of their names' bytes; links count as what they point to.
TEST(Directory, ListsWhatADosSearchWouldFind) {
    test::TempDir dir;
    Touch(dir / "b.icn");
    Touch(dir / "A.ICN");
    Touch(dir / ".hidden");
    fs::create_directory(dir / "sub");
    fs::create_directory(dir / ".git");
    fs::create_directory_symlink(dir / "sub", dir / "link");
    fs::create_symlink(dir / "A.ICN", dir / "alias");
    // Capitals have smaller byte values than small letters, so A.ICN stands before alias; link
    // ends in "/" because it leads to sub, while alias leads to a plain file.
    const std::vector<std::string> expected = {"./",    "../",   "A.ICN", "alias",
                                               "b.icn", "link/", "sub/"};
    EXPECT_EQ(Described(ListDirectory(dir.path())), expected);
    test::ScopedChdir in(dir.path());
    EXPECT_EQ(Described(ListDirectory(".")), expected);
}

TEST(Directory, RootHasNoDotEntries) {
    for (const DirectoryItem& item : ListDirectory("/")) {
        EXPECT_NE(item.name.front(), '.') << item.name;
    }
    EXPECT_FALSE(ListDirectory("/").empty());
}

TEST(Directory, WhatIsNoDirectoryListsNothing) {
    test::TempDir dir;
    Touch(dir / "FILE.ICN");
    EXPECT_TRUE(ListDirectory(dir / "FILE.ICN").empty());
    EXPECT_TRUE(ListDirectory(dir / "missing").empty());
    // An empty directory still has its two entries.
    fs::create_directory(dir / "empty");
    EXPECT_EQ(Described(ListDirectory(dir / "empty")), (std::vector<std::string>{"./", "../"}));
}

TEST(Directory, EnterChangesTheCurrentDirectoryOnlyWhenItCan) {
    test::TempDir dir;
    fs::create_directories(dir / "a" / "b");
    Touch(dir / "a" / "FILE");
    test::ScopedChdir in(dir.path());
    const std::string start = CurrentDirectory();
    // The current directory is expected with links resolved, so the path is made canonical in case
    // the temporary folder lies behind one.
    EXPECT_EQ(start, fs::canonical(dir.path()).string());

    // The last path would shrink to a/b if ".." were cancelled as text; it must fail because the
    // missing folder on the way does not exist.
    for (const char* path : {"", "missing", "a/FILE", "a/b/missing/.."}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(EnterDirectory(path));
        EXPECT_EQ(CurrentDirectory(), start);
    }
    EXPECT_TRUE(EnterDirectory("a/b"));
    EXPECT_EQ(CurrentDirectory(), (fs::canonical(dir.path()) / "a" / "b").string());
    EXPECT_TRUE(EnterDirectory(".."));
    EXPECT_EQ(CurrentDirectory(), (fs::canonical(dir.path()) / "a").string());
}

}  // namespace
}  // namespace kelp
