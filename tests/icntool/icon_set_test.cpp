// SPDX-License-Identifier: MIT
// Whole icon sets: several pictures imported with one write, icons deleted
// and moved, exports named by a template, and list as JSON.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>

#include "icntool/icntool_fixtures.hpp"
#include "support/shell_command.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// Runs icntool on files holding several icons and checks the results against bytes put together
// from the same fixture icons. The first test covers import, delete and move, the next two the
// file names that an export template gives or refuses, and the last one list --json. Each case
// gets its own WorkDir and fresh input files, so no case depends on the one before; the refused
// templates share a folder, because they must leave it unchanged.
TEST(IcntoolIconSet, ImportsDeletesAndMovesWithOneWrite) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const Bytes p = Picture("12\n34\n"), q = Picture("5\n");
    const Bytes three = Concat({a, b, c});
    // after is what F.ICN must hold when the command is done, and out defaults to empty because
    // delete and move print nothing. Icon numbers are those before the command: deleting 1, 2 and
    // 3 empties the file, whereas with renumbering after each deletion there would be no icon 3
    // left. The second number of move is the place in the result, so moving 1 to 3 turns a, b, c
    // into b, c, a.
    const struct {
        const char* what;
        std::vector<std::string> args;
        Bytes after;
        std::string out = {};
    } cases[] = {
        {"import two in order",
         {"import", "p.png", "q.png", "F.ICN"},
         Concat({a, b, c, p, q}),
         "4\n5\n"},
        {"import the same twice",
         {"import", "q.png", "q.png", "F.ICN"},
         Concat({a, b, c, q, q}),
         "4\n5\n"},
        {"import two into a new file", {"import", "q.png", "p.png", "NEW.ICN"}, three, "1\n2\n"},
        {"delete the middle", {"delete", "F.ICN", "2"}, Concat({a, c})},
        {"delete two, numbered as before", {"delete", "F.ICN", "3", "1"}, b},
        {"delete all", {"delete", "F.ICN", "1", "2", "3"}, {}},
        {"move to the front", {"move", "F.ICN", "3", "1"}, Concat({c, a, b})},
        {"move to the end", {"move", "F.ICN", "1", "3"}, Concat({b, c, a})},
        {"move to its own place", {"move", "F.ICN", "2", "2"}, three},
    };
    for (const auto& ic : cases) {
        SCOPED_TRACE(ic.what);
        WorkDir dir;
        WriteFile("F.ICN", three);
        WriteRgbaPng("p.png", 2, 2, RgbaOf("12\n34\n"));
        WriteRgbaPng("q.png", 1, 1, RgbaOf("5\n"));
        const ToolRun run = Icntool(ic.args);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ic.out);
        EXPECT_EQ(ReadFile("F.ICN"), ic.after);
        // For this case the check above shows that F.ICN was left alone; the new file holds the
        // pictures in the order of the arguments, not of their names.
        if (ic.args.back() == "NEW.ICN") {
            EXPECT_EQ(ReadFile("NEW.ICN"), Concat({q, p}));
        }
    }
}

// Every file under the folder, by name.
std::set<std::string> Names(const fs::path& folder) {
    // Folders are listed too, without the trailing slash that Snapshot adds, so expected names
    // here must be written as out, not out/.
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(e.path(), folder).string());
    return names;
}

TEST(IcntoolIconSet, ExportNamesEachFileByTheTemplate) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, int>> files;  // name, icon
    } cases[] = {
        {{"--all", "-o", "out/{name}-{n:03}.png"},
         {{"out/set-001.png", 1}, {"out/set-002.png", 2}, {"out/set-003.png", 3}}},
        {{"--all", "-o", "{n}.png"}, {{"1.png", 1}, {"2.png", 2}, {"3.png", 3}}},
        {{"-n", "2", "-o", "{name}_{n:05}.png"}, {{"set_00002.png", 2}}},
        {{"-n", "3", "-o", "{n:01}{name}{n}.png"}, {{"3set3.png", 3}}},
        {{"-n", "1", "-o", "{name}.png"}, {{"set.png", 1}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.args[2]);
        WorkDir dir;
        WriteFile("set.icn", Concat({IconA(), IconB(), IconC()}));
        fs::create_directory("out");
        fs::create_directory("single");
        // Exports each icon alone under a plain name first. These files are the reference: a
        // template may change only the name, so the bytes must equal those of the same icon here.
        for (int n = 1; n <= 3; ++n) {
            const std::string name = "single/" + std::to_string(n) + ".png";
            ASSERT_EQ(Icntool({"export", "SET.ICN", "-n", std::to_string(n), "-o", name}).code, 0);
        }
        std::vector<std::string> args{"export", "SET.ICN"};
        args.insert(args.end(), tc.args.begin(), tc.args.end());
        const ToolRun run = Icntool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        // Starts with what the test itself put in the folder. As the whole listing is compared, an
        // extra file fails the case just as a missing one does.
        std::set<std::string> expected{"set.icn",      "out",          "single",
                                       "single/1.png", "single/2.png", "single/3.png"};
        for (const auto& [name, icon] : tc.files) {
            expected.insert(name);
            EXPECT_EQ(ReadFile(name), ReadFile("single/" + std::to_string(icon) + ".png")) << name;
        }
        EXPECT_EQ(Names(dir.path()), expected);
    }
}

