// SPDX-License-Identifier: MIT
// Installing: `cmake --install` into a temporary prefix puts both programs,
// the program's own Kelp.ICN, the desktop entry, the application icon, the
// metadata, the MIME type, the manual pages and the copyright and changelog
// in their places, and both programs start from there; `cpack -G DEB` packs
// the same files with the libraries they need.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "icntool/icntool_fixtures.hpp"
#include "support/shell_command.hpp"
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
    const test::CommandOutput run = test::RunCommand(command + " 2>&1");
    return {WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1, run.out};
}

std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += "'";
    return quoted;
}

// The build installed under prefix.
void Install(const fs::path& prefix, const std::string& options = "") {
    const Shell install =
        RunShell(Quoted(KELP_CMAKE_COMMAND) + " --install " + Quoted(KELP_BUILD_DIR) +
                 " --prefix " + Quoted(prefix) + options);
    ASSERT_EQ(install.status, 0) << install.out;
}

// Every file an install puts under its prefix, from the list the README
// steps' scripts check too.
std::set<std::string> InstalledFiles() {
    std::ifstream list(KELP_SOURCE_DIR "/tests/packaging/installed_files.txt");
    std::set<std::string> files;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        if (const auto at = line.find("APPSTREAM_ID"); at != std::string::npos) {
            line.replace(at, std::string_view("APPSTREAM_ID").size(), KELP_APPSTREAM_ID);
        }
        files.insert(line);
    }
    return files;
}
const std::set<std::string> kInstalled = InstalledFiles();

// The files under prefix, relative to it.
std::set<std::string> FilesUnder(const fs::path& prefix) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(prefix)) {
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), prefix).string());
    }
    return files;
}

// The value of a key of the desktop entry's [Desktop Entry] group.
std::string DesktopKey(const fs::path& entry, const std::string& key) {
    const Bytes bytes = ReadFile(entry);
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return "";
}

// A manual page's text, without its comment lines.
std::string ManPage(const fs::path& page) {
    const Shell text = RunShell("gzip -dc " + Quoted(page));
    EXPECT_EQ(text.status, 0) << page;
    std::string body;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(".\\\"")) body += line + "\n";
    }
    return body;
}

