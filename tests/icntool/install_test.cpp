// SPDX-License-Identifier: MIT
// Installing: `cmake --install` into a temporary prefix puts both programs,
// the program's own Kelp.ICN, the desktop entry and the manual pages in
// their places, and both programs start from there; `cpack -G DEB` packs
// the same files with the libraries they need.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "icntool/icntool_fixtures.hpp"
#include "support/x_close.hpp"
#include "support/x_display.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A command's exit status and what it printed (standard error included).
struct Shell {
    int status = -1;
    std::string out;
};
Shell RunShell(const std::string& command) {
    Shell shell;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return shell;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        shell.out.append(buf, n);
    const int status = ::pclose(pipe);
    shell.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return shell;
}

std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += "'";
    return quoted;
}

// The build installed under prefix.
void Install(const fs::path& prefix) {
    const Shell install = RunShell(Quoted(KELP_CMAKE_COMMAND) + " --install " +
                                   Quoted(KELP_BUILD_DIR) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.out;
}

const std::set<std::string> kInstalled{
    "bin/kelp",
    "bin/icntool",
    "share/kelp/Kelp.ICN",
    "share/applications/kelp.desktop",
    "share/man/man1/kelp.1.gz",
    "share/man/man1/icntool.1.gz",
};

TEST(Installing, PutsEveryFileInItsPlaceAndIcntoolRunsFromThere) {
    const TempDir prefix;
    Install(prefix.path());
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(prefix.path())) {
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), prefix.path()).string());
    }
    EXPECT_EQ(files, kInstalled);
    EXPECT_EQ(ReadFile(prefix / "share/kelp/Kelp.ICN"), ReadFile(KELP_ICN_PATH));
    for (const char* page : {"kelp.1.gz", "icntool.1.gz"}) {
        const Shell text = RunShell("gzip -dc " + Quoted(prefix / "share/man/man1" / page));
        EXPECT_EQ(text.status, 0) << page;
        // Comment lines (the licence line) may come before the title line.
        std::string_view body = text.out;
        while (body.starts_with(".\\\"") && body.find('\n') != body.npos) {
            body.remove_prefix(body.find('\n') + 1);
        }
        EXPECT_TRUE(body.starts_with(".TH ")) << page;
    }
    if (FindProgram("desktop-file-validate")) {
        const Shell valid =
            RunShell("desktop-file-validate " + Quoted(prefix / "share/applications/kelp.desktop"));
        EXPECT_EQ(valid.status, 0) << valid.out;
        EXPECT_EQ(valid.out, "");
    }

    const TempDir work;
    const std::string icntool = Quoted(prefix / "bin/icntool");
    const Shell version = RunShell(icntool + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("icntool (KELP) ")) << version.out;
    const Shell list = RunShell(icntool + " list " + Quoted(prefix / "share/kelp/Kelp.ICN"));
    EXPECT_EQ(list.status, 0) << list.out;
    EXPECT_TRUE(list.out.ends_with("\n19 icons\n")) << list.out;
    const Shell usage = RunShell(icntool + " list");
    EXPECT_EQ(usage.status, 2) << usage.out;
}

// The installed program, started in an empty folder as a desktop menu would,
// reads its icons from the data folder, opens its window and leaves with
// exit code 0 when the window is closed, writing nothing.
TEST(RealWindowInstalled, TheProgramStartsInAFolderWithoutKelpIcn) {
    const XDisplay x;
    if (!x.available()) GTEST_SKIP() << "no X server can start here: " << x.whyNot();
    if (!FindProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    const TempDir prefix;
    Install(prefix.path());
    const TempDir empty;
    const TempDir logs;
    const std::string kelp = (prefix / "bin/kelp").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", x.name().c_str(), 1);
        ::setenv("KELP_NO_DIALOG", "1", 1);
        if (::chdir(empty.path().c_str()) != 0) ::_exit(126);
        std::freopen((logs / "said.txt").c_str(), "w", stderr);
        ::execl(kelp.c_str(), "kelp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    std::string window;
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 300 && window.empty() && !ended; ++i) {
        if (auto out = x.run("xdotool search --name '^KELP$' 2>/dev/null")) {
            std::istringstream(*out) >> window;
        }
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    if (window.empty()) {
        if (!ended) ::kill(pid, SIGKILL);
        if (!ended) ::waitpid(pid, nullptr, 0);
        const Bytes said = ReadFile(logs / "said.txt");
        FAIL() << "no window; the program said: " << std::string(said.begin(), said.end());
    }
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(SendCloseRequest(x.name(), std::stoul(window)));
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(50ms);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "the program did not end when its window was closed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(fs::is_empty(empty.path())) << "nothing is written in the working folder";
}

// The Debian package: the installed files under /usr, the libraries the
// programs link as dependencies, and programs that run where it is unpacked.
// It is packed under a umask that lets the group write: the package's
// permissions are its own all the same.
TEST(Installing, TheDebianPackageHoldsTheFilesAndNamesTheLibraries) {
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
        if (!FindProgram(tool)) GTEST_SKIP() << tool << " is not installed (dpkg-dev)";
    }
    const TempDir out;
    const Shell pack =
        RunShell("umask 002 && " + Quoted(KELP_CPACK_COMMAND) + " -G DEB -B " + Quoted(out.path()) +
                 " --config " + Quoted(fs::path(KELP_BUILD_DIR) / "CPackConfig.cmake"));
    ASSERT_EQ(pack.status, 0) << pack.out;
    std::optional<fs::path> deb;
    for (const auto& e : fs::directory_iterator(out.path())) {
        if (e.path().extension() == ".deb") deb = e.path();
    }
    ASSERT_TRUE(deb) << pack.out;

    const Shell contents = RunShell("dpkg-deb -c " + Quoted(*deb));
    ASSERT_EQ(contents.status, 0) << contents.out;
    for (const std::string& file : kInstalled)
        EXPECT_NE(contents.out.find(" ./usr/" + file + "\n"), std::string::npos) << file;
    // Every folder rwxr-xr-x, nothing the group or others may write.
    std::istringstream lines(contents.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string mode = line.substr(0, 10);
        if (mode.starts_with('d')) {
            EXPECT_EQ(mode, "drwxr-xr-x") << line;
        } else if (!mode.starts_with('l')) {
            EXPECT_TRUE(mode[5] == '-' && mode[8] == '-') << line;
        }
    }
    const Shell depends = RunShell("dpkg-deb -f " + Quoted(*deb) + " Depends");
    for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libstdc++6"})
        EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;

    const Shell unpack = RunShell("dpkg-deb -x " + Quoted(*deb) + " " + Quoted(out / "root"));
    ASSERT_EQ(unpack.status, 0) << unpack.out;
    const Shell list = RunShell(Quoted(out / "root/usr/bin/icntool") + " list " +
                                Quoted(out / "root/usr/share/kelp/Kelp.ICN"));
    EXPECT_EQ(list.status, 0) << list.out;
    EXPECT_TRUE(list.out.ends_with("\n19 icons\n")) << list.out;
}

}  // namespace
}  // namespace kelp::test