// Neither template contains {n}, so with --all the three icons would all become SET.png, or
// out/SET-.png. The refusal has to come before any writing: the snapshot, bytes included, is the
// same after both runs, and no out folder has appeared.
TEST(IcntoolIconSet, ATemplateThatNamesTwoIconsAlikeIsRefused) {
    WorkDir dir;
    WriteFile("SET.ICN", Concat({IconA(), IconB(), IconC()}));
    const auto before = Snapshot(dir.path());
    for (const char* out : {"{name}.png", "out/{name}-.png"}) {
        SCOPED_TRACE(out);
        const ToolRun run = Icntool({"export", "SET.ICN", "--all", "-o", out});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("gives more than one icon the name"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// The JSON is read back by Python's parser: the values and the stop reason
// the text list gives, the same exit code, and the same message.
TEST(IcntoolIconSet, ListAsJsonParsesAndAgreesWithTheText) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    // parsed is the line Python prints: file, valid, the icons as (number, offset, width, height),
    // count, stop and cut_short. Offsets add up the sizes before: 14 bytes, then 22, so icon 3
    // starts at 36. Cut to 30 bytes, the file has 16 of the 22 for icon 2, which is still listed
    // with exit code 0. A header with too large a size instead makes valid False and the code 1.
    const struct {
        const char* name;
        Bytes file;
        int code;
        std::string parsed;
    } cases[] = {
        {"F.ICN", three, 0, "F.ICN True [(1, 0, 3, 2), (2, 14, 10, 2), (3, 36, 9, 1)] 3 None None"},
        {"EMPTY.ICN", {}, 0, "EMPTY.ICN True [] 0 None None"},
        {"T.ICN", Head(three, 30), 0,
         "T.ICN True [(1, 0, 3, 2), (2, 14, 10, 2)] 2 None icon 2 (10 x 2) at byte 14 needs 22 "
         "bytes, but the file ends after 16"},
        {"q\"b.ICN", Concat({IconA(), Header(40'000, 1, 0)}), 1,
         "q\"b.ICN False [(1, 0, 3, 2)] 1 {'offset': 14, 'reason': 'the header of icon 2 gives "
         "40001 x 2 pixels; an icon has at most 32,767 each way'} None"},
    };
    // The shell keeps the script in single quotes, so the Python code may use only double quotes.
    // Malformed JSON makes json.load raise, which shows as a status other than 0.
    const std::string parse =
        "python3 -c 'import json, sys; d = json.load(sys.stdin); print(d[\"file\"], d[\"valid\"], "
        "[(i[\"number\"], i[\"offset\"], i[\"width\"], i[\"height\"]) for i in d[\"icons\"]], "
        "d[\"count\"], d[\"stop\"], d[\"cut_short\"])' < list.json";
    for (const auto& lc : cases) {
        SCOPED_TRACE(lc.name);
        WorkDir dir;
        WriteFile(lc.name, lc.file);
        const ToolRun json = Icntool({"list", "--json", lc.name});
        const ToolRun text = Icntool({"list", lc.name});
        EXPECT_EQ(json.code, lc.code);
        EXPECT_EQ(text.code, lc.code);
        EXPECT_EQ(json.err, text.err);
        // Written only after both list runs, and from standard output alone; messages on standard
        // error are compared separately and would break the JSON.
        WriteFile("list.json", Bytes(json.out.begin(), json.out.end()));
        const CommandOutput parsed = RunCommand(parse);
        EXPECT_EQ(parsed.status, 0);
        EXPECT_EQ(parsed.out, lc.parsed + "\n");
    }
}

}  // namespace
}  // namespace kelp::test