TEST(Installing, PutsEveryFileInItsPlaceAndIcntoolRunsFromThere) {
    const TempDir prefix;
    Install(prefix.path());
    EXPECT_EQ(FilesUnder(prefix.path()), kInstalled);
    EXPECT_EQ(ReadFile(prefix / "share/kelp/Kelp.ICN"), ReadFile(KELP_ICN_PATH));
    // The manual pages name the installed Kelp.ICN and the release date.
    for (const char* page : {"kelp.1.gz", "icntool.1.gz"}) {
        const std::string body = ManPage(prefix / "share/man/man1" / page);
        EXPECT_TRUE(body.starts_with(".TH ")) << page;
        EXPECT_NE(body.find(" \"" KELP_RELEASE_DATE "\" \"KELP "), std::string::npos) << body;
        EXPECT_EQ(body.find('@'), std::string::npos) << page;
        EXPECT_EQ(body.find("<prefix>"), std::string::npos) << page;
    }
    EXPECT_NE(ManPage(prefix / "share/man/man1/kelp.1.gz")
                  .find((prefix / "share/kelp/Kelp.ICN").string()),
              std::string::npos);
    // The desktop entry starts the installed program by its full path, with
    // the file it is asked to open.
    const fs::path entry = prefix / "share/applications/kelp.desktop";
    EXPECT_EQ(DesktopKey(entry, "Exec"), (prefix / "bin/kelp").string() + " %f");
    EXPECT_EQ(DesktopKey(entry, "Icon"), "kelp");
    EXPECT_EQ(DesktopKey(entry, "MimeType"), "image/x-kelp-icn;");
    if (FindProgram("desktop-file-validate")) {
        const Shell valid = RunShell("desktop-file-validate " + Quoted(entry));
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

// A prefix with a blank and a character the desktop entry reserves: Exec=
// quotes the program's path, as the desktop entry's rules have it, and the
// manual page names the path as it is.
TEST(Installing, APrefixWithBlanksIsQuotedInTheDesktopEntry) {
    const TempDir top;
    const fs::path prefix = top / "my $prefix";
    Install(prefix);
    const fs::path entry = prefix / "share/applications/kelp.desktop";
    EXPECT_EQ(DesktopKey(entry, "Exec"),
              "\"" + (top / "my \\\\$prefix/bin/kelp").string() + "\" %f");
    if (FindProgram("desktop-file-validate")) {
        const Shell valid = RunShell("desktop-file-validate " + Quoted(entry));
        EXPECT_EQ(valid.status, 0) << valid.out;
        EXPECT_EQ(valid.out, "");
    }
    EXPECT_NE(ManPage(prefix / "share/man/man1/kelp.1.gz")
                  .find("\"" + (prefix / "share/kelp/Kelp.ICN").string() + "\""),
              std::string::npos);
}

// The section names of an executable, from readelf.
std::set<std::string> Sections(const fs::path& program) {
    const Shell out = RunShell("readelf -SW " + Quoted(program));
    EXPECT_EQ(out.status, 0) << out.out;
    std::set<std::string> names;
    std::istringstream lines(out.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find("] ");
        if (line.find('[') == std::string::npos || open == std::string::npos) continue;
        std::istringstream fields(line.substr(open + 2));
        std::string name;
        if (fields >> name) names.insert(name);
    }
    return names;
}

// `--strip` installs the programs without symbols and without the
// compiler's notes, which Debian's packages leave out too.
TEST(Installing, AStrippedInstallHoldsNoSymbolsAndNoCompilerNotes) {
    if (!FindProgram("readelf")) GTEST_SKIP() << "readelf is not installed (binutils)";
    const TempDir prefix;
    Install(prefix.path(), " --strip");
    EXPECT_EQ(FilesUnder(prefix.path()), kInstalled);
    for (const char* program : {"bin/kelp", "bin/icntool"}) {
        SCOPED_TRACE(program);
        const std::set<std::string> sections = Sections(prefix / program);
        EXPECT_TRUE(sections.contains(".text"));
        for (const char* left : {".symtab", ".comment", ".note", ".debug_info"})
            EXPECT_FALSE(sections.contains(left)) << left;
    }
    const Shell version = RunShell(Quoted(prefix / "bin/kelp") + " --version");
    EXPECT_EQ(version.status, 0) << version.out;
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
    pid_t pid = -1;
    std::string window;
    int status = 0;
    bool ended = false;
    // Starts the program and waits up to 30 s for its window. On a loaded
    // machine a program has been seen to find no display server although
    // Xvfb had said it was ready (the RealWindow tests see it too); a second
    // start finds it, so a start that ends without a window is tried again.
    const auto start = [&] {
        pid = ::fork();
        if (pid == 0) {
            ::setenv("DISPLAY", x.name().c_str(), 1);
            ::setenv("KELP_NO_DIALOG", "1", 1);
            if (::chdir(empty.path().c_str()) != 0) ::_exit(126);
            std::freopen((logs / "said.txt").c_str(), "w", stderr);
            ::execl(kelp.c_str(), "kelp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ended = false;
        for (int i = 0; pid > 0 && i < 300 && window.empty() && !ended; ++i) {
            if (auto out = x.run("xdotool search --classname '^kelp$' 2>/dev/null")) {
                std::istringstream(*out) >> window;
            }
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            if (window.empty()) std::this_thread::sleep_for(100ms);
        }
    };
    for (int attempt = 1; attempt <= 3 && window.empty(); ++attempt) {
        start();
        ASSERT_GT(pid, 0);
        if (!ended) break;  // still running: no retry helps
        if (window.empty()) std::this_thread::sleep_for(500ms);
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
    // The description has no line that starts with a point (a control line
    // of its own), and the maintainer's address is a real domain's.
    const Shell description = RunShell("dpkg-deb -f " + Quoted(*deb) + " Description");
    std::istringstream described(description.out);
    for (std::string line; std::getline(described, line);)
        EXPECT_FALSE(line.starts_with(" .") && line != " .") << line;
    const Shell maintainer = RunShell("dpkg-deb -f " + Quoted(*deb) + " Maintainer");
    EXPECT_EQ(maintainer.out.find("localhost"), std::string::npos) << maintainer.out;
    const Shell depends = RunShell("dpkg-deb -f " + Quoted(*deb) + " Depends");
    for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libstdc++6"})
        EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;

    const Shell unpack = RunShell("dpkg-deb -x " + Quoted(*deb) + " " + Quoted(out / "root"));
    ASSERT_EQ(unpack.status, 0) << unpack.out;
    const Shell list = RunShell(Quoted(out / "root/usr/bin/icntool") + " list " +
                                Quoted(out / "root/usr/share/kelp/Kelp.ICN"));
    EXPECT_EQ(list.status, 0) << list.out;
    EXPECT_TRUE(list.out.ends_with("\n19 icons\n")) << list.out;
    // The package's own files name /usr, where it puts the program.
    EXPECT_EQ(DesktopKey(out / "root/usr/share/applications/kelp.desktop", "Exec"),
              "/usr/bin/kelp %f");
    EXPECT_NE(ManPage(out / "root/usr/share/man/man1/kelp.1.gz").find("/usr/share/kelp/Kelp.ICN"),
              std::string::npos);
    for (const char* program : {"usr/bin/kelp", "usr/bin/icntool"}) {
        if (!FindProgram("readelf")) break;
        EXPECT_FALSE(Sections(out / "root" / program).contains(".symtab")) << program;
        EXPECT_FALSE(Sections(out / "root" / program).contains(".comment")) << program;
    }
    const Shell changelog =
        RunShell("gzip -dc " + Quoted(out / "root/usr/share/doc/kelp/changelog.gz"));
    EXPECT_TRUE(changelog.out.starts_with("kelp (" KELP_VERSION ") ")) << changelog.out;
    const Bytes copyright = ReadFile(out / "root/usr/share/doc/kelp/copyright");
    const std::string copyrightText(copyright.begin(), copyright.end());
    EXPECT_TRUE(copyrightText.starts_with(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_NE(copyrightText.find("\nCopyright: 2026 The KELP developers\n"), std::string::npos);
    EXPECT_NE(copyrightText.find("\nLicense: MIT\n Permission is hereby granted"),
              std::string::npos);
}

}  // namespace
}  // namespace kelp::test
