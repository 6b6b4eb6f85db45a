// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/directory.hpp"

namespace kelp {

// One listed name: the real name on disk, its 12-character display form
// (8.3, see DisplayForm) and whether it is a directory.
struct FileEntry {
    std::string name;     // the name on disk, as the directory holds it
    std::string display;  // the display form the list shows and sorts by
    bool directory = false;
};

// The 12-character display form of a name on disk, in the font's
// characters (see ShownName), so that it counts characters, not bytes: the
// part before the first '.' padded with blanks to 8, then the '.' and the
// rest, the whole padded and cut to 12; a name without '.' padded to 12.
std::string DisplayForm(std::string_view realName);

// The entries of a file list before they are ordered: for each of the
// blank-separated patterns (at least one, even when patterns is empty; two
// blanks in a row give an empty pattern, which matches nothing) every item
// of searched that matches it, then every directory of current (the
// subdirectories are always listed, whatever the patterns). A real name
// found more than once is kept where it was first found.
std::vector<FileEntry> CollectEntries(std::span<const DirectoryItem> searched,
                                      std::string_view patterns,
                                      std::span<const DirectoryItem> current);

// The longest list OrderEntries orders by the three exchange passes.
inline constexpr std::size_t kPassOrderedEntries = 256;

// Orders the entries as the list shows them. Up to kPassOrderedEntries
// entries: three passes of one exchange procedure, by the whole display
// form, then by its extension field (characters 10 to 12), then directories
// before the rest. The procedure does not keep the order of equal keys, so
// the passes decide the order between entries of one extension: for ., ..,
// SUB, WORK, A.ICN, SHIP.ICN, TEST.ICN, ZED.ICN, ABC.PIC and NEW.PIC it
// gives ., WORK, SUB, .., A.ICN, TEST.ICN, ZED.ICN, SHIP.ICN, ABC.PIC,
// NEW.PIC. The passes take time in the square of the entries, so a longer
// list is sorted on the same keys instead: directories first, then by
// extension field, then by display form, and entries of one display form
// by their real names. The display forms are taken as 12 characters
// (blank-padded if shorter).
void OrderEntries(std::vector<FileEntry>& entries);

}  // namespace kelp
