// SPDX-License-Identifier: MIT
#pragma once

// Loading an icon from an icon file into the image cache, for the buttons
// and the editor. The design makes these reads fatal: an icon the program
// needs and cannot read ends it through FatalError, with the codec's reason
// (icn/). Callers that must not end check IconWhole first.

#include <cstdint>
#include <string_view>

#include "icn/snapshot.hpp"

namespace kelp {

class IconEntry;
class ImageCache;
class MemoryBudget;

// Reads icon n (n <= 1 reads the first) into entry: its width, height and
// image, the whole ImageBuffer. The image is allocated from memory with the
// label "Icon TPLoad" and handed to the cache under (name, n) with one user;
// entry.cache points at the cache. A file that cannot be opened is fatal:
// name + " required; not found."; an icon the file does not hold whole is a
// fatal read failure.
void LoadIcon(MemoryBudget& memory, ImageCache& cache, std::string_view name, std::int16_t n,
              IconEntry& entry);

// LoadIcon from a snapshot the caller took, with the image cached under
// name: the failures of an icon the snapshot does not hold whole are fatal
// as above, naming file.name.
void LoadIcon(MemoryBudget& memory, ImageCache& cache, const IconFileSnapshot& file,
              std::string_view name, std::int16_t n, IconEntry& entry);

}  // namespace kelp
