// SPDX-License-Identifier: MIT
// Saves killed at every system call they make: the icon or palette file
// holds its old bytes or its new ones every time (a new file is there
// whole or not at all), and what a killed save left behind goes with the
// next save.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "faults/save_helpers.hpp"
#include "faults/syscall_kill.hpp"
#include "icn/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"
#include "platform/child_process.hpp"
#include "platform/system/file_access.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

PaletteTable OtherPalette() {
    PaletteTable table = DefaultPalette();
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c].name = "Colour " + std::to_string(c);
        table[c].red = static_cast<std::int16_t>(c * 4);
    }
    return table;
}

struct SaveCase {
    const char* what;
    std::string file;
    std::optional<Bytes> before;  // none: the file is new
    Bytes after;
    std::function<std::string()> save;
    bool withoutProc = false;  // temporaries named from the start (root only)
    std::string link = {};     // a second name of the file: it is written in place
};

// An icon of 64 x 64 pixels, some 2 KB: two of them reach beyond 4 KiB.
Bytes MidIcon(int offset) {
    return Picture(Pattern(64, 64, offset));
}

std::vector<SaveCase> Cases() {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes b2 = Picture(Pattern(10, 2, 5));
    const Bytes big = BigIcon(3);
    const std::string oldPalette = PaletteFileText(DefaultPalette());
    const std::string newPalette = PaletteFileText(OtherPalette());
    std::vector<SaveCase> cases = {
        {"an icon replaced", "X.ICN", Concat({a, b, c}), Concat({a, b2, c}),
         [b2] { return SaveIcon("X.ICN", 2, b2); }},
        {"an icon appended", "X.ICN", Concat({a, b}), Concat({a, b, big}),
         [big] { return SaveIcon("X.ICN", 3, big); }},
        {"a palette file replaced", "P.RGB", BytesOf(oldPalette), BytesOf(newPalette),
         [] { return ReasonOf(WritePaletteFile("P.RGB", OtherPalette())); }},
        {"a new palette file", "NEW.RGB", std::nullopt, BytesOf(newPalette),
         [] { return ReasonOf(WritePaletteFile("NEW.RGB", OtherPalette())); }},
    };
    const Bytes m0 = MidIcon(0), m1 = MidIcon(1), m2 = MidIcon(2), m3 = MidIcon(3);
    cases.push_back({"an icon replaced across 4 KiB in a hard-linked file", "X.ICN",
                     Concat({m0, m1, m2}), Concat({m0, m3, m2}),
                     [m3] { return SaveIcon("X.ICN", 2, m3, WriteAKilobyteAtATime); }, false,
                     "Y.ICN"});
    cases.push_back(
        {"an icon appended across 4 KiB to a hard-linked file", "X.ICN", m0, Concat({m0, m1}),
         [m1] { return SaveIcon("X.ICN", 2, m1, WriteAKilobyteAtATime); }, false, "Y.ICN"});
    cases.push_back({"an icon replaced without /proc", "X.ICN", Concat({a, b, c}),
                     Concat({a, b2, c}), [b2] { return SaveIcon("X.ICN", 2, b2); }, true});
    cases.push_back({"a new palette file without /proc", "NEW.RGB", std::nullopt,
                     BytesOf(newPalette),
                     [] { return ReasonOf(WritePaletteFile("NEW.RGB", OtherPalette())); }, true});
    return cases;
}

// What a killed save of file may leave beside it: its temporary file, or
// the copy of its old bytes.
bool IsLeftoverOf(const std::string& name, const std::string& file) {
    return name == "." + file + ".kelp-new" || name == "." + file + ".kelp-old";
}

// The bytes of name as OpenFile::OpenExisting opens it.
Bytes ReadThroughOpen(const std::string& name) {
    const Result<OpenFile> file = OpenFile::OpenExisting(name);
    if (!file) throw std::runtime_error("cannot open " + name + ": " + file.reason());
    Bytes bytes(static_cast<std::size_t>(file->size()));
    const Result<void> read = file->ReadAt(0, bytes);
    if (!read) throw std::runtime_error(read.reason());
    return bytes;
}

