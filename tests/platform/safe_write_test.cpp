// SPDX-License-Identifier: MIT
#include "platform/system/safe_write.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "platform/child_process.hpp"
#include "platform/system/leftovers.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// How the file being replaced is reached.
enum class Layout {
    Plain,       // one name
    HardLinked,  // a second name, Y.ICN, for the same file
    Symlinked,   // L.ICN, a symbolic link to Real/X.ICN
};

const char* LayoutName(Layout layout) {
    switch (layout) {
        case Layout::Plain:
            return "plain file";
        case Layout::HardLinked:
            return "hard-linked file";
        case Layout::Symlinked:
            return "file behind a symbolic link";
    }
    return "";
}

// A file made for one case: the name a save goes through and every name
// through which the file's bytes can be read.
struct Placed {
    fs::path name;
    std::vector<fs::path> views;
};

Placed Place(Layout layout, const Bytes& bytes) {
    switch (layout) {
        case Layout::Plain:
            WriteFile("X.ICN", bytes);
            return {"X.ICN", {"X.ICN"}};
        case Layout::HardLinked:
            WriteFile("X.ICN", bytes);
            fs::create_hard_link("X.ICN", "Y.ICN");
            return {"X.ICN", {"X.ICN", "Y.ICN"}};
        case Layout::Symlinked:
            fs::create_directory("Real");
            WriteFile("Real/X.ICN", bytes);
            fs::create_symlink("Real/X.ICN", "L.ICN");
            return {"L.ICN", {"L.ICN", "Real/X.ICN"}};
    }
    return {};
}

// Every name under the current directory, with its type: what a save must
// leave as it found it.
std::set<std::string> Tree() {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        names.insert(e.path().string() + (e.is_symlink() ? " (link)" : ""));
    }
    return names;
}

unsigned ModeOf(const fs::path& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + name.string());
    return info.st_mode & 07777;
}

// The bytes of after from the first one that differs from before.
Bytes ChangedTail(const Bytes& before, const Bytes& after) {
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < common && before[first] == after[first])
        ++first;
    return Bytes(after.begin() + static_cast<std::ptrdiff_t>(first), after.end());
}

long PlainWrite(int fd, std::span<const std::uint8_t> bytes) {
    return static_cast<long>(::write(fd, bytes.data(), bytes.size()));
}

// Writes a byte at a time until failAfter bytes are out; then the disk is full.
WriteCall DiskFullAfter(long failAfter) {
    return [failAfter, written = 0L](int fd, std::span<const std::uint8_t> bytes) mutable -> long {
        if (written >= failAfter) {
            errno = ENOSPC;
            return -1;
        }
        const long n = PlainWrite(fd, bytes.first(1));
        if (n > 0) written += n;
        return n;
    };
}

struct Change {
    const char* what;
    Bytes before, after;
};

std::vector<Change> Changes() {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes a2 = Picture("FED\nCBA\n");
    const Bytes b2 = Picture(Pattern(10, 2, 5));
    return {
        {"grows", a, Concat({a, b})},
        {"shrinks", Concat({a, b, c}), a},
        {"changes in the middle", Concat({a, b, c}), Concat({a, b2, c})},
        {"changes at the first byte", Concat({a, b}), Concat({a2, b})},
        {"stays the same", Concat({a, b}), Concat({a, b})},
        {"was empty", {}, a},
        {"becomes empty", a, {}},
    };
}

TEST(SafeWrite, ReplacesTheBytesSeenThroughEveryNameOfTheFile) {
    for (const Layout layout : {Layout::Plain, Layout::HardLinked, Layout::Symlinked}) {
        for (const Change& change : Changes()) {
            SCOPED_TRACE(std::string(LayoutName(layout)) + " that " + change.what);
            WorkDir dir;
            const Placed file = Place(layout, change.before);
            fs::permissions(file.views.back(), fs::perms(0640));
            const std::set<std::string> tree = Tree();
            Bytes handed;
            const WriteCall recording = [&](int fd, std::span<const std::uint8_t> bytes) {
                handed.insert(handed.end(), bytes.begin(), bytes.end());
                return PlainWrite(fd, bytes);
            };

            EXPECT_EQ(
                ReasonOf(ReplaceFileContents(file.name, change.before, change.after, recording)),
                "");
            for (const fs::path& view : file.views)
                EXPECT_EQ(ReadFile(view), change.after) << view;
            EXPECT_EQ(ModeOf(file.views.back()), 0640u);
            EXPECT_EQ(Tree(), tree);
            // Written in place, only the bytes from the first change on go out.
            if (layout == Layout::HardLinked) {
                EXPECT_EQ(handed, ChangedTail(change.before, change.after));
            }
        }
    }
}

