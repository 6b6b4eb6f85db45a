// SPDX-License-Identifier: MIT
// "-" for standard input and output: pictures and icon files read from
// standard input, one output written to standard output (also named
// /dev/stdout), in the test's own streams and through a real shell pipe.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "icntool/icntool_fixtures.hpp"
#include "support/shell_command.hpp"

namespace kelp::test {
namespace {

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// What a run with files wrote: the file's bytes as text.
std::string Written(const ToolRun& run, const char* name) {
    EXPECT_EQ(run.code, 0) << run.err;
    return Text(ReadFile(name));
}

TEST(IcntoolPipes, DashReadsStandardInputAndWritesStandardOutput) {
    WorkDir dir;
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    WriteFile("F.ICN", three);
    WriteFile("ONE.ICN", IconB());
    // What the same commands write to files, to compare with.
    const std::string png1 =
        Written(Icntool({"export", "F.ICN", "-n", "1", "-o", "1.png"}), "1.png");
    const std::string png2 =
        Written(Icntool({"export", "F.ICN", "-n", "2", "-o", "2.png"}), "2.png");
    const std::string sheet = Written(Icntool({"sheet", "F.ICN", "-o", "s.png"}), "s.png");
    const std::string listed = Icntool({"list", "F.ICN"}).out;
    const std::string text2 = Icntool({"text", "F.ICN", "-n", "2"}).out;
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } cases[] = {
        {"list -", {"list", "-"}, Text(three), listed},
        {"text -", {"text", "-", "-n", "2"}, Text(three), text2},
        {"export - to -", {"export", "-", "-n", "1", "-o", "-"}, Text(three), png1},
        {"export to /dev/stdout", {"export", "F.ICN", "-n", "2", "-o", "/dev/stdout"}, "", png2},
        {"export the only icon to -", {"export", "ONE.ICN", "-o", "-"}, "", png2},
        {"sheet to -", {"sheet", "F.ICN", "-o", "-"}, "", sheet},
        {"sheet of -", {"sheet", "-", "-o", "-"}, Text(three), sheet},
    };
    const auto before = Snapshot(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Icntool(c.args, c.input);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out == c.out) << run.out.size() << " bytes, not " << c.out.size();
    }
    EXPECT_EQ(Snapshot(dir.path()), before);

    // A picture from standard input, beside one from a file.
    const ToolRun imported = Icntool({"import", "1.png", "-", "NEW.ICN"}, png2);
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "1\n2\n");
    EXPECT_EQ(ReadFile("NEW.ICN"), Concat({IconA(), IconB()}));
}

TEST(IcntoolPipes, SeveralIconsToStandardOutputAreWrongUsage) {
    WorkDir dir;
    WriteFile("F.ICN", Concat({IconA(), IconB(), IconC()}));
    const auto before = Snapshot(dir.path());
    for (const char* out : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(out);
        const ToolRun run = Icntool({"export", "F.ICN", "-o", out});
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "icntool: -o " + std::string(out) +
                               " takes a single icon, and F.ICN holds 3; choose one with -n\n"
                               "Try 'icntool --help' for more information.\n");
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// The program itself in a shell: a pipe from export to import, a file read
// through a pipe, and /dev/stdout redirected to a file.
TEST(IcntoolPipes, WorkInAShellPipe) {
    WorkDir dir;
    WriteFile("F.ICN", Concat({IconA(), IconB(), IconC()}));
    const std::string tool = std::string("'") + KELP_BUILD_DIR + "/icntool'";
    const struct {
        std::string command;
        std::string out;
    } cases[] = {
        {tool + " export F.ICN -n 2 -o - | " + tool + " import - G.ICN", "1\n"},
        {"cat G.ICN | " + tool + " list -", "    1       0  10x2\n1 icon\n"},
        {tool + " export F.ICN -n 3 -o /dev/stdout > c.png && " + tool + " import c.png G.ICN",
         "2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const CommandOutput run = RunCommand(c.command);
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_EQ(run.out, c.out);
    }
    EXPECT_EQ(ReadFile("G.ICN"), Concat({IconB(), IconC()}));
}

}  // namespace
}  // namespace kelp::test
