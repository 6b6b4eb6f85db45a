// SPDX-License-Identifier: MIT
#include "platform/system/file_access.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "iconlib/icn_fixtures.hpp"
#include "platform/child_process.hpp"
#include "platform/system/file_lock.hpp"
#include "platform/system/safe_write.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// What name, which is no regular file, does to each way in; the mismatches
// with the expected reason, empty when there are none.
std::string Refusals(const std::string& name, const std::string& reason) {
    std::string wrong;
    const auto expect = [&](const char* way, const std::string& said, const std::string& want) {
        if (said != want) wrong += std::string(way) + " said \"" + said + "\"; ";
    };
    const Result<OpenFile> opened = OpenFile::OpenExisting(name);
    expect("OpenExisting", opened ? "opened" : opened.reason(), reason);
    const Result<LockedFile> locked = LockedFile::Lock(name);
    expect("Lock", locked ? "locked" : locked.reason(), reason);
    expect("ReplaceFileContents", ReasonOf(ReplaceFileContents(name, {}, IconA())),
           "cannot open it for writing: " + reason);
    expect("CreateFileWithContents", ReasonOf(CreateFileWithContents(name, IconA())),
           "cannot create it: File exists");
    return wrong;
}

// Nothing waits on what a name names: a named pipe without a writer (also
// one that may only be read, which is opened read-only), a device, a
// folder. Each is refused with what it is. The opens run in a child with a
// deadline, so one that waits fails the test instead of hanging it.
TEST(OpenFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
    const std::string pipe = "it is a named pipe, not a regular file";
    const struct {
        const char* what;
        std::function<void()> make;
        std::string name;
        std::string reason;
        ChildUser user;
    } cases[] = {
        {"a named pipe", [] { ASSERT_EQ(::mkfifo("D/P.ICN", 0644), 0); }, "D/P.ICN", pipe,
         ChildUser::Same},
        {"a named pipe that may only be read",
         [] {
             ASSERT_EQ(::mkfifo("D/P.ICN", 0444), 0);
             GiveToUnprivileged("D/P.ICN");
         },
         "D/P.ICN", pipe, ChildUser::Unprivileged},
        {"a device", [] {}, "/dev/null", "it is a device, not a regular file", ChildUser::Same},
        {"a folder", [] { fs::create_directory("D/F.ICN"); }, "D/F.ICN", "Is a directory",
         ChildUser::Same},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        WorkDir dir;
        fs::create_directory("D");
        GiveToUnprivileged("D");
        tc.make();
        const ChildReport report = RunInChild(
            [&] {
                ::alarm(5);  // ends the child if an open waits
                return Refusals(tc.name, tc.reason);
            },
            tc.user);
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_FALSE(report.killed) << "ended by signal " << report.signal;
        EXPECT_EQ(report.text, "");
    }
}

// A file that may only be read opens for reading, and without O_NONBLOCK.
TEST(OpenFile, OpensAFileThatMayOnlyBeReadForReading) {
    WorkDir dir;
    fs::create_directory("D");
    GiveToUnprivileged("D");
    WriteFile("D/X.ICN", IconA());
    ::chmod("D/X.ICN", 0444);
    GiveToUnprivileged("D/X.ICN");
    const ChildReport report = RunInChild(
        []() -> std::string {
            const Result<OpenFile> file = OpenFile::OpenExisting("d\\x.icn");
            if (!file) return "not opened: " + file.reason();
            if (file->writable() || file->writeError() != "Permission denied") {
                return "writable, or not for the reason: " + file->writeError();
            }
            if ((::fcntl(file->fd(), F_GETFL) & O_NONBLOCK) != 0) return "left non-blocking";
            Bytes bytes(file->size());
            const Result<void> read = file->ReadAt(0, bytes);
            if (!read || bytes != IconA()) return "read " + read.reason();
            return {};
        },
        ChildUser::Unprivileged);
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
}

}  // namespace
}  // namespace kelp::test