TEST(SafeWrite, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes a2 = Picture("FED\nCBA\n");
    const Bytes before = Concat({a, b, c});
    const Change changes[] = {
        {"grows", before, Concat({a, Picture(Pattern(10, 2, 5)), c, a2})},
        {"shrinks", before, Concat({a2, b})},
    };
    for (const Layout layout : {Layout::Plain, Layout::HardLinked}) {
        for (const Change& change : changes) {
            for (const long failAfter : {0L, 1L, 9L}) {
                SCOPED_TRACE(std::string(LayoutName(layout)) + " that " + change.what +
                             ", failing after " + std::to_string(failAfter) + " bytes");
                WorkDir dir;
                const Placed file = Place(layout, before);
                const std::set<std::string> tree = Tree();
                EXPECT_EQ(ReasonOf(ReplaceFileContents(file.name, before, change.after,
                                                       DiskFullAfter(failAfter))),
                          "write failed after " + std::to_string(failAfter) +
                              " bytes: No space left on device");
                for (const fs::path& view : file.views)
                    EXPECT_EQ(ReadFile(view), before) << view;
                EXPECT_EQ(Tree(), tree);
            }
        }
    }
}

TEST(SafeWrite, NothingIsWrittenOverAFileThatChangedSinceItWasRead) {
    const Bytes a = IconA(), b = IconB();
    const Bytes onDisk = Concat({a, b});
    const struct {
        const char* what;
        Bytes read;
    } cases[] = {
        {"other bytes of the same length", Concat({b, a})},
        {"shorter", a},
        {"longer", Concat({a, b, a})},
    };
    for (const Layout layout : {Layout::Plain, Layout::HardLinked}) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(std::string(LayoutName(layout)) + ", read as " + tc.what);
            WorkDir dir;
            const Placed file = Place(layout, onDisk);
            EXPECT_EQ(ReasonOf(ReplaceFileContents(file.name, tc.read, a)),
                      "it has changed since it was read");
            for (const fs::path& view : file.views)
                EXPECT_EQ(ReadFile(view), onDisk) << view;
        }
    }
}

TEST(SafeWrite, FailsOnFilesItCannotReplace) {
    WorkDir dir;
    fs::create_directory("DIR.ICN");
    fs::create_symlink("GONE.ICN", "DANGLING.ICN");
    const Bytes a = IconA();
    EXPECT_EQ(ReasonOf(ReplaceFileContents("GONE.ICN", {}, a)),
              "cannot find the file: No such file or directory");
    EXPECT_EQ(ReasonOf(ReplaceFileContents("DANGLING.ICN", {}, a)),
              "cannot find the file: No such file or directory");
    EXPECT_EQ(ReasonOf(ReplaceFileContents("DIR.ICN", {}, a)),
              "cannot open it for writing: Is a directory");
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"DANGLING.ICN", "DIR.ICN"}));
}

