// SPDX-License-Identifier: MIT
#include "ui/file_list.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "platform/system/file_names.hpp"
#include "platform/system/strings.hpp"
#include "ui/name_pattern.hpp"

namespace kelp {

namespace {

constexpr std::size_t kDisplayLength = 12;
constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionStart = 9;  // characters 10 to 12

std::string Padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

// What the ordering compares, made cheap before the passes or the sort:
// the display form as its rank among all display forms (equal forms, equal
// ranks), the extension field as one number whose order is that of its
// three character codes, and the directory flag.
struct SortKey {
    std::uint32_t displayRank;
    std::uint32_t extension;
    bool directory;
    std::uint32_t entry;  // where the entry was before ordering
};

std::uint32_t ExtensionNumber(const std::string& display) {
    std::uint32_t number = 0;
    for (std::size_t i = kExtensionStart; i < kDisplayLength; ++i)
        number = (number << 8) | static_cast<unsigned char>(display[i]);
    return number;
}

std::vector<SortKey> MakeKeys(const std::vector<FileEntry>& entries,
                              const std::vector<std::string>& displays) {
    std::vector<std::uint32_t> byDisplay(entries.size());
    std::iota(byDisplay.begin(), byDisplay.end(), 0u);
    std::sort(byDisplay.begin(), byDisplay.end(),
              [&](std::uint32_t a, std::uint32_t b) { return displays[a] < displays[b]; });
    std::vector<SortKey> keys(entries.size());
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < byDisplay.size(); ++k) {
        const std::uint32_t e = byDisplay[k];
        if (k > 0 && displays[byDisplay[k - 1]] != displays[e]) ++rank;
        keys[e] = {rank, ExtensionNumber(displays[e]), entries[e].directory, e};
    }
    return keys;
}

// The exchange procedure: for i from the last entry down to the second, for
// j from the one before i down to the first, exchange entries i and j when
// i is less than j by the pass's key.
template <typename Less>
void ExchangePass(std::vector<SortKey>& keys, Less less) {
    for (std::size_t i = keys.size(); i >= 2; --i) {
        for (std::size_t j = i - 1; j >= 1; --j) {
            if (less(keys[i - 1], keys[j - 1])) std::swap(keys[i - 1], keys[j - 1]);
        }
    }
}

// The three passes: by display form, by extension field, directories first.
void OrderByPasses(std::vector<SortKey>& keys) {
    ExchangePass(keys,
                 [](const SortKey& a, const SortKey& b) { return a.displayRank < b.displayRank; });
    ExchangePass(keys,
                 [](const SortKey& a, const SortKey& b) { return a.extension < b.extension; });
    ExchangePass(keys,
                 [](const SortKey& a, const SortKey& b) { return a.directory && !b.directory; });
}

// A sort on the same keys: directories first, then by extension field, then
// by display form, then by real name (and where the entry was, for
// entries that are the same in all of these).
void OrderBySort(std::vector<SortKey>& keys, const std::vector<FileEntry>& entries) {
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.directory != b.directory) return a.directory;
        if (a.extension != b.extension) return a.extension < b.extension;
        if (a.displayRank != b.displayRank) return a.displayRank < b.displayRank;
        const std::string& nameA = entries[a.entry].name;
        const std::string& nameB = entries[b.entry].name;
        if (nameA != nameB) return nameA < nameB;
        return a.entry < b.entry;
    });
}

}  // namespace

std::string DisplayForm(std::string_view realName) {
    // Characters, not bytes: the name as the font shows it.
    const std::string shown = ShownName(realName);
    const std::string_view name = shown;
    const std::size_t point = name.find('.');
    if (point == std::string_view::npos) return Padded(std::string(name), kDisplayLength);
    std::string form = Padded(std::string(name.substr(0, point)), std::max(point, kBaseLength));
    form += name.substr(point);
    return Padded(std::move(form), kDisplayLength);
}

std::vector<FileEntry> CollectEntries(std::span<const DirectoryItem> searched,
                                      std::string_view patterns,
                                      std::span<const DirectoryItem> current) {
    std::vector<FileEntry> entries;
    std::unordered_set<std::string> seen;
    auto add = [&](const DirectoryItem& item) {
        if (seen.insert(item.name).second) {
            entries.push_back({item.name, DisplayForm(item.name), item.directory});
        }
    };
    std::string rest(patterns);
    do {
        const std::string pattern = NextToken(rest, ' ');
        for (const DirectoryItem& item : searched) {
            if (MatchesPattern(pattern, item.name)) add(item);
        }
    } while (!rest.empty());
    for (const DirectoryItem& item : current) {
        if (item.directory) add(item);
    }
    return entries;
}

void OrderEntries(std::vector<FileEntry>& entries) {
    std::vector<std::string> displays;
    displays.reserve(entries.size());
    for (const FileEntry& entry : entries)
        displays.push_back(Padded(entry.display.substr(0, kDisplayLength), kDisplayLength));
    std::vector<SortKey> keys = MakeKeys(entries, displays);

    if (keys.size() <= kPassOrderedEntries) {
        OrderByPasses(keys);
    } else {
        OrderBySort(keys, entries);
    }

    std::vector<FileEntry> ordered;
    ordered.reserve(entries.size());
    for (const SortKey& key : keys)
        ordered.push_back(std::move(entries[key.entry]));
    entries = std::move(ordered);
}

}  // namespace kelp
