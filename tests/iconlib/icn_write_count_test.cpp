// SPDX-License-Identifier: MIT
// WriteIcon against a file that another program changes between the count
// its caller took and the write: appends land after the other program's
// icons, replaces in a file whose count has changed are refused, and two
// programs appending at once lose nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "icn/icn_file.hpp"
#include "icn/walk.hpp"
#include "icn/write.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"

namespace kelp::test {
namespace {

// Writes icon as icon n, the caller believing the file's next number next.
WriteResult Write(const char* name, std::int16_t n, std::int16_t next, const Bytes& icon) {
    IconEntry entry;
    entry.width = static_cast<std::int16_t>(image::Width(icon));
    entry.height = static_cast<std::int16_t>(image::Height(icon));
    entry.image = icon;
    return WriteIcon(name, kTPImage, n, next, entry);
}

TEST(WriteIconCount, AppendsLandAtTheRealEndAndReplacesNeedTheCountedIcons) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes a2 = Picture("FED\nCBA\n");
    const Bytes three = Concat({a, b, c});  // what the file holds when it is written
    const std::string changed = "X.ICN has changed since its icons were counted; choose again";
    const struct {
        const char* what;
        std::int16_t n, believed;
        WriteOutcome outcome;
        std::int16_t number, next;
        std::string message;
        Bytes after;
    } cases[] = {
        {"counted 2 icons, another appended one: the append is icon 4", 3, 3, WriteOutcome::Written,
         4, 5, "", Concat({a, b, c, a2})},
        {"counted 4 icons, another took one: the append is icon 4", 5, 5, WriteOutcome::Written, 4,
         5, "", Concat({a, b, c, a2})},
        {"counted right: the append is icon 4", 4, 4, WriteOutcome::Written, 4, 5, "",
         Concat({a, b, c, a2})},
        {"counted 2 icons: icon 1 may be another one now", 1, 3, WriteOutcome::Changed, 0, 4,
         changed, three},
        {"counted 4 icons: icon 1 may be another one now", 1, 5, WriteOutcome::Changed, 0, 4,
         changed, three},
        {"counted right: icon 1 is replaced", 1, 4, WriteOutcome::Written, 1, 4, "",
         Concat({a2, b, c})},
        {"beyond the counted next number", 5, 4, WriteOutcome::Refused, 0, 4,
         "icon 5 lies beyond the next icon number 4", three},
    };
    WorkDir dir;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        WriteFile("X.ICN", three);
        const WriteResult result = Write("X.ICN", tc.n, tc.believed, a2);
        EXPECT_EQ(result.outcome, tc.outcome);
        EXPECT_EQ(result.number, tc.number);
        EXPECT_EQ(result.nextIconNumber, tc.next);
        EXPECT_EQ(result.message, tc.message);
        EXPECT_EQ(ReadFile("X.ICN"), tc.after);
    }
}

// Two processes each append icons one after another, each counting the file
// and then writing at the count it took, as the Save command does. Every
// write says it was written, and the file ends with every icon once.
TEST(WriteIconCount, TwoProcessesAppendingAtOnceLoseNoIcon) {
    constexpr int kEach = 40;
    WorkDir dir;
    WriteFile("BOTH.ICN", {});
    // Icon k of process p: a 16 x 1 icon whose first two pixels spell its
    // owner and number.
    const auto icon = [](int p, int k) {
        const int id = p * kEach + k;
        return Picture(std::string{"0123456789ABCDEF"[id / 16], "0123456789ABCDEF"[id % 16]} +
                       std::string(14, '0') + "\n");
    };
    std::vector<pid_t> writers;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int wrong = 0;
            int last = 0;
            for (int k = 0; k < kEach; ++k) {
                const std::int16_t next = NextIconNumber("BOTH.ICN", kTPImage);
                const WriteResult result = Write("BOTH.ICN", next, next, icon(p, k));
                // Written, after the icons this process wrote before.
                if (!result.written() || result.number <= last) ++wrong;
                last = result.number;
            }
            ::_exit(wrong == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was not written";
    }

    const Bytes file = ReadFile("BOTH.ICN");
    ASSERT_EQ(NextIconNumber("BOTH.ICN", kTPImage), 2 * kEach + 1);
    std::vector<Bytes> icons;
    icn::WalkIcons(icn::MemorySource(file), [&](std::uint64_t at, const icn::HeaderWords& h) {
        const auto from = file.begin() + static_cast<std::ptrdiff_t>(at);
        icons.emplace_back(from, from + icn::ImageBytes(h.w1, h.h1));
    });
    for (int p = 0; p < 2; ++p) {
        // Each process's icons in the order it wrote them.
        std::vector<std::size_t> places;
        for (int k = 0; k < kEach; ++k) {
            const auto found = std::find(icons.begin(), icons.end(), icon(p, k));
            ASSERT_NE(found, icons.end()) << "process " << p << ", icon " << k;
            places.push_back(static_cast<std::size_t>(found - icons.begin()));
        }
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    }
    EXPECT_EQ(dir.Names(), std::set<std::string>{"BOTH.ICN"});
}

}  // namespace
}  // namespace kelp::test
