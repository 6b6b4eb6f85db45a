// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "icn/icon_image.hpp"
#include "platform/system/file_access.hpp"

namespace kelp {

enum class WriteOutcome {
    Written,           // the file now holds the icon
    DimensionsDiffer,  // icon n exists with another width or height
    Changed,           // the file's count is not the one believed: see the message
    Refused,           // nothing that can be written (a read-only file): see the message
    Failed,            // a file operation failed; the file is as it was
};

// More than a value or a reason: the caller shows its own message for some
// outcomes, and learns the file's count also from a write that was refused.
struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Failed;
    std::string message;  // empty when written
    // The number the icon was written as: n for a replace, the file's real
    // next icon number for an append. 0 when nothing was written.
    std::int16_t number = 0;
    // count + 1 of the file as the write left it (or found it, when nothing
    // was written); 0 when the file could not be read or is no icon file.
    std::int16_t nextIconNumber = 0;
    bool written() const { return outcome == WriteOutcome::Written; }
};

// Writes icon (icon.width x icon.height, a whole ImageBuffer of them) as
// icon n of the file whose next icon number the caller believes to be
// believedNext (it counted the file before). The file is locked for the
// read and the write, so that two writers take turns, and read whole under
// the lock:
// - n equal to believedNext appends, after the icons the file holds now
//   (another program may have added some since): result.number says which
//   icon it became;
// - n below believedNext replaces icon n when it has the same width and
//   height, but only when the file still holds believedNext - 1 icons:
//   otherwise it has changed since it was counted and nothing is written
//   (Changed; result.nextIconNumber is the new count + 1);
// - anything else, a file that is not a valid icon file or may not be
//   written, is refused with a message naming the file.
// The new contents replace the old through ReplaceFileContents (write is
// its test hook): the file keeps its owner, group and permissions, and a
// failure leaves it as it was. The count after the write comes from the
// bytes written, so the file is not read again. Never ends the program.
WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      std::int16_t believedNext, const icn::IconImage& icon,
                      const WriteCall& write = {});

}  // namespace kelp
