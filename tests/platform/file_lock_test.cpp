// SPDX-License-Identifier: MIT
#include "platform/system/file_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "iconlib/icn_fixtures.hpp"
#include "platform/system/safe_write.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// Another process that takes the lock on name, keeps it for hold, then does
// then (still holding it) and ends. Killed, if it has not ended, when the
// object goes.
class OtherHolder {
public:
    OtherHolder(const fs::path& name, std::chrono::milliseconds hold,
                const std::function<void()>& then = {}) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(ready[0]);
            const int fd = ::open(name.c_str(), O_RDWR);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) std::_Exit(1);
            const char yes = 'y';
            if (::write(ready[1], &yes, 1) != 1) std::_Exit(1);
            std::this_thread::sleep_for(hold);
            if (then) then();
            std::_Exit(0);
        }
        ::close(ready[1]);
        char said = 0;
        const bool locked = ::read(ready[0], &said, 1) == 1;
        ::close(ready[0]);
        if (!locked) throw std::runtime_error("the other process could not lock " + name.string());
    }
    ~OtherHolder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;

private:
    pid_t pid_ = -1;
};

Bytes ReadAll(const OpenFile& file) {
    Bytes bytes(static_cast<std::size_t>(file.size()));
    const Result<void> read = file.ReadAt(0, bytes);
    if (!read) throw std::runtime_error(read.reason());
    return bytes;
}

ino_t InodeOf(const fs::path& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + name.string());
    return info.st_ino;
}

// Writes bytes over name in place, as a writer holding the lock would.
void WriteInPlace(const fs::path& name, const Bytes& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::_Exit(2);
    }
    ::close(fd);
}

// A new version renamed over name, as a save beside the file does.
void RenameNewVersionOver(const fs::path& name, const Bytes& bytes) {
    const fs::path temporary = name.string() + ".new";
    WriteFile(temporary, bytes);
    if (::rename(temporary.c_str(), name.c_str()) != 0) std::_Exit(2);
}

// The lock waits for another program's: what it reads is what that program
// wrote before it let go, also when that was a new version renamed over the
// file; the locked file is then the one the name names.
TEST(LockedFile, WaitsForAnotherProgramsLockAndEndsOnTheFileTheNameNames) {
    const Bytes a = IconA(), b = IconB();
    const Bytes before = a, after = Concat({a, b});
    const struct {
        const char* what;
        std::function<void()> then;
    } cases[] = {
        {"written in place", [&] { WriteInPlace("X.ICN", after); }},
        {"renamed over", [&] { RenameNewVersionOver("X.ICN", after); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        WorkDir dir;
        WriteFile("X.ICN", before);
        const OtherHolder other("X.ICN", std::chrono::milliseconds(300), tc.then);
        const Result<LockedFile> locked = LockedFile::Lock("x.icn");
        ASSERT_TRUE(locked) << locked.reason();
        EXPECT_EQ(ReadAll(locked->file()), after);
        struct stat held {};
        ASSERT_EQ(::fstat(locked->file().fd(), &held), 0);
        EXPECT_EQ(held.st_ino, InodeOf("X.ICN"));
        EXPECT_EQ(locked->file().path(), fs::canonical("X.ICN"));
        EXPECT_TRUE(locked->file().writable());
        EXPECT_EQ(dir.Names(), std::set<std::string>{"X.ICN"});
    }
}

TEST(LockedFile, GivesUpOnALockThatIsNotLetGo) {
    WorkDir dir;
    WriteFile("X.ICN", IconA());
    const OtherHolder other("X.ICN", std::chrono::seconds(60));
    const Result<LockedFile> locked = LockedFile::Lock("X.ICN");
    EXPECT_FALSE(locked);
    EXPECT_EQ(locked.reason(), "another program is writing it");
    // A save through the path takes the lock too.
    EXPECT_EQ(ReasonOf(ReplaceFileContents("X.ICN", IconA(), IconB())),
              "cannot open it for writing: another program is writing it");
    EXPECT_EQ(ReadFile("X.ICN"), IconA());
}

// The lock is held until the object goes, also when it is moved; the file
// is reached through a symbolic link and a DOS name.
TEST(LockedFile, HoldsTheLockForItsLifetime) {
    WorkDir dir;
    fs::create_directory("Real");
    WriteFile("Real/X.ICN", IconA());
    fs::create_symlink("Real/X.ICN", "L.ICN");
    Result<LockedFile> taken = LockedFile::Lock("l.icn");
    ASSERT_TRUE(taken) << taken.reason();
    std::optional<LockedFile> locked(std::move(*taken));
    EXPECT_EQ(locked->file().path(), fs::canonical("Real/X.ICN"));
    const auto lockedElsewhere = [] {
        const int fd = ::open("Real/X.ICN", O_RDONLY);
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    };
    EXPECT_TRUE(lockedElsewhere());
    std::optional<LockedFile> moved = std::move(locked);
    locked.reset();
    EXPECT_TRUE(lockedElsewhere());
    moved.reset();
    EXPECT_FALSE(lockedElsewhere());
}

TEST(LockedFile, RefusesWhatIsNoRegularFile) {
    WorkDir dir;
    fs::create_directory("DIR.ICN");
    ASSERT_EQ(::mkfifo("PIPE.ICN", 0644), 0);
    const struct {
        std::string name, error;
    } cases[] = {
        {"", "no file name"},
        {"GONE.ICN", "No such file or directory"},
        {"DIR.ICN", "Is a directory"},
        {"PIPE.ICN", "it is a named pipe, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Result<LockedFile> locked = LockedFile::Lock(tc.name);
        EXPECT_FALSE(locked);
        EXPECT_EQ(locked.reason(), tc.error);
    }
}

// A copy of the old bytes left by a killed in-place save goes back into the
// file at the next lock; a file of that name that another user put there
// (in a folder others may write) does not.
TEST(LockedFile, PutsBackOnlyACopyOfItsOwnUserOrTheFilesOwner) {
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "planted by another user" : "left by a killed save");
        if (planted && ::geteuid() != 0) GTEST_SKIP() << "needs root to give a file away";
        WorkDir dir;
        WriteFile("X.ICN", IconB());
        WriteFile(".X.ICN.kelp-old", IconA());
        if (planted) {
            ASSERT_EQ(::chown(".X.ICN.kelp-old", 65534, 65534), 0);
        }
        const Result<LockedFile> locked = LockedFile::Lock("X.ICN");
        ASSERT_TRUE(locked) << locked.reason();
        EXPECT_EQ(ReadFile("X.ICN"), planted ? IconB() : IconA());
        EXPECT_EQ(fs::exists(".X.ICN.kelp-old"), planted);
    }
}

}  // namespace
}  // namespace kelp::test
