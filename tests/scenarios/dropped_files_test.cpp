// SPDX-License-Identifier: MIT
// Files dropped on the window from a file manager: an icon file on the main
// screen becomes the current file, at icon 1, as one chosen with FileName
// does; a palette file on the palette screen is loaded as its Load loads
// it. Anything the FileName command would refuse is refused, and a file
// dropped while some other screen is up is let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "palette/palette_points.hpp"
#include "palette/rgb_fixtures.hpp"
#include "support/file_command_steps.hpp"
#include "support/frame_compare.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
namespace steps = test::steps;
namespace pal = test::palette;
using test::Bytes;
using test::Click;
using test::ThreeIcons;

using Frame = std::vector<std::uint8_t>;

struct Seen {
    int code = 0;
    std::vector<Frame> frames;  // at each look
    std::string title;          // the window's at the end
};

// A session in a folder holding ICONS.ICN (three icons) and MIXED.RGB; the
// steps are given the folder and another one outside it, which holds
// FAR/ICONS.ICN, the same icons.
using Steps = std::function<void(Script&, test::ProgramRun&, const fs::path& elsewhere)>;
Seen Session(const Steps& steps) {
    test::ProgramRun run;
    const test::TempDir elsewhere;
    test::WriteFile(run.dir / "ICONS.ICN", ThreeIcons());
    test::WriteTextFile(run.dir / "MIXED.RGB", test::MixedPaletteFile());
    fs::create_directory(elsewhere / "FAR");
    test::WriteFile(elsewhere / "FAR" / "ICONS.ICN", ThreeIcons());
    Seen seen;
    Script& s = run.script();
    steps(s, run, elsewhere.path());
    seen.code = run.run();
    seen.title = run.backend.title();
    return seen;
}

// Looks at the whole frame.
void Keep(Script& s, test::ProgramRun& run, Seen& seen) {
    steps::Look(s, [&] { seen.frames.push_back(test::FrameCopy(run.gfx())); });
}

void ExpectAlike(const Seen& expected, const Seen& got) {
    EXPECT_EQ(expected.code, got.code);
    EXPECT_EQ(expected.title, got.title);
    test::ExpectSameFrames(expected.frames, got.frames, "look");
}

// Seen runs the steps, keeping its looks.
using Played = std::function<void(Script&, test::ProgramRun&, const fs::path&, Seen&)>;
Seen Play(const Played& played) {
    Seen seen;
    Seen result = Session([&](Script& s, test::ProgramRun& run, const fs::path& elsewhere) {
        played(s, run, elsewhere, seen);
    });
    result.frames = std::move(seen.frames);
    return result;
}

// The icon at the current number loaded, and the screen kept; then the
// FileName field opened, showing the name to edit.
void LoadAndKeep(Script& s, test::ProgramRun& run, Seen& seen) {
    Keep(s, run, seen);
    steps::Load(s);
    Keep(s, run, seen);
    Click(s, test::kFileName).idle(2);
    Keep(s, run, seen);
}

TEST(DroppedFiles, AnIconFileBecomesTheCurrentFileAtIconOne) {
    // ICONS.ICN chosen with FileName, icon 3 typed, and then icon 1: what a
    // drop is to give (from icon 3, so that the drop's icon 1 shows).
    const Seen chosen = Play([](Script& s, test::ProgramRun& run, const fs::path&, Seen& seen) {
        steps::ChooseIcon(s, 3);
        steps::UseFile(s, "ICONS.ICN");
        steps::ChooseIcon(s, 1);
        LoadAndKeep(s, run, seen);
    });
    ASSERT_EQ(chosen.code, test::ProgramRun::kScriptEnded);
    EXPECT_EQ(chosen.title, "KELP \xE2\x80\x93 ICONS.ICN #1");
    struct Case {
        const char* what;
        std::function<std::string(const test::ProgramRun&, const fs::path&)> path;
    };
    const Case cases[] = {
        {"by its name", [](const test::ProgramRun&, const fs::path&) { return "ICONS.ICN"; }},
        {"by its full path", [](const test::ProgramRun& run,
                                const fs::path&) { return (run.dir / "ICONS.ICN").string(); }},
        {"from another folder",
         [](const test::ProgramRun&, const fs::path& elsewhere) {
             return (elsewhere / "FAR" / "ICONS.ICN").string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen dropped =
            Play([&](Script& s, test::ProgramRun& run, const fs::path& elsewhere, Seen& seen) {
                steps::ChooseIcon(s, 3);
                s.drop(c.path(run, elsewhere)).idle(2);
                LoadAndKeep(s, run, seen);
            });
        ExpectAlike(chosen, dropped);
    }
}

TEST(DroppedFiles, WhatFileNameRefusesChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // in the session's folder
        std::string name;
    };
    const Case cases[] = {
        {"no such file", [](const fs::path&) {}, "NONE.ICN"},
        {"not an icon file",
         [](const fs::path& dir) {
             test::WriteFile(dir / "BAD.ICN", test::Header(0xFFFF, 0xFFFF, 4));
         },
         "BAD.ICN"},
        {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "SUB.ICN"); }, "SUB.ICN"},
    };
    const Seen plain = Play([](Script& s, test::ProgramRun& run, const fs::path&, Seen& seen) {
        s.idle(2);
        LoadAndKeep(s, run, seen);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen dropped =
            Play([&](Script& s, test::ProgramRun& run, const fs::path&, Seen& seen) {
                c.make(run.dir.path());
                s.drop((run.dir / c.name).string()).idle(2);
                LoadAndKeep(s, run, seen);
            });
        ExpectAlike(plain, dropped);
    }
}

