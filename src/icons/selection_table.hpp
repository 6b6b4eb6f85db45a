#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zones.hpp"

namespace kelp {

class MemoryBudget;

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
// each, while recording is on.
class SelectionTable {
public:
    static constexpr int kZoneRecords = 50;

    explicit SelectionTable(MemoryBudget& memory);

    void Init();
    void SetRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    void Add(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4, std::int16_t c5,
             std::int16_t c6, std::string_view text, std::int16_t font, std::int16_t charSize,
             std::int8_t tag, double value, bool isImage);

    int count() const { return count_; }
    const std::vector<SelectionItem>& items() const { return items_; }
    // 50 HotZone records; record count + 1 is the end marker.
    const WordList& zones() const { return zones_; }

private:
    MemoryBudget& memory_;
    std::vector<SelectionItem> items_;
    int count_ = 0;
    bool recording_ = true;
    std::int16_t firstField_ = 1;
    WordList zones_;
};

}  // namespace kelp
