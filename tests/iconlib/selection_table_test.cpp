// SPDX-License-Identifier: MIT
#include "iconlib/selection_table.hpp"

#include <gtest/gtest.h>

#include "iconlib/icn_fixtures.hpp"
#include "platform/system/memory.hpp"

namespace kelp::test {
namespace {

// Checks how SelectionTable turns Add calls into two lists kept in step: items, and zone records
// of seven numbers closed by a record of -1s. Record copies out zone record k, counted from 1, so
// k must stay within 1 to 50, the records the list has room for. The tests compare it with kEnd to
// find where the list ends.
std::vector<std::int16_t> Record(const SelectionTable& t, int k) {
    const auto begin = t.zones().begin() + (k - 1) * 7;
    return {begin, begin + 7};
}

const std::vector<std::int16_t> kEnd(7, -1);

TEST(SelectionTable, RecordsImagesAndCaptionsWithTheirZones) {
    MemoryBudget memory;
    SelectionTable table(memory);
    ASSERT_EQ(table.zones().size(), 50u * 7);
    EXPECT_TRUE(table.recording());
    EXPECT_EQ(Record(table, 1), kEnd);

    // An image's zone is the first four arguments, and its item takes x and y from the third and
    // fourth (42, 40). A caption's zone is the third to sixth, here 3, 4, 60, 12.
    table.Add(10, 20, 42, 40, 0, 0, "", 0, 1, 0, 2.5, true);
    table.Add(5, 6, 3, 4, 60, 12, "\x02\x03 Save", 0, 1, 7, 1.0, false);
    // Nothing is left of this caption once trimmed, so it takes neither an item nor a zone; the
    // image above is kept although its text is empty.
    table.Add(5, 6, 3, 4, 60, 12, " \x01\x0E\x18 ", 0, 1, 7, 1.0, false);  // dropped
    ASSERT_EQ(table.count(), 2);
    ASSERT_EQ(table.items().size(), 2u);
    EXPECT_EQ(Record(table, 1), (std::vector<std::int16_t>{10, 20, 42, 40, 2, 8, 5}));
    EXPECT_EQ(Record(table, 2), (std::vector<std::int16_t>{3, 4, 60, 12, 2, 8, 5}));
    EXPECT_EQ(Record(table, 3), kEnd);

    const SelectionItem& image = table.items()[0];
    EXPECT_TRUE(image.isImage);
    EXPECT_EQ(image.x, 42);
    EXPECT_EQ(image.y, 40);
    EXPECT_EQ(image.value, 2.5);
    const SelectionItem& caption = table.items()[1];
    EXPECT_EQ(caption.x, 3);
    EXPECT_EQ(caption.y, 4);
    EXPECT_EQ(caption.tag, 7);
    EXPECT_EQ(caption.text, "\x02\x03 Save");
    EXPECT_EQ(caption.trimmedText, "Save");
    EXPECT_EQ(caption.kind, 2);

    table.Init();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(Record(table, 1), kEnd);
}

// Trimming stops at the first character it keeps: code 2 before code 10 goes, but code 10 and all
// after it stay, as does the blank inside "Go on".
TEST(SelectionTable, TrimmedTextKeepsCodesNineTenAndThirteen) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  \x01\x08\x0B\x0C\x0E\x19Go", "Go"},
        {"\x09Go", "\x09Go"},
        {"\x02\x0AGo", "\x0AGo"},
        {"\x0D", "\x0D"},
        {"\x1AGo", "\x1AGo"},
        {"Go on", "Go on"},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionTable::Trimmed(c.text), c.trimmed);
}

TEST(SelectionTable, RecordingOffRecordsNothingAndChecksNoMemory) {
    MemoryBudget memory;
    // With no memory allowed, an Add that checked the budget would be fatal, so the first one
    // passes only because recording is off.
    memory.setLimits(0, 0);
    SelectionTable table(memory);
    table.SetRecording(false);
    table.Add(1, 2, 3, 4, 0, 0, "", 0, 1, 0, 0.0, true);
    EXPECT_EQ(table.count(), 0);
    table.SetRecording(true);
    EXPECT_EQ(FatalText([&] { table.Add(1, 2, 3, 4, 0, 0, "", 0, 1, 0, 0.0, true); }),
              "ERROR: Insufficient memory to continue (Add SelectionTable entry)");
}

TEST(SelectionTable, AFullZoneListKeepsItsEndMarker) {
    MemoryBudget memory;
    SelectionTable table(memory);
    // The first argument numbers each entry, so record 49 holding 49 shows that the earliest
    // entries are kept. The last eleven are dropped and use no memory, as record 50 is reserved
    // for the end marker.
    for (int i = 1; i <= 60; ++i)
        table.Add(std::int16_t(i), 0, 0, 0, 0, 0, "", 0, 1, 0, 0.0, true);
    EXPECT_EQ(table.count(), 49);
    EXPECT_EQ(Record(table, 49)[0], 49);
    EXPECT_EQ(Record(table, 50), kEnd);
    EXPECT_EQ(memory.inUse(), 49 * SelectionTable::kItemBytes);
}

}  // namespace
}  // namespace kelp::test
