// SPDX-License-Identifier: MIT
// Saves on a disk that is full and on one that is read-only: each save says
// what failed, the file keeps its bytes (a new one is not made) and nothing
// else is left; once there is room again, the same saves work.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "faults/save_helpers.hpp"
#include "faults/small_disk.hpp"
#include "icn/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"
#include "platform/child_process.hpp"
#include "support/result_text.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

PaletteTable OtherPalette() {
    PaletteTable table = DefaultPalette();
    table[3].name = "Sea";
    table[3].blue = 63;
    return table;
}

struct Save {
    const char* what;
    std::string file;
    std::optional<Bytes> before;  // none: a new file
    Bytes after;
    std::function<std::string()> save;
    std::string link = {};  // a second name: the file is written in place
};

std::vector<Save> Saves() {
    const Bytes a = BigIcon(0), b = BigIcon(1), c = BigIcon(2);
    return {
        {"an icon appended", "APPEND.ICN", Concat({a, b}), Concat({a, b, c}),
         [c] { return SaveIcon("APPEND.ICN", 3, c); }},
        {"an icon replaced", "REPLACE.ICN", Concat({a, b}), Concat({a, c}),
         [c] { return SaveIcon("REPLACE.ICN", 2, c); }},
        {"an icon appended to a hard-linked file", "LINKED.ICN", Concat({a, b}), Concat({a, b, c}),
         [c] { return SaveIcon("LINKED.ICN", 3, c); }, "LINK2.ICN"},
        {"a palette file replaced", "OLD.RGB", BytesOf(PaletteFileText(DefaultPalette())),
         BytesOf(PaletteFileText(OtherPalette())),
         [] { return ReasonOf(WritePaletteFile("OLD.RGB", OtherPalette())); }},
        {"a new palette file", "NEW.RGB", std::nullopt, BytesOf(PaletteFileText(OtherPalette())),
         [] { return ReasonOf(WritePaletteFile("NEW.RGB", OtherPalette())); }},
    };
}

// Runs every save on the disk as it is; what differs from the expected
// outcome, empty when nothing does.
std::string SaveAll(const std::string& reason, bool works) {
    std::string wrong;
    for (const Save& s : Saves()) {
        const std::string said = s.save();
        const std::optional<Bytes> now =
            fs::exists(s.file) ? std::optional(ReadFile(s.file)) : std::nullopt;
        if (works ? !said.empty() : said.find(reason) == std::string::npos) {
            wrong += std::string(s.what) + " said \"" + said + "\"; ";
        }
        if (now != (works ? std::optional(s.after) : s.before)) {
            wrong += std::string(s.what) + ": the file holds other bytes; ";
        }
    }
    return wrong;
}

std::set<std::string> Names() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator("."))
        names.insert(e.path().filename().string());
    return names;
}

void PutOldFiles() {
    for (const Save& s : Saves()) {
        if (s.before) WriteFile(s.file, *s.before);
        if (!s.link.empty()) fs::create_hard_link(s.file, s.link);
    }
}

TEST(SaveFaults, AFullDiskFailsEachSaveAndKeepsItsFile) {
    WorkDir dir;
    const ChildReport report = RunInChild([&] {
        MountSmallDisk(dir.path(), 512 * 1024);
        PutOldFiles();
        FillDisk("FILLER");
        const std::set<std::string> full = Names();
        std::string wrong = SaveAll("No space left on device", false);
        if (Names() != full) wrong += "the full disk holds other files after the saves; ";
        fs::remove("FILLER");
        wrong += SaveAll("", true);
        return wrong;
    });
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
}

TEST(SaveFaults, AReadOnlyDiskFailsEachSaveAndKeepsItsFile) {
    WorkDir dir;
    const ChildReport report = RunInChild([&] {
        MountSmallDisk(dir.path(), 512 * 1024);
        PutOldFiles();
        const std::set<std::string> before = Names();
        MakeDiskReadOnly(dir.path());
        std::string wrong = SaveAll("Read-only file system", false);
        if (Names() != before) wrong += "the disk holds other files after the saves; ";
        return wrong;
    });
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
}

}  // namespace
}  // namespace kelp::test