// A new file appears whole with the mode the umask leaves, or not at all,
// and never over a file that is there already.
TEST(SafeWrite, CreatesANewFileWholeOrNotAtAll) {
    const Bytes a = IconA(), b = IconB();
    const struct {
        const char* what;
        mode_t umask;
        std::optional<Bytes> there;  // a file of that name before
        WriteCall write;
        std::string error;
        std::optional<Bytes> after;  // none: no file
        unsigned mode;
    } cases[] = {
        {"umask 022", 022, std::nullopt, {}, "", a, 0644},
        {"umask 077", 077, std::nullopt, {}, "", a, 0600},
        {"umask 0", 0, std::nullopt, {}, "", a, 0666},
        {"a file of that name", 022, b, {}, "cannot create it: File exists", b, 0644},
        {"a disk that fills", 022, std::nullopt, DiskFullAfter(3),
         "write failed after 3 bytes: No space left on device", std::nullopt, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        WorkDir dir;
        if (tc.there) {
            WriteFile("NEW.ICN", *tc.there);
            fs::permissions("NEW.ICN", fs::perms(0644));
        }
        const mode_t old = ::umask(tc.umask);
        const std::string error = ReasonOf(CreateFileWithContents("NEW.ICN", a, tc.write));
        ::umask(old);
        EXPECT_EQ(error, tc.error);
        if (tc.after) {
            EXPECT_EQ(ReadFile("NEW.ICN"), *tc.after);
            EXPECT_EQ(ModeOf("NEW.ICN"), tc.mode);
            EXPECT_EQ(dir.Names(), std::set<std::string>{"NEW.ICN"});
        } else {
            EXPECT_EQ(dir.Names(), std::set<std::string>{});
        }
    }
}

// A temporary file is left behind only where the file system cannot make
// unnamed ones. Its name is fixed, so the next save finds it without
// listing the folder and removes it, unless a writer holds it locked or it
// is not a file a save makes; nothing else beside the file goes.
TEST(SafeWrite, RemovesTheTemporaryOfAKilledSaveAndNothingElse) {
    const Bytes a = IconA(), b = IconB();
    const std::string temporary = ".X.ICN.kelp-new";
    const struct {
        const char* what;
        std::function<void()> make;
        bool removed;
    } cases[] = {
        {"a file left by a killed save", [&] { WriteFile(temporary, b); }, true},
        {"a folder", [&] { fs::create_directory(temporary); }, false},
        {"a symbolic link", [&] { fs::create_symlink("X.ICN", temporary); }, false},
    };
    const std::string others[] = {
        ".X.ICN.kelp-" + std::to_string(DeadProcess()) + "-a1B2c3",
        ".X.ICN.kelp-new.bak",
        ".x.icn.kelp-new",
        ".Y.ICN.kelp-new",
        "X.ICN.kelp-new",
        ".X.ICN.kelp-newer",
    };
    for (const Layout layout : {Layout::Plain, Layout::HardLinked}) {
        for (const auto& tc : cases) {
            SCOPED_TRACE(std::string(LayoutName(layout)) + ", " + tc.what);
            WorkDir dir;
            const Placed file = Place(layout, a);
            for (const std::string& name : others)
                WriteFile(name, b);
            tc.make();
            std::set<std::string> kept = dir.Names();
            if (tc.removed) kept.erase(temporary);

            // The name is taken: no temporary file for the new version, and
            // none for the copy of the old bytes kept while a hard-linked file
            // is written in place.
            const std::string error =
                tc.removed ? ""
                : layout == Layout::HardLinked
                    ? "cannot keep a copy of the old bytes beside it: File exists"
                    : "cannot create a temporary file beside it: File exists";
            EXPECT_EQ(ReasonOf(ReplaceFileContents(file.name, a, Concat({a, b}))), error);
            EXPECT_EQ(ReadFile(file.name), tc.removed ? Concat({a, b}) : a);
            EXPECT_EQ(dir.Names(), kept);
            for (const std::string& name : others)
                EXPECT_EQ(ReadFile(name), b) << name;
        }
    }
}

// A temporary file that a writer holds locked is in use: it stays.
TEST(SafeWrite, LeavesATemporaryFileInUseAlone) {
    const Bytes a = IconA(), b = IconB();
    WorkDir dir;
    WriteFile("X.ICN", a);
    WriteFile(".X.ICN.kelp-new", b);
    const int held = ::open(".X.ICN.kelp-new", O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(ReasonOf(ReplaceFileContents("X.ICN", a, Concat({a, b}))),
              "cannot create a temporary file beside it: File exists");
    ::close(held);
    EXPECT_EQ(ReadFile("X.ICN"), a);
    EXPECT_EQ(ReadFile(".X.ICN.kelp-new"), b);
    EXPECT_EQ(ReasonOf(ReplaceFileContents("X.ICN", a, Concat({a, b}))), "");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"X.ICN"});
}

// Where unnamed files cannot be linked in (no /proc), the temporary file has
// a name from the start: a save still works, and one killed before the rename
// leaves its temporary file, which the next save removes.
TEST(SafeWrite, WithoutProcANamedTemporaryIsUsedAndAKilledSaveIsTidiedUpLater) {
    const Bytes a = IconA(), b = IconB();
    const Bytes before = a, after = Concat({a, b});
    WorkDir dir;
    WriteFile("X.ICN", before);

    const ChildReport saved = RunInChild([&] {
        HideProc();
        return ReasonOf(ReplaceFileContents("X.ICN", before, after));
    });
    if (!saved.skipped.empty()) GTEST_SKIP() << saved.skipped;
    EXPECT_EQ(saved.text, "");
    EXPECT_EQ(ReadFile("X.ICN"), after);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"X.ICN"});

    WriteFile("X.ICN", before);
    const ChildReport killed = RunInChild([&] {
        HideProc();
        // Killed once everything is in a temporary file that has a name.
        const WriteCall killOnceNamed = [](int fd, std::span<const std::uint8_t> bytes) {
            const long n = PlainWrite(fd, bytes);
            struct stat info {};
            if (::fstat(fd, &info) == 0 && info.st_nlink > 0) ::raise(SIGKILL);
            return n;
        };
        return ReasonOf(ReplaceFileContents("X.ICN", before, after, killOnceNamed));
    });
    ASSERT_TRUE(killed.killed) << killed.text;
    EXPECT_EQ(ReadFile("X.ICN"), before);
    const std::set<std::string> left = dir.Names();
    ASSERT_EQ(left.size(), 2u);
    const std::string temporary = *left.begin();  // '.' sorts first
    EXPECT_EQ(temporary, ".X.ICN.kelp-new");
    EXPECT_EQ(ReadFile(temporary), after);

    EXPECT_EQ(ReasonOf(ReplaceFileContents("X.ICN", before, after)), "");
    EXPECT_EQ(ReadFile("X.ICN"), after);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"X.ICN"});
}

