// SPDX-License-Identifier: MIT
#include "iconlib/load_icon.hpp"

#include <algorithm>
#include <string>

#include "icn/walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

[[noreturn]] void IconReadFailed(std::string_view name, int n, const std::string& why) {
    FatalError("Read of icon " + std::to_string(n) + " in " + std::string(name) +
               " failed: " + why);
}

}  // namespace

void LoadIcon(MemoryBudget& memory, ImageCache& cache, std::string_view name, std::int16_t n,
              IconEntry& entry) {
    const Result<OpenFile> file = OpenIconFile(name);
    if (!file) FatalError(std::string(name) + " required; not found.");
    const Result<IconFileSnapshot> read = ReadIconFile(*file, name);
    if (!read) FatalError(read.reason());
    LoadIcon(memory, cache, *read, name, n, entry);
}

void LoadIcon(MemoryBudget& memory, ImageCache& cache, const IconFileSnapshot& file,
              std::string_view name, std::int16_t n, IconEntry& entry) {
    const int wanted = std::max<int>(n, 1);
    const icn::MemorySource src = file.source();
    const Result<icn::IconPlace> place = icn::FindIcon(src, wanted);
    if (!place) IconReadFailed(file.name, wanted, place.reason());
    entry.width = static_cast<std::int16_t>(place->header.w1 + 1);
    entry.height = static_cast<std::int16_t>(place->header.h1 + 1);
    // The header tells the size even when the file ends inside the icon:
    // the memory is asked for first, as the file's reader would, before the
    // end shows.
    Block image = Allocate(memory, static_cast<std::uint16_t>(place->size()), "Icon TPLoad");
    const Result<std::span<const std::uint8_t>> bytes = icn::ImageAt(src, *place);
    if (!bytes) IconReadFailed(file.name, wanted, bytes.reason());
    std::copy(bytes->begin(), bytes->end(), image.data().begin());

    // The cache owns the image from here; the entry refers to it.
    const std::span<const std::uint8_t> view = image.data();
    cache.CacheAdd(n, std::move(image), name);
    entry.image = view;
    entry.cache = &cache;
}

}  // namespace kelp
