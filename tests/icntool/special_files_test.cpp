// SPDX-License-Identifier: MIT
// Names icntool must not read or write through: a named pipe, which would
// make an open wait for its other end, and a symbolic link that points at
// nothing, through which a new file would be made elsewhere. Each is refused
// with the reason, exit 1, and nothing is written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <streambuf>

#include "icntool/icntool_fixtures.hpp"
#include "icntool/input_file.hpp"
#include "icntool/output_files.hpp"
#include "platform/child_process.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// A run that waits on a pipe is ended by this many seconds and reported.
constexpr unsigned kDeadline = 10;

void MakeFifo(const fs::path& path, mode_t mode) {
    if (::mkfifo(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0) {
        throw std::runtime_error("cannot make the pipe " + path.string());
    }
}

// Every name under dir: regular files with their bytes, anything else by
// its kind only (a pipe must not be read to be compared).
std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        const fs::file_type type = e.symlink_status().type();
        if (type == fs::file_type::regular) {
            const Bytes bytes = ReadFile(e.path());
            names[name] = std::string(bytes.begin(), bytes.end());
        } else if (type == fs::file_type::symlink) {
            names[name] = "-> " + fs::read_symlink(e.path()).string();
        } else {
            names[name] = "kind " + std::to_string(int(type));
        }
    }
    return names;
}

struct PipeCase {
    std::vector<std::string> args;
    std::string err;
};

// Every command that reads or writes a file, with a named pipe in the
// place of that file. The pipes read from may not be written by the user,
// so that no open for reading and writing gets past them either; the runs
// are made by an ordinary user, under a deadline.
TEST(IcntoolSpecialFiles, ANamedPipeIsRefusedWithoutWaitingForItsOtherEnd) {
    WorkDir dir;
    WriteFile("F.ICN", Concat({IconA(), IconB()}));
    WriteRgbaPng("a.png", 3, 2, RgbaOf("123\n456\n"));
    for (const char* name : {"P.ICN", "P.png", "P.txt", "P.RGB"})
        MakeFifo(name, 0444);
    MakeFifo("OUT.png", 0666);
    GiveToUnprivileged(dir.path());
    for (const auto& e : fs::directory_iterator(dir.path()))
        GiveToUnprivileged(e.path());
    const auto before = Contents(dir.path());

    const std::string pipe = "it is a named pipe, not a regular file\n";
    const std::vector<PipeCase> cases{
        {{"list", "P.ICN"}, "icntool: Read of P.ICN failed: " + pipe},
        {{"text", "P.ICN"}, "icntool: Read of P.ICN failed: " + pipe},
        {{"import", "P.png", "N.ICN"}, "icntool: Read of P.png failed: " + pipe},
        {{"import", "a.png", "P.ICN"}, "icntool: Read of P.ICN failed: " + pipe},
        {{"fromtext", "P.txt", "N.ICN"}, "icntool: Read of P.txt failed: " + pipe},
        {{"export", "F.ICN", "-n", "1", "-o", "OUT.png"},
         "icntool: Write of OUT.png failed: " + pipe},
        {{"sheet", "F.ICN", "-o", "OUT.png"}, "icntool: Write of OUT.png failed: " + pipe},
        // The palette is read as the editor reads it, through the platform.
        {{"export", "F.ICN", "-n", "1", "-p", "P.RGB", "-o", "x.png"},
         "icntool: Read of P.RGB failed: " + pipe},
        {{"import", "a.png", "N.ICN", "-p", "P.RGB"}, "icntool: Read of P.RGB failed: " + pipe},
    };
    for (const PipeCase& pc : cases) {
        SCOPED_TRACE(pc.args[0] + " ... " + pc.args.back());
        const ChildReport report = RunInChild(
            [&pc] {
                ::alarm(kDeadline);
                const ToolRun run = Icntool(pc.args);
                if (run.code == 1 && run.out.empty() && run.err == pc.err) return std::string();
                return "exit " + std::to_string(run.code) + ", " + run.out + run.err;
            },
            ChildUser::Unprivileged);
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_FALSE(report.killed) << "ended by signal " << report.signal
                                    << (report.signal == SIGALRM ? ": it waited on the pipe" : "");
        EXPECT_EQ(report.text, "");
        EXPECT_EQ(Contents(dir.path()), before);
    }
}

// A symbolic link planted where a new file goes: nothing is made at the
// place it points to, nor anything else.
TEST(IcntoolSpecialFiles, ALinkToNothingIsRefusedAndNothingIsMadeThroughIt) {
    const std::string refused =
        " failed: it is a symbolic link to nothing; no file is made "
        "through it\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases{
        {{"export", "F.ICN", "-n", "1", "-o", "link.png"}, "icntool: Write of link.png" + refused},
        {{"export", "F.ICN", "--all", "-o", "out"}, "icntool: Write of out/F-002.png" + refused},
        {{"sheet", "F.ICN", "-o", "link.png"}, "icntool: Write of link.png" + refused},
        {{"fromtext", "-", "link.png"},
         "icntool: Read of link.png failed: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        WorkDir dir;
        WriteFile("F.ICN", Concat({IconA(), IconB()}));
        fs::create_directory("out");
        fs::create_symlink("../made.png", "out/F-002.png");
        fs::create_symlink("made.png", "link.png");
        const auto before = Contents(dir.path());
        const ToolRun run = Icntool(c.args, "12\n");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(Contents(dir.path()), before);
    }
}

// A link planted after the check, while the files before it are written: the
// new file is made only where there is no name at all.
TEST(IcntoolSpecialFiles, ALinkPlantedDuringTheWriteIsNotFollowed) {
    WorkDir dir;
    const std::vector<icntool::OutputFile> files{{"first", {1, 2}}, {"second", {3}}};
    const WriteCall plantLink = [](int fd, std::span<const std::uint8_t> bytes) {
        if (!fs::is_symlink(fs::symlink_status("second"))) fs::create_symlink("made", "second");
        return static_cast<long>(::write(fd, bytes.data(), bytes.size()));
    };
    EXPECT_EQ(ReasonOf(icntool::WriteAllOrNothing(files, plantLink)),
              "Write of second failed: cannot create it: File exists");
    EXPECT_FALSE(fs::exists(fs::symlink_status("first")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("made")));
}

// Standard input of 16 MiB more than the limit: digits handed out in
// pieces, counting what was taken.
class ManyDigits : public std::streambuf {
public:
    std::uint64_t handedOut() const { return handedOut_; }

protected:
    int_type underflow() override {
        if (handedOut_ >= icntool::kLongestInput + (16u << 20)) return traits_type::eof();
        handedOut_ += piece_.size();
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        return traits_type::to_int_type('0');
    }

private:
    std::string piece_ = std::string(4096, '0');
    std::uint64_t handedOut_ = 0;
};

// fromtext - takes no more of standard input than of a file: it stops
// reading just past the limit.
TEST(IcntoolSpecialFiles, StandardInputIsReadUpToTheLimitOfAFile) {
    WorkDir dir;
    ManyDigits digits;
    std::istream in(&digits);
    std::ostringstream out, err;
    const std::vector<std::string> args{"fromtext", "-", "N.ICN"};
    EXPECT_EQ(icntool::RunIcnTool(args, in, out, err), 1);
    EXPECT_EQ(err.str(),
              "icntool: Read of standard input failed: longer than a picture of an icon can be\n");
    EXPECT_LE(digits.handedOut(), icntool::kLongestInput + 4096 + 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace kelp::test