// Names up to the longest a folder takes can be saved and created, with and
// without unnamed temporary files: a name with no room for the temporary
// file's suffix has its temporary file under a short name derived from it.
TEST(SafeWrite, SavesAndCreatesFilesOfTheLongestNames) {
    const Bytes a = IconA(), b = IconB();
    for (const std::size_t length : {245u, 246u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'N') + ".ICN";
        const std::string link = std::string(length - 4, 'L') + ".ICN";
        for (const bool withoutProc : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + " bytes" +
                         (withoutProc ? ", without /proc" : ""));
            WorkDir dir;
            WriteFile(name, a);
            const ChildReport report = RunInChild([&]() -> std::string {
                if (withoutProc) HideProc();
                std::string wrong;
                const auto expect = [&](const char* what, const std::string& said) {
                    if (!said.empty()) wrong += std::string(what) + ": " + said + "; ";
                };
                expect("replace", ReasonOf(ReplaceFileContents(name, a, Concat({a, b}))));
                fs::create_hard_link(name, link);  // now written in place, with a copy beside
                expect("replace in place", ReasonOf(ReplaceFileContents(name, Concat({a, b}), b)));
                fs::remove(link);
                fs::remove(name);
                expect("create", ReasonOf(CreateFileWithContents(name, a)));
                return wrong;
            });
            if (!report.skipped.empty()) {
                if (withoutProc) continue;  // no mount namespace of our own
                GTEST_SKIP() << report.skipped;
            }
            EXPECT_EQ(report.text, "");
            EXPECT_EQ(ReadFile(name), a);
            EXPECT_EQ(dir.Names(), std::set<std::string>{name});
        }
        // What a killed save of such a file left goes with the next save.
        WorkDir dir;
        WriteFile(name, a);
        const fs::path leftover = TemporaryNameOf(name);
        EXPECT_LE(leftover.filename().string().size(), 255u);
        WriteFile(leftover, b);
        EXPECT_EQ(ReasonOf(ReplaceFileContents(name, a, b)), "");
        EXPECT_EQ(dir.Names(), std::set<std::string>{name});
    }
}

void NoteSignal(int) {}

// Beyond the file-size limit a write fails with EFBIG; the signal the kernel
// sends with it must not end the program, whatever its action was, and the
// action is as it was afterwards.
TEST(SafeWrite, AFileSizeLimitFailsTheSaveWithoutEndingTheProgram) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes before = Concat({a, b, c});                       // 50 bytes
    const Bytes after = Concat({before, Picture("FED\nCBA\n")});  // 64 bytes
    constexpr rlim_t kLimit = 56;
    const struct {
        Layout layout;
        std::string message;
    } ways[] = {
        {Layout::Plain, "write failed after 56 bytes: File too large"},
        {Layout::HardLinked, "no room for 14 more bytes: File too large"},
    };
    for (const auto& way : ways) {
        for (const auto action : {SIG_DFL, &NoteSignal}) {
            SCOPED_TRACE(std::string(LayoutName(way.layout)) +
                         (action == SIG_DFL ? ", default action" : ", own handler"));
            WorkDir dir;
            const Placed file = Place(way.layout, before);
            const std::set<std::string> tree = Tree();
            const ChildReport report = RunInChild([&]() -> std::string {
                struct sigaction set {};
                set.sa_handler = action;
                sigemptyset(&set.sa_mask);
                const rlimit limit{kLimit, kLimit};
                if (::sigaction(SIGXFSZ, &set, nullptr) != 0 ||
                    ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                    throw ChildSetUpFailed("cannot set the limit");
                }
                const std::string failed = ReasonOf(ReplaceFileContents(file.name, before, after));
                struct sigaction now {};
                ::sigaction(SIGXFSZ, nullptr, &now);
                if (now.sa_handler != action) return "the action on SIGXFSZ changed";
                return failed;
            });
            if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
            EXPECT_FALSE(report.killed) << "signal " << report.signal;
            EXPECT_EQ(report.text, way.message);
            for (const fs::path& view : file.views)
                EXPECT_EQ(ReadFile(view), before) << view;
            EXPECT_EQ(Tree(), tree);
        }
    }
}

}  // namespace
}  // namespace kelp::test
