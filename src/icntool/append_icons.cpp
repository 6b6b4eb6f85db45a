// SPDX-License-Identifier: MIT
#include "icntool/append_icons.hpp"

#include <filesystem>
#include <system_error>

#include "icntool/icon_file_contents.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/input_file.hpp"
#include "icntool/output_files.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp::icntool {

// Appends several icons to an icon file in one write, and hands a single icon on to AddIcon, the
// one case in which a replace is possible. The old bytes are read and checked, the images are
// joined on in memory, and the result is checked again as a whole icon file before anything is
// written. A refusal at any of these steps therefore leaves the file untouched. Numbers are
// printed last, from the counts before and after.
int AddIcons(const std::string& iconFile, std::span<const std::vector<std::uint8_t>> images,
             const Placement& placement, Streams& io) {
    if (images.size() == 1) return AddIcon(iconFile, images.front(), placement, io);
    const int added = static_cast<int>(images.size());
    if (placement.replace > 0) {
        return Fail(io, iconFile + ": --replace puts one icon in the place of another, not " +
                            std::to_string(added));
    }
    const std::filesystem::path path = ResolveFileName(iconFile);
    std::error_code ec;
    const bool missing =
        std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
    // Stays empty for a missing file, which then goes through the same checks as one that was
    // read.
    std::vector<std::uint8_t> old;
    if (!missing) {
        Result<std::vector<std::uint8_t>> read = ReadInputFile(path.string());
        if (!read) return Fail(io, read.reason());
        old = std::move(*read);
    }
    const IconFileContents before(old, old.size());
    if (!before.valid()) return Fail(io, iconFile + " is not a valid icon file: " + before.fault());
    // Images put after a partial icon would be taken for the rest of it, so such a file is
    // refused.
    if (!before.cutShort().empty()) {
        return Fail(io, "the last icon of " + iconFile + " is cut short");
    }
    std::vector<std::uint8_t> bytes = old;
    for (const std::vector<std::uint8_t>& image : images)
        bytes.insert(bytes.end(), image.begin(), image.end());
    const IconFileContents after(bytes, bytes.size());
    if (!after.valid()) {
        return Fail(io, iconFile + " cannot take " + std::to_string(added) +
                            " more icons: it would not be a valid icon file: " + after.fault());
    }
    // The count must grow by exactly the number of images: 5 icons and 3 images have to give 8. A
    // buffer that does not read back as one icon is caught here.
    if (after.count() > kLargestIconNumber || after.count() != before.count() + added) {
        return Fail(io, iconFile + " cannot take " + std::to_string(added) +
                            " more icons: it would hold more than can be numbered");
    }

    if (missing) {
        const OutputFile made{path, std::move(bytes)};
        const Result<void> written = WriteAllOrNothing(std::span(&made, 1));
        if (!written) return Fail(io, written.reason());
    } else {
        const Result<void> written = ReplaceFileContents(path, old, bytes);
        if (!written) return Fail(io, iconFile + " cannot be written: " + written.reason());
    }
    // Going from 5 icons to 8 prints 6, 7 and 8.
    for (int n = before.count() + 1; n <= after.count(); ++n)
        io.out << n << '\n';
    return kDone;
}

}  // namespace kelp::icntool
