// WriteIcon: replacing or appending one icon; the new file is built in memory
// and replaces the old one through ReplaceFileContents.
#include <algorithm>
#include <string>
#include <vector>

#include "iconlib/icn_file.hpp"
#include "iconlib/icn_walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

namespace {

WriteResult Result(WriteOutcome outcome, std::string message) {
    return WriteResult{outcome, std::move(message)};
}

}  // namespace

WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      const IconEntry& entry, const WriteCall& write) {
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

    std::string error;
    std::optional<OpenFile> opened = OpenFile::OpenExisting(name, error);
    if (!opened) return Result(WriteOutcome::Failed, "Open of " + file + " failed: " + error);
    if (!opened->writable()) {
        return Result(WriteOutcome::Refused, file + " cannot be written: " + opened->writeError());
    }
    if (opened->size() > icn::kMaxFileBytes) {
        return Result(WriteOutcome::Refused, file + " is longer than an icon file can be");
    }
    std::vector<std::uint8_t> old(static_cast<std::size_t>(opened->size()));
    if (!opened->ReadAt(0, old, error)) {
        return Result(WriteOutcome::Failed, "Read of " + file + " failed: " + error);
    }
    const std::filesystem::path path = opened->path();
    opened.reset();

    // The header walk, on the copy of the file; bytes becomes the new file.
    const icn::MemorySource src(old);
    std::vector<std::uint8_t> bytes = old;
    const std::string answer = icn::Dimensions(src, n);
    const std::string wanted = std::to_string(width) + "x" + std::to_string(height);
    const std::span<const std::uint8_t> icon = entry.image.first(size);
    const std::string number = "icon " + std::to_string(n);
    if (answer == "EOF") {
        const int next = icn::NextNumber(src);
        if (next == 0) return Result(WriteOutcome::Refused, file + " is not a valid icon file");
        if (n != next) {
            return Result(WriteOutcome::Refused,
                          number + " lies beyond the next icon number " + std::to_string(next));
        }
        if (icn::Offset(src, next) != bytes.size()) {
            return Result(WriteOutcome::Refused, "the last icon of " + file + " is cut short");
        }
        if (bytes.size() > icn::kLastIconStart) {
            return Result(WriteOutcome::Refused,
                          file + " is full: an icon must start below byte 65,536");
        }
        bytes.insert(bytes.end(), icon.begin(), icon.end());
    } else if (answer == wanted) {
        const std::uint64_t at = icn::Offset(src, n);
        if (at > icn::kLastIconStart) {
            return Result(
                WriteOutcome::Refused,
                number + " of " + file + " starts beyond byte 65,535: it cannot be written");
        }
        if (at + size > bytes.size()) {
            return Result(WriteOutcome::Refused, number + " of " + file + " is cut short");
        }
        std::copy(icon.begin(), icon.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (answer == "OutOfRange") {
        return Result(WriteOutcome::Refused, number + " of " + file + " cannot be reached");
    } else {
        return Result(WriteOutcome::DimensionsDiffer, number + " of " + file + " is " + answer);
    }

    const std::string failed = ReplaceFileContents(path, old, bytes, write);
    if (!failed.empty()) {
        return Result(WriteOutcome::Failed, "Write of " + file + " failed: " + failed);
    }
    return Result(WriteOutcome::Written, {});
}

}  // namespace kelp
