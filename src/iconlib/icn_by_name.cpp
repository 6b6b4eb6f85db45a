// SPDX-License-Identifier: MIT
#include "iconlib/icn_by_name.hpp"

#include "icn/icn_file.hpp"
#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

// A snapshot of an icon file that must exist; failing to open or read it
// ends the program.
IconFileSnapshot RequiredSnapshot(std::string_view name) {
    Result<IconFileSnapshot> read = ReadIconFile(name);
    // FatalError does not come back, so read holds a snapshot from here on.
    if (!read) FatalError(read.reason());
    // *read is an lvalue, so without the move the snapshot would be copied.
    return std::move(*read);
}

}  // namespace

std::optional<icn::IconSize> IconDimensions(std::string_view name, std::uint8_t type,
                                            std::int16_t n) {
    // Another type is answered before the file is opened, so a missing file does not end the
    // program in that case.
    if (type != kTPImage) return std::nullopt;
    // The snapshot argument selects the overload that works on a snapshot, not this function
    // again. It is a temporary, so the file is read anew at each call.
    return IconDimensions(RequiredSnapshot(name), type, n);
}

icn::HeaderWords MaxIconDimensions(std::string_view name, std::uint8_t type) {
    if (type != kTPImage) return {};
    return MaxIconDimensions(RequiredSnapshot(name), type);
}

std::uint16_t IconByteOffset(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return 0;
    return IconByteOffset(RequiredSnapshot(name), type, n);
}

bool IconWithinReach(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return false;
    return IconWithinReach(RequiredSnapshot(name), type, n);
}

std::int16_t NextIconNumber(std::string_view name, std::uint8_t type) {
    if (type != kTPImage) return 0;
    return NextIconNumber(RequiredSnapshot(name), type);
}

bool IsIconFile(std::string_view name, std::uint8_t type) {
    // Any type but kTPImage gives 0 and so false. A file that cannot be read ends the program here
    // too.
    return NextIconNumber(name, type) != 0;
}

}  // namespace kelp
