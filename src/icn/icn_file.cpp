// SPDX-License-Identifier: MIT
#include "icn/icn_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/file_names.hpp"

namespace kelp {

// Answers questions about an icon file by handing a snapshot's bytes to the walks in icn and
// fitting the results to a file type and 16-bit numbers. The functions that take a type test it
// first, so another type gets its empty answer without a walk. The others work on names:
// FileExists and CreateEmptyFile try the name on disk, while NameOnly only cuts text.
std::optional<icn::IconSize> IconDimensions(const IconFileSnapshot& file, std::uint8_t type,
                                            std::int16_t n) {
    if (type != kTPImage) return std::nullopt;
    return icn::Dimensions(file.source(), n);
}

icn::HeaderWords MaxIconDimensions(const IconFileSnapshot& file, std::uint8_t type) {
    if (type != kTPImage) return {};
    return icn::MaxDimensions(file.source());
}

std::uint16_t IconByteOffset(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return 0;
    const std::uint64_t offset = icn::Offset(file.source(), n);
    // Clamped before the cast: an offset of 70,000 would otherwise wrap to 4,464 and look like a
    // real position.
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(offset, 65'535));
}

bool IconWithinReach(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return false;
    // Tests the unclamped offset, since the 65,535 that IconByteOffset gives for an icon further
    // in would pass here.
    return icn::Offset(file.source(), n) <= icn::kLastIconStart;
}

std::int16_t NextIconNumber(const IconFileSnapshot& file, std::uint8_t type) {
    if (type != kTPImage) return 0;
    return static_cast<std::int16_t>(icn::NextNumber(file.source()));
}

bool IconWhole(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n) {
    // FindIcon takes an n below 1 as the first icon, so such numbers must be turned away before
    // it.
    if (type != kTPImage || n < 1) return false;
    const Result<icn::IconPlace> place = icn::FindIcon(file.source(), n);
    return place && icn::ImageAt(file.source(), *place).ok();
}

bool FileExists(std::string_view name) {
    return !name.empty() && OpenFile::OpenExisting(name).ok();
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
    // Searched after the directory is cut off, so a point in a directory name does not count:
    // C:\A.B\ICON gives ICON.
    const std::size_t point = name.rfind('.');
    if (point != std::string_view::npos) name = name.substr(0, point);
    return std::string(name.substr(0, 8));
}

}  // namespace kelp