TEST(SaveKillPoints, EveryKillPointLeavesTheOldOrTheNewFile) {
    for (const SaveCase& tc : Cases()) {
        SCOPED_TRACE(tc.what);
        if (tc.withoutProc && ::geteuid() != 0) continue;  // no mount namespace of our own
        if (tc.withoutProc) {
            // Root in a plain chroot may have no /proc to cover.
            const ChildReport hidden = RunInChild([] {
                HideProc();
                return std::string();
            });
            if (!hidden.skipped.empty()) GTEST_SKIP() << hidden.skipped;
        }
        const auto setUp = [&tc](const WorkDir&) {
            if (tc.before) WriteFile(tc.file, *tc.before);
            if (!tc.link.empty()) std::filesystem::create_hard_link(tc.file, tc.link);
        };
        std::set<std::string> names = {tc.file};
        if (!tc.link.empty()) names.insert(tc.link);
        // The traced save; the save after it is an ordinary one.
        const std::function<std::string()> traced = [&tc] {
            if (tc.withoutProc) HideProc();
            return tc.save();
        };

        // The whole save, to count its system calls.
        int calls = 0;
        {
            WorkDir dir;
            setUp(dir);
            TracedRun whole;
            try {
                whole = RunTraced(traced, 0);
            } catch (const ChildSetUpFailed& e) {
                GTEST_SKIP() << e.what();
            }
            ASSERT_EQ(whole.failed, "");
            ASSERT_FALSE(whole.killed);
            EXPECT_EQ(ReadFile(tc.file), tc.after);
            EXPECT_EQ(dir.Names(), names);
            calls = whole.syscalls;
        }
        ASSERT_GT(calls, 5);

        int oldSeen = 0, newSeen = 0;
        for (int k = 1; k <= calls; ++k) {
            SCOPED_TRACE("killed entering system call " + std::to_string(k) + " of " +
                         std::to_string(calls));
            WorkDir dir;
            setUp(dir);
            const TracedRun run = RunTraced(traced, k);
            EXPECT_TRUE(run.killed || run.failed.empty()) << run.failed;

            // What the next access reads (a file written in place gets its
            // old bytes back there if the save was killed part-way).
            const bool there = fs::exists(tc.file);
            const std::optional<Bytes> now =
                there ? std::optional(ReadThroughOpen(tc.file)) : std::nullopt;
            if (now == tc.before) {
                ++oldSeen;
            } else if (now == tc.after) {
                ++newSeen;
            } else {
                ADD_FAILURE() << tc.file << " holds neither its old nor its new bytes ("
                              << (there ? std::to_string(now->size()) + " bytes" : "absent") << ")";
            }
            // Nothing else but a leftover of the killed save may be there...
            int leftovers = 0;
            for (const std::string& name : dir.Names()) {
                if (names.contains(name)) continue;
                EXPECT_TRUE(IsLeftoverOf(name, tc.file)) << name;
                EXPECT_NE(name, "." + tc.file + ".kelp-old") << "a copy the access left";
                ++leftovers;
            }
            EXPECT_LE(leftovers, 1);
            // ...and it goes with the next save, which works.
            EXPECT_EQ(tc.save(), "");
            EXPECT_EQ(ReadFile(tc.file), tc.after);
            if (!tc.link.empty()) {
                EXPECT_EQ(ReadFile(tc.link), tc.after);
            }
            EXPECT_EQ(dir.Names(), names);
        }
        // The kill points reach from before the file changed to after.
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 0);
    }
}

// Whether now is after's first bytes followed by the rest of before: what an
// in-place write from the front leaves when it stops part-way.
bool NewThenOld(const Bytes& now, const Bytes& before, const Bytes& after) {
    if (now == after) return true;
    std::size_t prefix = 0;  // bytes of now that are after's
    while (prefix < now.size() && prefix < after.size() && now[prefix] == after[prefix])
        ++prefix;
    if (now.size() > before.size()) return prefix == now.size();  // grown by new bytes only
    if (now.size() != before.size()) return false;
    std::size_t suffix = now.size();  // from here on, now is before's
    while (suffix > 0 && now[suffix - 1] == before[suffix - 1])
        --suffix;
    return suffix <= prefix;
}

// In a folder that cannot be written there is no room for a copy of the old
// bytes: a killed save leaves the file's first bytes new and the rest old,
// never zeros beyond its old end, and nothing beside it.
TEST(SaveKillPoints, WithoutACopyAKillLeavesTheFirstBytesNewAndTheRestOld) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make the file another user's";
    const Bytes m0 = MidIcon(0), m1 = MidIcon(1), m2 = MidIcon(2), m3 = MidIcon(3);
    const struct {
        const char* what;
        Bytes before, after;
        std::int16_t n;
        Bytes icon;
    } cases[] = {
        {"an icon replaced across 4 KiB", Concat({m0, m1, m2}), Concat({m0, m3, m2}), 2, m3},
        {"an icon appended across 4 KiB", m0, Concat({m0, m1}), 2, m1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        const auto setUp = [&tc] {
            fs::create_directory("D");
            WriteFile("D/X.ICN", tc.before);
            GiveToUnprivileged("D");
            GiveToUnprivileged("D/X.ICN");
            fs::permissions("D", fs::perms(0555));
        };
        const std::function<std::string()> save = [&tc]() -> std::string {
            if (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedGid()) != 0 ||
                ::setuid(UnprivilegedUid()) != 0) {
                return "cannot become the unprivileged user";
            }
            return SaveIcon("D/X.ICN", tc.n, tc.icon, WriteAKilobyteAtATime);
        };
        int calls = 0;
        {
            WorkDir dir;
            setUp();
            const TracedRun whole = RunTraced(save, 0);
            ASSERT_EQ(whole.failed, "");
            EXPECT_EQ(ReadFile("D/X.ICN"), tc.after);
            calls = whole.syscalls;
            fs::permissions("D", fs::perms(0755));
        }
        int torn = 0;
        for (int k = 1; k <= calls; ++k) {
            SCOPED_TRACE("killed entering system call " + std::to_string(k));
            WorkDir dir;
            setUp();
            RunTraced(save, k);
            const Bytes now = ReadThroughOpen("D/X.ICN");
            EXPECT_TRUE(NewThenOld(now, tc.before, tc.after)) << now.size() << " bytes";
            if (now != tc.before && now != tc.after) ++torn;
            std::set<std::string> names;
            for (const auto& e : fs::directory_iterator("D"))
                names.insert(e.path().filename().string());
            EXPECT_EQ(names, std::set<std::string>{"X.ICN"});
            fs::permissions("D", fs::perms(0755));
        }
        EXPECT_GT(torn, 0);  // the kills did come part-way
    }
}

}  // namespace
}  // namespace kelp::test
