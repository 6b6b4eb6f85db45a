// SPDX-License-Identifier: MIT
#include "iconlib/icn_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "iconlib/icn_walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

// A snapshot of an icon file that must exist; failing to open or read it
// ends the program.
IconFileSnapshot SnapshotForWalk(std::string_view name) {
    SnapshotRead read = ReadIconFile(name);
    if (!read.ok()) FatalError(read.error);
    // The move is spelled out because a member of a local is not moved on return by itself;
    // without it up to 196,606 bytes would be copied.
    return std::move(read.snapshot);
}

[[noreturn]] void IconReadFailed(std::string_view name, int n, const std::string& why) {
    FatalError("Read of icon " + std::to_string(n) + " in " + std::string(name) +
               " failed: " + why);
}

// Whether the icon with this header at start runs past the end of the bytes.
bool EndsInside(const icn::MemorySource& src, std::uint64_t start, const icn::HeaderWords& h) {
    // Holds only for a header that passed UsableHeader: ImageBytes gives 0 for an image without a
    // size, and the test would then compare start alone. An icon that finishes exactly at the last
    // byte is whole.
    return start + icn::ImageBytes(h.w1, h.h1) > src.size();
}

// Why the header of icon n (n <= 1 is the first) cannot be reached in the
// bytes, or empty when it can; start and header are then where it is and
// what it says (the icon itself may still run past the end: EndsInside).
std::string HeaderFault(const icn::MemorySource& src, int n, std::uint64_t& start,
                        icn::HeaderWords& header) {
    const int wanted = std::max(n, 1);
    std::uint64_t pos = 0;
    // No step limit is needed: a usable header advances pos by at least 10 bytes (a 1x1 icon), so
    // one of the returns is reached.
    for (int i = 1;; ++i) {
        // Tested before the header is read, so that a file ending exactly after an icon reports
        // its count, not a cut header. With a single 32x20 icon of 6 + 4 * 4 * 20 = 326 bytes and
        // n = 3, pos is 326 at i = 2 and the answer is "the file holds only 1 icon".
        if (pos >= src.size()) {
            return "the file holds only " + std::to_string(i - 1) + (i == 2 ? " icon" : " icons");
        }
        // Tighter than the counting walks, which go on to byte 131,070: an icon can be counted
        // there and still be refused here.
        if (pos > icn::kLastIconStart) {
            return "icon " + std::to_string(i) + " starts beyond byte 65,535";
        }
        const std::optional<icn::HeaderWords> read = src.HeaderAt(pos);
        if (!read) return "the file ends inside the header of icon " + std::to_string(i);
        // Must come before pos advances: an image size of 0 would keep the loop on the same header
        // forever.
        if (!icn::UsableHeader(*read)) return "icon " + std::to_string(i) + " has no valid header";
        if (i == wanted) {
            start = pos;
            header = *read;
            return {};
        }
        pos += icn::ImageBytes(read->w1, read->h1);
    }
}

}  // namespace

std::string IconDimensions(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return "";
    return icn::Dimensions(file.source(), n);
}

// The two maxima are taken separately and may come from different icons: a 32x20 and a 16x40 icon
// give 31 and 39.
void MaxIconDimensions(const IconFileSnapshot& file, std::uint8_t type, std::uint16_t& maxW1,
                       std::uint16_t& maxH1) {
    maxW1 = 0;
    maxH1 = 0;
    if (type != kTPImage) return;
    const icn::HeaderWords max = icn::MaxDimensions(file.source());
    maxW1 = max.w1;
    maxH1 = max.h1;
}

