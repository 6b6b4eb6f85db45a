// Saves killed at every system call they make: the icon or palette file
// holds its old bytes or its new ones every time (a new file is there
// whole or not at all), and what a killed save left behind goes with the
// next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "faults/save_helpers.hpp"
#include "faults/syscall_kill.hpp"
#include "iconlib/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"
#include "platform/child_process.hpp"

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
};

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
         [] { return WritePaletteFile("P.RGB", OtherPalette()); }},
        {"a new palette file", "NEW.RGB", std::nullopt, BytesOf(newPalette),
         [] { return WritePaletteFile("NEW.RGB", OtherPalette()); }},
    };
    cases.push_back({"an icon replaced without /proc", "X.ICN", Concat({a, b, c}),
                     Concat({a, b2, c}), [b2] { return SaveIcon("X.ICN", 2, b2); }, true});
    cases.push_back({"a new palette file without /proc", "NEW.RGB", std::nullopt,
                     BytesOf(newPalette),
                     [] { return WritePaletteFile("NEW.RGB", OtherPalette()); }, true});
    return cases;
}

// What a killed save of file may leave beside it: its temporary file, or
// the copy of its old bytes.
bool IsLeftoverOf(const std::string& name, const std::string& file) {
    return name == "." + file + ".kelp-new" || name == "." + file + ".kelp-old";
}

TEST(SaveKillPoints, EveryKillPointLeavesTheOldOrTheNewFile) {
    for (const SaveCase& tc : Cases()) {
        SCOPED_TRACE(tc.what);
        if (tc.withoutProc && ::geteuid() != 0) continue;  // no mount namespace of our own
        const auto setUp = [&tc](const WorkDir&) {
            if (tc.before) WriteFile(tc.file, *tc.before);
        };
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
            EXPECT_EQ(dir.Names(), std::set<std::string>{tc.file});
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

            const bool there = fs::exists(tc.file);
            const std::optional<Bytes> now =
                there ? std::optional(ReadFile(tc.file)) : std::nullopt;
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
                if (name == tc.file) continue;
                EXPECT_TRUE(IsLeftoverOf(name, tc.file)) << name;
                ++leftovers;
            }
            EXPECT_LE(leftovers, 1);
            // ...and it goes with the next save, which works.
            EXPECT_EQ(tc.save(), "");
            EXPECT_EQ(ReadFile(tc.file), tc.after);
            EXPECT_EQ(dir.Names(), std::set<std::string>{tc.file});
        }
        // The kill points reach from before the file changed to after.
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 0);
    }
}

}  // namespace
}  // namespace kelp::test
