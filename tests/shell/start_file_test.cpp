// SPDX-License-Identifier: MIT
// `kelp FILE.ICN`: the program starts with the file as the current file, at
// icon 1, as if it had been chosen with FileName; a file that FileName would
// refuse is refused, and the program starts as it does without one.
#include "shell/start_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "shell/installed_icons.hpp"
#include "support/file_command_steps.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ThreeIcons;

struct Outcome {
    int code = 0;
    std::string said;
    std::vector<std::uint8_t> atStart;  // the main screen once started
    std::vector<std::uint8_t> loaded;   // after a Load of the current icon
    std::set<std::string> files;        // the working folder at the end
};

// The program started in a folder holding file (none when nullopt) as
// ICONS.ICN, with startFile on its command line; steps run after the first
// look, before the Load.
Outcome Start(const std::optional<Bytes>& file, const std::string& startFile,
              const std::function<void(Script&)>& steps = {}) {
    test::ProgramRun run;
    if (file) test::WriteFile(run.dir / "ICONS.ICN", *file);
    run.startFile = startFile;
    Outcome result;
    Script& s = run.script();
    test::steps::Look(s, [&] { result.atStart = test::FrameCopy(run.gfx()); });
    if (steps) steps(s);
    test::steps::Load(s);
    test::steps::Look(s, [&] { result.loaded = test::FrameCopy(run.gfx()); });
    result.code = run.run();
    result.said = run.text.str();
    for (const auto& e : fs::directory_iterator(run.dir.path()))
        result.files.insert(e.path().filename().string());
    return result;
}

TEST(StartFile, AnIconFileOnTheCommandLineIsTheCurrentFileAtIconOne) {
    struct Case {
        const char* what;
        Bytes file;
        const char* named;
    };
    const Case cases[] = {
        {"three icons", ThreeIcons(), "ICONS.ICN"},
        {"named in other letter case", ThreeIcons(), "icons.icn"},
        {"an empty file (icon 1 is its append position)", {}, "ICONS.ICN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome started = Start(c.file, c.named);
        // The same file chosen with FileName, then icon 1 typed.
        const Outcome chosen = Start(c.file, "", [&](Script& s) {
            test::steps::UseFile(s, c.named);
            test::steps::ChooseIcon(s, 1);
        });
        ASSERT_EQ(started.code, test::ProgramRun::kScriptEnded) << started.said;
        ASSERT_EQ(chosen.code, test::ProgramRun::kScriptEnded) << chosen.said;
        EXPECT_EQ(started.loaded, chosen.loaded);
        EXPECT_EQ(started.files, chosen.files);
        const Outcome plain = Start(c.file, "");
        EXPECT_NE(started.atStart, plain.atStart) << "the FileName and Icon buttons show it";
    }
}

TEST(StartFile, AFileThatFileNameRefusesLeavesTheStartAsItIs) {
    struct Case {
        const char* what;
        std::optional<Bytes> file;
        const char* named;
    };
    const Case cases[] = {
        {"no such file", std::nullopt, "NONE.ICN"},
        {"not an icon file", test::Header(0xFFFF, 0xFFFF, 4), "ICONS.ICN"},
        {"a folder", std::nullopt, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome started = Start(c.file, c.named);
        const Outcome plain = Start(c.file, "");
        ASSERT_EQ(started.code, test::ProgramRun::kScriptEnded) << started.said;
        EXPECT_EQ(started.atStart, plain.atStart);
        EXPECT_EQ(started.loaded, plain.loaded);
        EXPECT_EQ(started.files, plain.files) << "nothing is made";
    }
}

// The README's first steps: FileName, a new name, "New File?" Yes, Save;
// the icon goes into the new file as its icon 1. Started in a folder with
// Kelp.ICN (as in run/) and in one without (the installed program).
TEST(StartFile, TheFirstSaveGoesIntoANewFileChosenWithFileName) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "in run/");
        test::ProgramRun run;
        const test::TempDir prefix;
        if (installed) {
            fs::create_directories(prefix / "share/kelp");
            fs::rename(run.dir / "Kelp.ICN", prefix / "share/kelp/Kelp.ICN");
            run.installedIcons = InstalledIconFile(prefix / "bin/kelp");
        }
        Script& s = run.script();
        test::steps::UseNewFile(s, "MY.ICN");
        test::steps::Save(s);
        test::steps::Look(s, [] {});
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded) << run.text.str();
        ASSERT_TRUE(fs::exists(run.dir / "MY.ICN"));
        const Bytes saved = test::ReadFile(run.dir / "MY.ICN");
        ASSERT_GE(saved.size(), 4u);
        EXPECT_EQ(saved.size(), image::ByteSize(image::Width(saved), image::Height(saved)))
            << "one icon";
        EXPECT_EQ(image::Width(saved), 32);
        EXPECT_EQ(image::Height(saved), 20);
    }
}

}  // namespace
}  // namespace kelp
