// SPDX-License-Identifier: MIT
// WriteIcon: replacing or appending one icon; the file is read and written
// under its lock, the new file is built in memory and replaces the old one
// through ReplaceFileContents.
#include "icn/write.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "icn/icn_file.hpp"
#include "icn/snapshot.hpp"
#include "icn/walk.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_lock.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

namespace {

WriteResult Outcome(WriteOutcome outcome, std::string message) {
    return WriteResult{outcome, std::move(message)};
}

// The image as one whole ImageBuffer of the icon's dimensions: its size, or
// 0 when it is not.
std::uint32_t WholeImageBytes(const icn::IconImage& icon) {
    const int width = icon.width;
    const int height = icon.height;
    const std::uint32_t size =
        width < 1 || height < 1 ? 0 : icn::ImageBytes(unsigned(width - 1), unsigned(height - 1));
    if (size == 0 || icon.image.size() < size || image::Width(icon.image) != width ||
        image::Height(icon.image) != height) {
        return 0;
    }
    return size;
}

}  // namespace

WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      std::int16_t believedNext, const icn::IconImage& entry,
                      const WriteCall& write) {
    const std::string file(name);
    if (type != kTPImage) {
        return Outcome(WriteOutcome::Refused,
                       "file type " + std::to_string(type) + " is not an icon file format");
    }
    if (n < 1) {
        return Outcome(WriteOutcome::Refused, "there is no icon number " + std::to_string(n));
    }
    const std::uint32_t size = WholeImageBytes(entry);
    if (size == 0) {
        return Outcome(WriteOutcome::Refused, "the image is not a whole " +
                                                  std::to_string(entry.width) + "x" +
                                                  std::to_string(entry.height) + " icon");
    }

    // The file stays locked from its read to its write: another writer
    // (another KELP, icntool) takes its turn before or after, never between.
    const Result<LockedFile> locked = LockedFile::Lock(name);
    if (!locked) {
        return Outcome(WriteOutcome::Failed, "Open of " + file + " failed: " + locked.reason());
    }
    if (!locked->file().writable()) {
        return Outcome(WriteOutcome::Refused,
                       file + " cannot be written: " + locked->file().writeError());
    }
    const Result<std::vector<std::uint8_t>> read = locked->file().ReadToEnd(kSnapshotBytes);
    if (!read)
        return Outcome(WriteOutcome::Failed, "Read of " + file + " failed: " + read.reason());
    const std::vector<std::uint8_t>& old = *read;
    if (old.size() > icn::kMaxFileBytes) {
        return Outcome(WriteOutcome::Refused, file + " is longer than an icon file can be");
    }

    // The header walk, on the copy of the file; bytes becomes the new file.
    const icn::MemorySource src(old);
    const int next = icn::NextNumber(src);
    const auto refused = [next](WriteOutcome outcome, std::string message) {
        WriteResult result = Outcome(outcome, std::move(message));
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
        const icn::IconSize answer = icn::Dimensions(src, n);
        const std::string which = "icon " + std::to_string(n) + " of " + file;
        if (answer.answer == icn::IconSize::Answer::OutOfRange) {
            return refused(WriteOutcome::Refused, which + " cannot be reached");
        }
        if (!answer.Is(entry.width, entry.height)) {
            return refused(WriteOutcome::DimensionsDiffer, which + " is " + answer.Text());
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

    const Result<void> replaced = ReplaceFileContents(*locked, old, bytes, write);
    if (!replaced) {
        return refused(WriteOutcome::Failed, "Write of " + file + " failed: " + replaced.reason());
    }
    WriteResult result = Outcome(WriteOutcome::Written, {});
    result.number = static_cast<std::int16_t>(number);
    result.nextIconNumber = static_cast<std::int16_t>(icn::NextNumber(icn::MemorySource(bytes)));
    return result;
}

}  // namespace kelp