std::uint16_t IconByteOffset(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return 0;
    const std::uint64_t offset = icn::Offset(file.source(), n);
    // A plain cast would wrap 65,536 to 0, the offset of the first icon. Image sizes are even, so
    // real offsets are too, and 65,535 can only come from this limit.
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(offset, 65'535));
}

// True does not prove that icon n exists: when the file ends first, Offset gives the end of the
// last icon, so a file of 326 bytes is within reach for n = 5. IconWhole tests the icon itself.
bool IconWithinReach(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return false;
    return icn::Offset(file.source(), n) <= icn::kLastIconStart;
}

std::int16_t NextIconNumber(const IconFileSnapshot& file, std::uint8_t type) {
    if (type != kTPImage) return 0;
    // The cast keeps the value: with at least 10 bytes an icon and starts up to 131,070, at most
    // 13,108 icons are counted.
    return static_cast<std::int16_t>(icn::NextNumber(file.source()));
}

bool IconWhole(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    // n below 1 is turned away here because HeaderFault would take it as the first icon.
    if (type != kTPImage || n < 1) return false;
    std::uint64_t start = 0;
    icn::HeaderWords header;
    // The order matters: start and header are set only when HeaderFault returns empty.
    return HeaderFault(file.source(), n, start, header).empty() &&
           !EndsInside(file.source(), start, header);
}

std::string IconDimensions(std::string_view name, std::uint8_t type, std::int16_t n) {
    // Tested before the snapshot is taken, so that another type never opens the file and cannot
    // end the program over a missing one.
    if (type != kTPImage) return "";
    // The temporary snapshot lives until the call returns, which the walk needs, as its source
    // only refers to the snapshot's bytes.
    return IconDimensions(SnapshotForWalk(name), type, n);
}

void MaxIconDimensions(std::string_view name, std::uint8_t type, std::uint16_t& maxW1,
                       std::uint16_t& maxH1) {
    maxW1 = 0;
    maxH1 = 0;
    if (type != kTPImage) return;
    MaxIconDimensions(SnapshotForWalk(name), type, maxW1, maxH1);
}

std::uint16_t IconByteOffset(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return 0;
    return IconByteOffset(SnapshotForWalk(name), type, n);
}

bool IconWithinReach(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return false;
    return IconWithinReach(SnapshotForWalk(name), type, n);
}

std::int16_t NextIconNumber(std::string_view name, std::uint8_t type) {
    if (type != kTPImage) return 0;
    return NextIconNumber(SnapshotForWalk(name), type);
}

// A file that cannot be opened or read ends the program here instead of giving false; FileExists
// is the question to ask first when the file may be absent.
bool IsIconFile(std::string_view name, std::uint8_t type) {
    return NextIconNumber(name, type) != 0;
}

bool FileExists(std::string_view name) {
    std::string error;
    // The reason for a failure is dropped, and the file is not kept open: the answer holds for
    // this moment only.
    return !name.empty() && OpenFile::OpenExisting(name, error).has_value();
}

CreateResult CreateEmptyFile(std::string_view name) {
    CreateResult result;
    const std::string cannot = std::string(name) + " cannot be created: ";
    if (name.empty()) {
        result.message = cannot + "no file name";
        return result;
    }
    // O_EXCL: a name taken meanwhile, a dangling symbolic link included, is
    // neither followed nor cut; O_NOFOLLOW keeps a link out in any case.
    const Descriptor fd(::open(ResolveFileName(name).c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        // ELOOP counts as taken too: it is what O_NOFOLLOW reports for a symbolic link.
        result.nameTaken = errno == EEXIST || errno == ELOOP;
        result.message = cannot + ErrorText(errno);
        return result;
    }
    result.created = true;
    return result;
}

std::string NameOnly(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    // The extension is looked for after the directory is cut off, so a point in a directory name
    // does no harm: C:\A.B\ICON gives ICON. Only the last point counts: A.B.ICN gives A.B.
    const std::size_t point = name.rfind('.');
    if (point != std::string_view::npos) name = name.substr(0, point);
    return std::string(name.substr(0, 8));
}

void LoadIcon(MemoryBudget& memory, ImageCache& cache, std::string_view name, std::int16_t n,
              IconEntry& entry) {
    LoadIconAs(memory, cache, name, name, n, entry);
}

void LoadIconAs(MemoryBudget& memory, ImageCache& cache, std::string_view path,
                std::string_view name, std::int16_t n, IconEntry& entry) {
    const SnapshotRead read = ReadIconFile(path);
    // Tested before ok(), which is false for both failures: a file that was opened but not read
    // keeps its own message.
    if (read.failure == SnapshotFailure::NotOpened) {
        FatalError(std::string(path) + " required; not found.");
    }
    if (!read.ok()) FatalError(read.error);
    LoadIcon(memory, cache, read.snapshot, name, n, entry);
}

void LoadIcon(MemoryBudget& memory, ImageCache& cache, const IconFileSnapshot& file,
              std::string_view name, std::int16_t n, IconEntry& entry) {
    // Only the walk and the messages use wanted; the cache gets n as passed, so n = 0 reads the
    // first icon but files it under 0.
    const int wanted = std::max<int>(n, 1);
    std::uint64_t start = 0;
    icn::HeaderWords h;
    const std::string fault = HeaderFault(file.source(), wanted, start, h);
    // This call does not return, so h and start are set from here on.
    if (!fault.empty()) IconReadFailed(file.name, wanted, fault);
    // UsableHeader keeps both words below 32,767, so adding 1 still fits 16 signed bits.
    entry.width = static_cast<std::int16_t>(h.w1 + 1);
    entry.height = static_cast<std::int16_t>(h.h1 + 1);
    // Between 10 and 65,535 after HeaderFault, so the narrowing for Allocate loses nothing.
    const std::uint32_t size = icn::ImageBytes(h.w1, h.h1);
    // The header tells the size even when the file ends inside the icon:
    // the memory is asked for first, as the file's reader would, before the
    // end shows.
    Block image = Allocate(memory, static_cast<std::uint16_t>(size), "Icon TPLoad");
    if (EndsInside(file.source(), start, h)) {
        IconReadFailed(file.name, wanted, "the file ends inside the icon");
    }
    const auto from = file.bytes.begin() + static_cast<std::ptrdiff_t>(start);
    // Relies on the EndsInside test above: otherwise from + size could lie past the snapshot's
    // bytes.
    std::copy(from, from + size, image.data().begin());

    // The cache owns the image from here; the entry refers to it.
    const std::span<const std::uint8_t> view = image.data();
    cache.CacheAdd(n, std::move(image), name);
    // The view was taken before the move, since image must not be read after it. It relies on the
    // bytes keeping their address when the block changes owner, and is good only as long as the
    // cache holds them.
    entry.image = view;
    entry.cache = &cache;
}

}  // namespace kelp
