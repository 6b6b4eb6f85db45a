// Several files written together: all of them or none.
#include "icntool/output_files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "icntool/icntool_fixtures.hpp"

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
    const std::vector<OutputFile> files{
        {"old1", {'n', 'e', 'w', '1', '!'}},
        {"new2", {'n', 'e', 'w', '2'}},
        {"old3", {'n', 'e', 'w', 'Z'}},
    };
    const auto before = Snapshot(dir.path());
    const std::string failed = icntool::WriteAllOrNothing(files, FullAtZ);
    EXPECT_TRUE(failed.starts_with("Write of old3 failed: ")) << failed;
    EXPECT_NE(failed.find("No space left on device"), std::string::npos) << failed;
    EXPECT_EQ(Snapshot(dir.path()), before);

    EXPECT_EQ(icntool::WriteAllOrNothing(std::span(files).first(2), FullAtZ), "");
    EXPECT_EQ(ReadFile("old1"), files[0].bytes);
    EXPECT_EQ(ReadFile("new2"), files[1].bytes);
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
        EXPECT_EQ(icntool::WriteAllOrNothing(files), message);
        EXPECT_FALSE(std::filesystem::exists("first"));
    }
}

}  // namespace
}  // namespace kelp::test
