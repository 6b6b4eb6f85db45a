// SPDX-License-Identifier: MIT
// Edits of a whole icon file in memory (icons taken out, moved, appended)
// and their write under the file's lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "icn/edit.hpp"
#include "icn/header.hpp"
#include "icn/rewrite.hpp"
#include "iconlib/icn_fixtures.hpp"

namespace kelp::test {
namespace {

using Edit = std::function<Result<std::vector<std::uint8_t>>(const Bytes&)>;

// These three helpers give different edits one signature, so that a table can hold them side by
// side. The numbers are captured by value because the returned function outlives this call's
// parameters.
Edit Without(std::vector<int> numbers) {
    return [numbers](const Bytes& file) { return icn::WithoutIcons(file, numbers, "F.ICN"); };
}
Edit Moved(int from, int to) {
    return [=](const Bytes& file) { return icn::WithIconMoved(file, from, to, "F.ICN"); };
}
Edit Appended(std::vector<Bytes> images) {
    return [images](const Bytes& file) {
        // The spans only point into the captured images and own nothing. They stay valid because
        // the function object keeps its own copy of the images while the edit runs.
        std::vector<std::span<const std::uint8_t>> parts(images.begin(), images.end());
        return icn::WithIconsAppended(file, parts, "F.ICN");
    };
}

// An icon file of small icons that reaches past byte 65,535: its last icon
// starts beyond where one can be written.
Bytes FullFile() {
    const Bytes big = Picture(Pattern(64, 64));  // 2,054 bytes
    Bytes file;
    // 31 copies make 63,674 bytes, still below the limit, so a 32nd is added and the file ends at
    // 65,728. An icon appended there would start too late.
    while (file.size() <= icn::kLastIconStart)
        file.insert(file.end(), big.begin(), big.end());
    return file;
}

TEST(IcnEdit, DeletesMovesAndAppendsWholeIcons) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes three = Concat({a, b, c});
    const Bytes cut = Head(three, 30);  // icon 2 (22 bytes from 14) ends after 16
    const Bytes d = Picture("5\n");
    const struct {
        const char* what;
        Bytes file;
        // Numbers count from 1 and refer to the file as it was given, not as it stands after each
        // removal: Without({3, 1}) leaves the second icon. The target of a move is the icon's
        // place in the finished file, so Moved(1, 3) turns a, b, c into b, c, a.
        Edit edit;
        Bytes after;
    } cases[] = {
        {"delete the first", three, Without({1}), Concat({b, c})},
        {"delete the middle", three, Without({2}), Concat({a, c})},
        {"delete the last", three, Without({3}), Concat({a, b})},
        {"delete in any order", three, Without({3, 1}), b},
        {"delete all", three, Without({1, 2, 3}), {}},
        {"delete the icon cut short", cut, Without({2}), a},
        {"delete before the icon cut short", cut, Without({1}), Bytes(cut.begin() + 14, cut.end())},
        {"move forward", three, Moved(1, 3), Concat({b, c, a})},
        {"move back", three, Moved(3, 1), Concat({c, a, b})},
        {"move to the next place", three, Moved(2, 3), Concat({a, c, b})},
        {"move to its own place", three, Moved(2, 2), three},
        {"append two", three, Appended({d, a}), Concat({a, b, c, d, a})},
        {"append to an empty file", {}, Appended({d, b}), Concat({d, b})},
    };
    for (const auto& ec : cases) {
        SCOPED_TRACE(ec.what);
        const Result<std::vector<std::uint8_t>> edited = ec.edit(ec.file);
        // The result is read below only when there is one; otherwise the reason is printed and the
        // test ends.
        ASSERT_TRUE(edited) << edited.reason();
        EXPECT_EQ(*edited, ec.after);
    }
}

TEST(IcnEdit, RefusesWhatWouldNotBeAValidIconFile) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    // The first icon is whole and the second has 16 of its 22 bytes. Such an icon may be deleted,
    // but it has to stay last: anything put behind it would be read as its missing pixels.
    const Bytes cut = Head(three, 30);
    const Bytes notIcons = Header(40'000, 1, 0);
    const Bytes full = FullFile();
    // One picture less than full, 63,674 bytes. The first appended icon may still start there, but
    // it takes the file to 65,728, where the second may not. The whole edit is then refused, not
    // half done.
    const Bytes nearlyFull(full.begin(), full.end() - 2'054);
    const struct {
        const char* what;
        Bytes file;
        Edit edit;
        std::string reason;
    } cases[] = {
        {"delete beyond the last", three, Without({4}), "F.ICN holds 3 icons; there is no icon 4"},
        {"delete 0", three, Without({0}), "F.ICN holds 3 icons; there is no icon 0"},
        {"delete one twice", three, Without({2, 2}), "icon 2 is named twice"},
        {"delete in no icon file", notIcons, Without({1}), "F.ICN is not a valid icon file"},
        {"move beyond the last", three, Moved(1, 4), "F.ICN holds 3 icons; there is no icon 4"},
        {"move the icon cut short", cut, Moved(2, 1),
         "the last icon of F.ICN is cut short: it cannot move, nor another take its place"},
        {"move over the icon cut short", cut, Moved(1, 2),
         "the last icon of F.ICN is cut short: it cannot move, nor another take its place"},
        {"append after the icon cut short", cut, Appended({IconA()}),
         "the last icon of F.ICN is cut short"},
        {"append to a full file", full, Appended({IconA()}),
         "F.ICN is full: an icon must start below byte 65,536"},
        {"append the second to a nearly full file", nearlyFull,
         Appended({Picture(Pattern(64, 64)), IconA()}),
         "F.ICN is full: an icon must start below byte 65,536"},
    };
    for (const auto& ec : cases) {
        SCOPED_TRACE(ec.what);
        const Result<std::vector<std::uint8_t>> edited = ec.edit(ec.file);
        // A refusal gives no bytes at all, so a caller cannot write a partly edited file by
        // mistake.
        EXPECT_FALSE(edited);
        EXPECT_EQ(edited.reason(), ec.reason);
    }
}

// The rewrite holds the file to the count it was read with, and leaves it
// as it was when the edit or the write fails.
TEST(IcnEdit, RewriteLeavesTheFileAsItWasOnEveryFailure) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    // Holds for the cases that must fail for another reason: the edit itself would succeed on
    // three icons.
    const IconFileEdit dropFirst = [](std::span<const std::uint8_t> bytes) {
        return icn::WithoutIcons(bytes, std::vector<int>{1}, "F.ICN");
    };
    const IconFileEdit refuse =
        [](std::span<const std::uint8_t>) -> Result<std::vector<std::uint8_t>> {
        return Fail("no");
    };
    // Stands in for the system's write call and fails the same way, with -1 and the cause in
    // errno, so that a full disk can be tested without filling one.
    const WriteCall diskFull = [](int, std::span<const std::uint8_t>) -> long {
        errno = ENOSPC;
        return -1;
    };
    const struct {
        const char* what;
        Bytes file;
        // The number of icons the caller believes the file holds. Here 2 against the real 3 gives
        // Changed, and the edit is not applied; nullopt sets no expectation.
        std::optional<int> count;
        IconFileEdit edit;
        WriteCall write;
        WriteOutcome outcome;
        std::string message;
    } cases[] = {
        {"the count has changed",
         three,
         2,
         dropFirst,
         {},
         WriteOutcome::Changed,
         "F.ICN has changed since its icons were counted; choose again"},
        {"no icon file",
         Header(40'000, 1, 0),
         std::nullopt,
         dropFirst,
         {},
         WriteOutcome::Refused,
         "F.ICN is not a valid icon file"},
        {"the edit refuses", three, 3, refuse, {}, WriteOutcome::Refused, "no"},
        {"the disk is full", three, 3, dropFirst, diskFull, WriteOutcome::Failed,
         "Write of F.ICN failed: "},
    };
    for (const auto& rc : cases) {
        SCOPED_TRACE(rc.what);
        // Each case has a directory of its own, so the check of its names sees what this rewrite
        // alone left.
        WorkDir dir;
        WriteFile("F.ICN", rc.file);
        const WriteResult result = RewriteIconFile("F.ICN", rc.count, rc.edit, rc.write);
        EXPECT_EQ(result.outcome, rc.outcome);
        // Only the beginning is compared, since the message for a failed write goes on after the
        // colon with text that the table leaves open.
        EXPECT_EQ(result.message.substr(0, rc.message.size()), rc.message);
        EXPECT_EQ(ReadFile("F.ICN"), rc.file);
        // No temporary or lock file may remain beside the icon file after a failure.
        EXPECT_EQ(dir.Names(), std::set<std::string>{"F.ICN"});
    }
    WorkDir dir;
    WriteFile("f.icn", three);  // found by its DOS name, as WriteIcon finds it
    const WriteResult done = RewriteIconFile("F.ICN", 3, dropFirst);
    EXPECT_TRUE(done.written()) << done.message;
    // Three icons less one leave two, so the next icon would be number 3.
    EXPECT_EQ(done.nextIconNumber, 3);
    // The result is read under the name on disk: the rewrite must change f.icn itself and not make
    // a new F.ICN.
    EXPECT_EQ(ReadFile("f.icn"), Concat({IconB(), IconC()}));
}

}  // namespace
}  // namespace kelp::test
