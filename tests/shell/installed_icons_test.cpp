// SPDX-License-Identifier: MIT
// The program's own icons when it is started in a folder without Kelp.ICN:
// read from the installed copy, with a Kelp.ICN in the working folder still
// coming first.
#include "shell/installed_icons.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "iconlib/icn_fixtures.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;

TEST(InstalledIcons, LieInTheDataFolderBesideTheExecutablesFolder) {
    EXPECT_EQ(InstalledIconFile("/opt/kelp/bin/kelp"), fs::path("/opt/kelp/share/kelp/Kelp.ICN"));
    EXPECT_EQ(InstalledIconFile(""), fs::path());
}

// The program's Kelp.ICN with its first icon (the pixel tool's picture)
// painted over in a pattern, so a screen shows which copy it was drawn from.
test::Bytes ChangedKelpIcn() {
    test::Bytes bytes = test::ReadFile(KELP_ICN_PATH);
    const int w = image::Width(bytes);
    const int h = image::Height(bytes);
    const test::Bytes other = test::Picture(test::Pattern(w, h, 5));
    std::copy(other.begin(), other.end(), bytes.begin());
    return bytes;
}

struct Start {
    int code = 0;
    std::string said;
    std::vector<std::uint8_t> frame;  // the main screen after the start
};

// Starts the program with the given Kelp.ICN in its working folder (none when
// empty) and the given installed copy (none when empty), and takes the main
// screen.
Start StartWith(const std::optional<test::Bytes>& working,
                const std::optional<test::Bytes>& installed) {
    test::ProgramRun run;
    fs::remove(run.dir / "Kelp.ICN");
    if (working) test::WriteFile(run.dir / "Kelp.ICN", *working);
    const test::TempDir prefix;
    if (installed) {
        fs::create_directories(prefix / "share/kelp");
        test::WriteFile(prefix / "share/kelp/Kelp.ICN", *installed);
    }
    run.installedIcons = InstalledIconFile(prefix / "bin/kelp");
    Start start;
    test::steps::Look(run.script(), [&] { start.frame = test::FrameCopy(run.gfx()); });
    start.code = run.run();
    start.said = run.text.str();
    return start;
}

TEST(InstalledIcons, AreUsedOnlyWhenTheWorkingFolderHasNoKelpIcn) {
    const test::Bytes original = test::ReadFile(KELP_ICN_PATH);
    const test::Bytes changed = ChangedKelpIcn();
    const Start plain = StartWith(original, std::nullopt);
    const Start changedHere = StartWith(changed, std::nullopt);
    ASSERT_EQ(plain.code, test::ProgramRun::kScriptEnded) << plain.said;
    ASSERT_NE(plain.frame, changedHere.frame) << "the changed icon shows on the screen";

    const Start fromInstalled = StartWith(std::nullopt, changed);
    EXPECT_EQ(fromInstalled.code, test::ProgramRun::kScriptEnded) << fromInstalled.said;
    EXPECT_EQ(fromInstalled.frame, changedHere.frame) << "drawn from the installed copy";

    const Start workingFirst = StartWith(original, changed);
    EXPECT_EQ(workingFirst.code, test::ProgramRun::kScriptEnded) << workingFirst.said;
    EXPECT_EQ(workingFirst.frame, plain.frame) << "drawn from the working folder's copy";

    const Start neither = StartWith(std::nullopt, std::nullopt);
    EXPECT_EQ(neither.code, 1);
    EXPECT_EQ(neither.said, "ERROR: Kelp.ICN required; not found.\n");
}

// Read once at the start: with the installed copy gone afterwards, the icon
// choice table (which shows two of the program's icons) and the way out work.
TEST(InstalledIcons, AreHeldForTheWholeRun) {
    test::ProgramRun run;
    fs::remove(run.dir / "Kelp.ICN");
    const test::TempDir prefix;
    fs::create_directories(prefix / "share/kelp");
    fs::copy_file(KELP_ICN_PATH, prefix / "share/kelp/Kelp.ICN");
    run.installedIcons = InstalledIconFile(prefix / "bin/kelp");
    Script& s = run.script();
    test::steps::Look(s, [&] { fs::remove(run.installedIcons); });
    test::steps::ChooseIcon(s, 0);
    test::steps::Look(s, [&] { EXPECT_TRUE(test::ChoiceTableUp(run.gfx())); });
    test::Click(s, test::kChoiceTableExit).idle(2);
    test::steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0) << run.text.str();
    EXPECT_EQ(run.text.str(), "");
}

}  // namespace
}  // namespace kelp
