// SPDX-License-Identifier: MIT
// WriteIcon: replacing or appending one icon; the file is read and written
// under its lock, the new file is built in memory and replaces the old one
// through ReplaceFileContents.
#include <algorithm>
#include <string>
#include <vector>

#include "iconlib/icn_file.hpp"
#include "iconlib/icn_snapshot.hpp"
#include "iconlib/icn_walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/file_lock.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

namespace {

WriteResult Result(WriteOutcome outcome, std::string message) {
    return WriteResult{outcome, std::move(message)};
}

}  // namespace

WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      std::int16_t believedNext, const IconEntry& entry, const WriteCall& write) {
    const std::string file(name);
    if (type != kTPImage) {
        return Result(WriteOutcome::Refused,
                      "file type " + std::to_string(type) + " is not an icon file format");
    }
    if (n < 1) return Result(WriteOutcome::Refused, "there is no icon number " + std::to_string(n));

    // The image must be one whole ImageBuffer of the entry's dimensions.
    const int width = entry.width;
    const int height = entry.height;
    const std::uint32_t size =
        width < 1 || height < 1 ? 0 : icn::ImageBytes(unsigned(width - 1), unsigned(height - 1));
    if (size == 0 || entry.image.size() < size || image::Width(entry.image) != width ||
        image::Height(entry.image) != height) {
        return Result(WriteOutcome::Refused, "the image is not a whole " + std::to_string(width) +
                                                 "x" + std::to_string(height) + " icon");
    }

    // The file stays locked from its read to its write: another writer
    // (another KELP, icntool) takes its turn before or after, never between.
    std::string error;
    const std::optional<LockedFile> locked = LockedFile::Lock(name, error);
    if (!locked) return Result(WriteOutcome::Failed, "Open of " + file + " failed: " + error);
    if (!locked->file().writable()) {
        return Result(WriteOutcome::Refused,
                      file + " cannot be written: " + locked->file().writeError());
    }
    std::vector<std::uint8_t> old;
    if (!ReadWholeFile(locked->file(), old, error)) {
        return Result(WriteOutcome::Failed, "Read of " + file + " failed: " + error);
    }
    if (old.size() > icn::kMaxFileBytes) {
        return Result(WriteOutcome::Refused, file + " is longer than an icon file can be");
    }

    // The header walk, on the copy of the file; bytes becomes the new file.
    const icn::MemorySource src(old);
    const int next = icn::NextNumber(src);
    const auto refused = [next](WriteOutcome outcome, std::string message) {
        WriteResult result = Result(outcome, std::move(message));
        result.nextIconNumber = static_cast<std::int16_t>(next);
        return result;
    };
    if (next == 0) return refused(WriteOutcome::Refused, file + " is not a valid icon file");
    if (n > believedNext) {
        return refused(WriteOutcome::Refused, "icon " + std::to_string(n) +
                                                  " lies beyond the next icon number " +
                                                  std::to_string(believedNext));
    }
    std::vector<std::uint8_t> bytes = old;
    const std::span<const std::uint8_t> icon = entry.image.first(size);
    int number = n;
    if (n == believedNext) {
        // An append goes after the icons the file holds now.
        number = next;
        if (icn::Offset(src, next) != bytes.size()) {
            return refused(WriteOutcome::Refused, "the last icon of " + file + " is cut short");
        }
        if (bytes.size() > icn::kLastIconStart) {
            return refused(WriteOutcome::Refused,
                           file + " is full: an icon must start below byte 65,536");
        }
        bytes.insert(bytes.end(), icon.begin(), icon.end());
    } else {
        // A replace needs the icons the caller counted: another program may
        // have added or taken some since, and icon n may be another one now.
        if (next != believedNext) {
            return refused(WriteOutcome::Changed,
                           file + " has changed since its icons were counted; choose again");
        }
        const std::string answer = icn::Dimensions(src, n);
        const std::string wanted = std::to_string(width) + "x" + std::to_string(height);
        const std::string which = "icon " + std::to_string(n) + " of " + file;
        if (answer == "OutOfRange") {
            return refused(WriteOutcome::Refused, which + " cannot be reached");
        }
        if (answer != wanted) {
            return refused(WriteOutcome::DimensionsDiffer, which + " is " + answer);
        }
        const std::uint64_t at = icn::Offset(src, n);
        if (at > icn::kLastIconStart) {
            return refused(WriteOutcome::Refused,
                           which + " starts beyond byte 65,535: it cannot be written");
        }
        if (at + size > bytes.size()) {
            return refused(WriteOutcome::Refused, which + " is cut short");
        }
        std::copy(icon.begin(), icon.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }

    const std::string failed = ReplaceFileContents(*locked, old, bytes, write);
    if (!failed.empty()) {
        return refused(WriteOutcome::Failed, "Write of " + file + " failed: " + failed);
    }
    WriteResult result = Result(WriteOutcome::Written, {});
    result.number = static_cast<std::int16_t>(number);
    result.nextIconNumber = static_cast<std::int16_t>(icn::NextNumber(icn::MemorySource(bytes)));
    return result;
}

}  // namespace kelp
