// SPDX-License-Identifier: MIT
#include "platform/system/file_names.hpp"

#include <gtest/gtest.h>

#include "icn/icn_file.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/system/memory.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

TEST(FileNames, ExistingFilesAreFoundWhateverTheLetterCase) {
    WorkDir dir;
    // The names on disk mix capitals and small letters, so that neither an all-capital nor an
    // all-small name matches by chance.
    fs::create_directories("Icons/Old");
    WriteFile("Ship.icn", IconA());
    WriteFile("Icons/Old/Boat.ICN", IconB());
    const struct {
        const char* typed;
        const char* resolved;
    } cases[] = {
        {"Ship.icn", "Ship.icn"},
        {"SHIP.ICN", "Ship.icn"},
        {"ship.Icn", "Ship.icn"},
        {"ICONS\\OLD\\BOAT.ICN", "Icons/Old/Boat.ICN"},
        {"icons/old/boat.icn", "Icons/Old/Boat.ICN"},
        {"Icons\\old/BOAT.icn", "Icons/Old/Boat.ICN"},
        {"icons\\NEW.ICN", "Icons/NEW.ICN"},    // new name as typed in the found directory
        {"NODIR\\Ship.icn", "NODIR/Ship.icn"},  // nothing after a missing part is looked up
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveFileName(c.typed), fs::path(c.resolved)) << c.typed;

    // An absolute path goes through the same search, part by part, and must keep its leading
    // directories.
    const fs::path absolute = dir.path() / "ICONS" / "old" / "boat.icn";
    EXPECT_EQ(ResolveFileName(absolute.string()), dir.path() / "Icons/Old/Boat.ICN");
}

TEST(FileNames, IconFileOperationsUseDosNames) {
    WorkDir dir;
    fs::create_directory("Icons");
    WriteFile("Icons/Ship.icn", IconA());
    EXPECT_TRUE(FileExists("ICONS\\SHIP.ICN"));
    // Ship.icn holds one icon, so the next one would be number 2.
    EXPECT_EQ(NextIconNumber("icons\\ship.icn", kTPImage), 2);

    MemoryBudget memory;
    ImageCache cache(memory);
    IconEntry entry;
    LoadIcon(memory, cache, "ICONS\\SHIP.ICN", 1, entry);
    // With a single icon in the file, the loaded image equals the file's whole contents.
    EXPECT_EQ(Bytes(entry.image.begin(), entry.image.end()), IconA());

    // On a file system that tells letter cases apart, a plain create would succeed here and leave
    // a second file beside Ship.icn.
    EXPECT_TRUE(CreateEmptyFile("ICONS\\SHIP.ICN").nameTaken);  // found, left alone
    EXPECT_TRUE(CreateEmptyFile("ICONS\\New.ICN").created);
    EXPECT_EQ(ReadFile("Icons/Ship.icn"), IconA());
    // The listing shows the real names: Ship.icn keeps its spelling, and the new file has the name
    // as typed, in the existing Icons directory.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator("Icons"))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"New.ICN", "Ship.icn"}));
}

}  // namespace
}  // namespace kelp::test
