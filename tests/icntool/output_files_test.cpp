// SPDX-License-Identifier: MIT
// Several files written together: all of them or none.
#include "icntool/output_files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <set>

#include "icntool/icntool_fixtures.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

using icntool::OutputFile;

// A write that fails with the disk full once it is handed bytes that hold
// the letter Z, after writing half of them.
long FullAtZ(int fd, std::span<const std::uint8_t> bytes) {
    if (std::find(bytes.begin(), bytes.end(), 'Z') == bytes.end()) {
        return ::write(fd, bytes.data(), bytes.size());
    }
    const long half = ::write(fd, bytes.data(), bytes.size() / 2);
    errno = ENOSPC;
    return half > 0 ? half : -1;
}

TEST(IcntoolOutputFiles, AFailurePutsBackTheFilesWrittenBefore) {
    WorkDir dir;
    WriteFile("old1", {'o', 'l', 'd', '1'});
    WriteFile("old3", {'o', 'l', 'd', '3'});
    // A file with two names is written in place, at once: it is put back too.
    WriteFile("linked", {'o', 'l', 'd', '4'});
    std::filesystem::create_hard_link("linked", "other-name");
    const std::vector<OutputFile> files{
        {"old1", {'n', 'e', 'w', '1', '!'}},
        {"new2", {'n', 'e', 'w', '2'}},
        {"linked", {'n', 'e', 'w', '4'}},
        {"old3", {'n', 'e', 'w', 'Z'}},
    };
    const auto before = Snapshot(dir.path());
    const std::string failed = ReasonOf(icntool::WriteAllOrNothing(files, FullAtZ));
    EXPECT_TRUE(failed.starts_with("Write of old3 failed: ")) << failed;
    EXPECT_NE(failed.find("No space left on device"), std::string::npos) << failed;
    EXPECT_EQ(Snapshot(dir.path()), before);

    EXPECT_EQ(ReasonOf(icntool::WriteAllOrNothing(std::span(files).first(3), FullAtZ)), "");
    EXPECT_EQ(ReadFile("old1"), files[0].bytes);
    EXPECT_EQ(ReadFile("new2"), files[1].bytes);
    EXPECT_EQ(ReadFile("other-name"), files[2].bytes);
}

// A file there gets the new bytes and keeps what it was: its permissions,
// the other names of its hard links, the symbolic link it was written
// through. Nothing else stays in the folder.
TEST(IcntoolOutputFiles, AFileThereKeepsItsPermissionsAndItsLinks) {
    WorkDir dir;
    WriteFile("plain", {'o', 'l', 'd'});
    std::filesystem::permissions("plain", std::filesystem::perms(0640));
    WriteFile("linked", {'o', 'l', 'd'});
    std::filesystem::create_hard_link("linked", "other-name");
    WriteFile("target", {'o', 'l', 'd'});
    std::filesystem::create_symlink("target", "symlink");
    const std::vector<OutputFile> files{
        {"plain", {'n', 'e', 'w', '1'}},
        {"linked", {'n', 'e', 'w', '2'}},
        {"symlink", {'n', 'e', 'w', '3'}},
        {"new", {'n', 'e', 'w', '4'}},
    };
    ASSERT_EQ(ReasonOf(icntool::WriteAllOrNothing(files)), "");
    EXPECT_EQ(ReadFile("plain"), files[0].bytes);
    EXPECT_EQ(std::filesystem::status("plain").permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(ReadFile("other-name"), files[1].bytes);
    EXPECT_TRUE(std::filesystem::is_symlink("symlink"));
    EXPECT_EQ(ReadFile("target"), files[2].bytes);
    EXPECT_EQ(ReadFile("new"), files[3].bytes);
    EXPECT_EQ(dir.Names(),
              (std::set<std::string>{"plain", "linked", "other-name", "target", "symlink", "new"}));
}

// Another program writes a file between the check and the rename: its bytes
// stay, and nothing of this run does.
TEST(IcntoolOutputFiles, AFileChangedMeanwhileKeepsTheOtherProgramsBytes) {
    WorkDir dir;
    WriteFile("old", {'o', 'l', 'd'});
    const std::vector<OutputFile> files{{"new", {'n', 'e', 'w'}}, {"old", {'m', 'i', 'n', 'e'}}};
    const WriteCall otherProgram = [](int fd, std::span<const std::uint8_t> bytes) {
        if (bytes[0] == 'm') WriteFile("old", {'t', 'h', 'e', 'i', 'r', 's'});
        return static_cast<long>(::write(fd, bytes.data(), bytes.size()));
    };
    EXPECT_EQ(ReasonOf(icntool::WriteAllOrNothing(files, otherProgram)),
              "Write of old failed: it has changed since it was read");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"old"});
    EXPECT_EQ(ReadFile("old"), (Bytes{'t', 'h', 'e', 'i', 'r', 's'}));
}

TEST(IcntoolOutputFiles, AFolderOrAMissingFolderIsRefusedBeforeAnythingIsWritten) {
    WorkDir dir;
    std::filesystem::create_directory("folder");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"folder", "Write of folder failed: Is a directory"},
        {"none/x", "Write of none/x failed: there is no folder none"},
    };
    for (const auto& [path, message] : cases) {
        const std::vector<OutputFile> files{{"first", {1}}, {path, {2}}};
        EXPECT_EQ(ReasonOf(icntool::WriteAllOrNothing(files)), message);
        EXPECT_FALSE(std::filesystem::exists("first"));
    }
}

}  // namespace
}  // namespace kelp::test
