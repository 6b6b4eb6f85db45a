// SPDX-License-Identifier: MIT
#include "iconlib/selection_table.hpp"

#include <algorithm>

#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

// Collects drawn images and captions as items, each with a mouse zone of seven words in a list of
// fixed size. Init writes the end marker at the front, and each recorded item overwrites the
// marker with its zone and sets a new one behind it. Items, their heap blocks and the count grow
// together, so item i belongs to zone i.
constexpr std::int16_t kShape = 2;
constexpr std::int16_t kPollMode = 8;
constexpr std::int16_t kButtonMask = 5;

// Tab, line feed and carriage return are not in the set, so trimming stops at them.
bool Trimmable(unsigned char c) {
    return c == ' ' || (c >= 1 && c <= 8) || c == 11 || c == 12 || (c >= 14 && c <= 25);
}

}  // namespace

SelectionTable::SelectionTable(MemoryBudget& memory) : memory_(memory) {
    Init();
}

void SelectionTable::Init() {
    items_.clear();
    itemMemory_.clear();
    count_ = 0;
    recording_ = true;
    firstField_ = 1;
    // The full size is set here because Add copies into place and never grows the list.
    zones_.assign(std::size_t{kZoneRecords} * 7, 0);
    std::copy_n(MakeZoneList({}).begin(), 7, zones_.begin());
}

std::string SelectionTable::Trimmed(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && Trimmable(static_cast<unsigned char>(text[i])))
        ++i;
    return std::string(text.substr(i));
}

void SelectionTable::Add(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                         std::int16_t c5, std::int16_t c6, std::string_view text, std::int16_t font,
                         std::int16_t charSize, std::int8_t tag, double value, bool isImage) {
    if (!recording_) return;
    if (memory_.largestFreeBlock() < kItemBytes) {
        FatalError("Insufficient memory to continue (Add SelectionTable entry)");
    }
    SelectionItem item;
    item.x = c3;
    item.y = c4;
    item.tag = tag;
    item.text = std::string(text.substr(0, 255));
    item.trimmedText = Trimmed(item.text);
    item.font = font;
    item.charSize = charSize;
    item.isImage = isImage;
    item.kind = 2;
    item.value = value;
    // A blank caption gets no item; images are let through because they come with an empty text.
    if (!isImage && item.trimmedText.empty()) return;
    if (count_ + 1 >= kZoneRecords) return;  // record count + 1 must stay the end marker

    ++count_;
    const HotZone zone = isImage ? HotZone{c1, c2, c3, c4, kShape, kPollMode, kButtonMask}
                                 : HotZone{c3, c4, c5, c6, kShape, kPollMode, kButtonMask};
    const WordList words = MakeZoneList(std::span(&zone, 1));  // the zone, then the end marker
    // With count_ now 3 the zone fills words 14 to 20 and the marker 21 to 27.
    std::copy(words.begin(), words.end(), zones_.begin() + std::ptrdiff_t(count_ - 1) * 7);
    items_.push_back(std::move(item));
    itemMemory_.emplace_back(memory_, kItemBytes);
}

}  // namespace kelp
