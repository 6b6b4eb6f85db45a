// SPDX-License-Identifier: MIT
// kelp's command line: --help and --version print on standard output and
// end with 0, a wrong command line ends with 2 and a one-line usage on
// standard error, and a file name is the file to start with. The program
// itself is tried too, as a shell runs it, without a display.
#include "shell/command_line.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/shell_command.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

struct Said {
    StartRequest request;
    std::string out, err;
};

Said Read(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    Said said{ReadCommandLine(words, out, err), "", ""};
    said.out = out.str();
    said.err = err.str();
    return said;
}

TEST(CommandLine, RunsExitsOrRefusesAsGnuProgramsDo) {
    struct Case {
        std::vector<std::string> words;
        bool run;
        int code;
        std::string startFile;
        bool printsOut;
        bool printsErr;
    };
    const Case cases[] = {
        {{}, true, 0, "", false, false},
        {{"ICONS.ICN"}, true, 0, "ICONS.ICN", false, false},
        {{"--", "--help"}, true, 0, "--help", false, false},
        {{"-"}, true, 0, "-", false, false},
        {{"--help"}, false, 0, "", true, false},
        {{"--version"}, false, 0, "", true, false},
        {{"ICONS.ICN", "--version"}, false, 0, "", true, false},
        {{"--frobnicate"}, false, 2, "", false, true},
        {{"-x"}, false, 2, "", false, true},
        {{"A.ICN", "B.ICN"}, false, 2, "", false, true},
        {{""}, false, 2, "", false, true},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const std::string& w : c.words)
            words += "'" + w + "' ";
        SCOPED_TRACE(words);
        const Said said = Read(c.words);
        EXPECT_EQ(said.request.run, c.run);
        EXPECT_EQ(said.request.exitCode, c.code);
        EXPECT_EQ(said.request.startFile, c.startFile);
        EXPECT_EQ(!said.out.empty(), c.printsOut) << said.out;
        EXPECT_EQ(!said.err.empty(), c.printsErr) << said.err;
        if (c.printsErr) {
            // One line, naming the fault, then the usage.
            EXPECT_EQ(said.err.find('\n'), said.err.size() - 1) << said.err;
            EXPECT_TRUE(said.err.starts_with("kelp: ")) << said.err;
            EXPECT_NE(said.err.find("usage: kelp "), std::string::npos) << said.err;
        }
    }
}

TEST(CommandLine, VersionGivesTheVersionAndTheLicence) {
    const Said said = Read({"--version"});
    EXPECT_TRUE(said.out.starts_with("kelp (KELP) " KELP_VERSION "\n")) << said.out;
    EXPECT_NE(said.out.find("\nCopyright (c) 2026 The KELP developers\n"), std::string::npos);
    EXPECT_NE(said.out.find("\nLicense MIT"), std::string::npos);
    const Said help = Read({"--help"});
    EXPECT_TRUE(help.out.starts_with("Usage: kelp [FILE.ICN]\n")) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
}

// The program as a shell starts it, without a display: the options end it
// at once, before any window is tried; a file name is taken and the start
// then fails for want of a display, with the program's message first.
TEST(CommandLine, TheProgramAnswersItsOptionsWithoutADisplay) {
    struct Case {
        const char* args;
        int code;
        const char* outStart;
        const char* errStart;
    };
    const Case cases[] = {
        {"--help", 0, "Usage: kelp", ""},
        {"--version", 0, "kelp (KELP) ", ""},
        {"--bogus", 2, "", "kelp: unknown option '--bogus'; usage: kelp "},
        {"A.ICN B.ICN", 2, "", "kelp: one icon file at most; usage: kelp "},
        {"NONE.ICN", 1, "", "Graphics error:Graphics hardware not detected\n"},
        {"", 1, "", "Graphics error:Graphics hardware not detected\n"},
    };
    const test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string errFile = (dir / "err.txt").string();
        const std::string command = "cd '" + dir.path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "
                                    "KELP_NO_DIALOG=1 '" KELP_BINARY_PATH "' " +
                                    c.args + " 2>'" + errFile + "'";
        const auto [status, out] = test::RunCommand(command);
        ASSERT_NE(status, -1);
        std::ifstream errors(errFile);
        const std::string err((std::istreambuf_iterator<char>(errors)), {});
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.code);
        EXPECT_TRUE(out.starts_with(c.outStart)) << out;
        EXPECT_EQ(out.empty(), std::string(c.outStart).empty()) << out;
        EXPECT_TRUE(err.starts_with(c.errStart)) << err;
        EXPECT_EQ(err.empty(), std::string(c.errStart).empty()) << err;
        // The Wayland library's complaint about XDG_RUNTIME_DIR stays away.
        EXPECT_EQ(err.find("XDG_RUNTIME_DIR"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace kelp