// Dropped while a screen that takes no files is up (a help page, a
// question): the file is let go, also after the screen is left.
TEST(DroppedFiles, AFileDroppedOnAnotherScreenIsLetGo) {
    struct Case {
        const char* what;
        std::function<void(Script&)> open;
        std::function<void(Script&)> leave;
    };
    const Case cases[] = {
        {"a help page", [](Script& s) { Click(s, test::kHelpMenu).idle(2); },
         [](Script& s) { Click(s, test::HelpBarPoint(2)).idle(2); }},
        {"the Save question", [](Script& s) { Click(s, test::kSave).idle(2); },
         [](Script& s) { steps::Answer(s, steps::kVerifySave, 2); }},
        {"the palette screen (an icon file)", [](Script& s) { pal::Open(s); },
         [](Script& s) { pal::Leave(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto session = [&](bool drop) {
            return Play([&, drop](Script& s, test::ProgramRun& run, const fs::path&, Seen& seen) {
                c.open(s);
                if (drop) s.drop((run.dir / "ICONS.ICN").string());
                s.idle(2);
                Keep(s, run, seen);
                c.leave(s);
                LoadAndKeep(s, run, seen);
            });
        };
        ExpectAlike(session(false), session(true));
    }
}

// On the palette screen: the file becomes the current palette file and its
// colours are read, as a typed name and a confirmed Load do.
TEST(DroppedFiles, APaletteFileOnThePaletteScreenIsLoaded) {
    const auto colours = [](const test::ProgramRun& run, Seen& seen) {
        Frame shown;
        for (int c = 0; c < 16; ++c) {
            const Rgb rgb = run.platform.graphics.displayColour(c);
            shown.insert(shown.end(),
                         {std::uint8_t(rgb.red), std::uint8_t(rgb.green), std::uint8_t(rgb.blue)});
        }
        seen.frames.push_back(shown);
    };
    const auto session = [&](const std::function<void(Script&, test::ProgramRun&)>& choose) {
        return Play([&](Script& s, test::ProgramRun& run, const fs::path&, Seen& seen) {
            pal::Open(s);
            Click(s, pal::Swatch(5)).idle(2);
            choose(s, run);
            Keep(s, run, seen);
            steps::Look(s, [&] { colours(run, seen); });
            pal::Leave(s);
            Keep(s, run, seen);
        });
    };
    const Seen typed = session([](Script& s, test::ProgramRun&) {
        pal::Type(s, pal::kFileBox, "MIXED.RGB");
        pal::Confirm(s, pal::kLoadButton);
    });
    const Seen dropped = session([](Script& s, test::ProgramRun&) { s.drop("MIXED.RGB").idle(2); });
    ExpectAlike(typed, dropped);
    const Seen untouched = session([](Script& s, test::ProgramRun&) { s.idle(2); });
    ASSERT_EQ(untouched.frames.size(), 3u);
    EXPECT_NE(untouched.frames[1], dropped.frames[1]) << "the colours changed";

    // By its full path, in other letter case: the same colours, and the file
    // box shows the file's own name, as if that name had been typed. Other
    // files change nothing.
    const Seen byPath = session(
        [](Script& s, test::ProgramRun& run) { s.drop((run.dir / "mixed.rgb").string()).idle(2); });
    ASSERT_EQ(byPath.frames.size(), 3u);
    EXPECT_EQ(byPath.frames[1], dropped.frames[1]);
    const Seen typedLower = session([](Script& s, test::ProgramRun&) {
        pal::Type(s, pal::kFileBox, "mixed.rgb");
        pal::Confirm(s, pal::kLoadButton);
    });
    ExpectAlike(typedLower, byPath);
    for (const char* other : {"ICONS.ICN", "NONE.RGB"}) {
        SCOPED_TRACE(other);
        const Seen ignored = session([other](Script& s, test::ProgramRun& run) {
            s.drop((run.dir / other).string()).idle(2);
        });
        ExpectAlike(untouched, ignored);
    }
}

}  // namespace
}  // namespace kelp
