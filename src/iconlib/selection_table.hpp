// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

struct SelectionItem {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int8_t tag = 0;
    std::string text;
    std::string trimmedText;
    std::int16_t font = 0;
    std::int16_t charSize = 0;
    bool isImage = false;
    std::uint8_t kind = 2;
    double value = 0.0;
};

// Records drawn images and captions as selectable items with a mouse zone
// each, while recording is on. The zone list has 50 records; record count + 1
// is always the end marker, so at most 49 items are recorded and further
// ones are dropped.
class SelectionTable {
public:
    static constexpr int kZoneRecords = 50;
    // Heap bytes of one item: corners, tag, two 255-character texts, font,
    // size, flags, value and link.
    static constexpr std::size_t kItemBytes = 533;

    explicit SelectionTable(MemoryBudget& memory);

    // No items, recording on, the zone list holding only the end marker.
    void Init();
    void SetRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    void Add(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4, std::int16_t c5,
             std::int16_t c6, std::string_view text, std::int16_t font, std::int16_t charSize,
             std::int8_t tag, double value, bool isImage);

    // text without its leading control codes (1-8, 11, 12, 14-25) and spaces.
    static std::string Trimmed(std::string_view text);

    int count() const { return count_; }
    const std::vector<SelectionItem>& items() const { return items_; }
    // 50 HotZone records; record count + 1 is the end marker.
    const WordList& zones() const { return zones_; }

private:
    MemoryBudget& memory_;
    std::vector<SelectionItem> items_;
    std::vector<Block> itemMemory_;  // each item's bytes, taken from the heap
    int count_ = 0;
    bool recording_ = true;
    std::int16_t firstField_ = 1;
    WordList zones_;
};

}  // namespace kelp
