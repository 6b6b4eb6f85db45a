// SPDX-License-Identifier: MIT
#include "icntool/add_icon.hpp"

#include <filesystem>
#include <system_error>

#include "icn/edit.hpp"
#include "icn/header.hpp"
#include "icn/icn_file.hpp"
#include "icn/rewrite.hpp"
#include "icn/write.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_names.hpp"

namespace kelp::icntool {

namespace {

// Puts new icons into an icon file and prints the numbers they got. AddIcon and AddIcons both part
// on Missing: a file that does not exist is made whole through WriteAllOrNothing, while an
// existing one goes through WriteIcon or RewriteIconFile, whose result gives the numbers. Numbers
// are printed after the write has succeeded, so a failed call prints none. Neither function calls
// CheckIconSize or WritableName, so whoever calls them has to make those checks first.
std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The link itself is looked at, not its target, so a link that points nowhere counts as present.
// An error other than "not found" gives another type and also counts as present, which leaves the
// later read or write to report it.
bool Missing(const std::string& name) {
    std::error_code ec;
    return std::filesystem::symlink_status(ResolveFileName(name), ec).type() ==
           std::filesystem::file_type::not_found;
}

}  // namespace

std::optional<Placement> PlacementOption(const CommandLine& line, Streams& io, int& code) {
    if (line.has("--replace") && line.has("--append")) {
        code = WrongUsage(io, "--replace and --append do not go together");
        return std::nullopt;
    }
    // The 0 is the value that Placement takes as append.
    const std::optional<int> n = IconNumberOption(line, "--replace", 0, io, code);
    if (!n) return std::nullopt;
    return Placement{*n};
}

// Sizes below 1 are refused even with anySize, and before the subtraction further down, where
// width - 1 would turn a 0 into a huge unsigned number.
Result<void> CheckIconSize(int width, int height, bool anySize) {
    const std::string size = Size(width, height);
    if (width < 1 || height < 1) return Fail("an icon of " + size + " pixels has no pixels");
    if (!anySize) {
        if (width > kLargestEditorIcon || height > kLargestEditorIcon) {
            return Fail("the icon is " + size +
                        " pixels; the editor shows at most 64 x 64 (--any-size allows more)");
        }
        return {};
    }
    // AddIcon narrows both sizes to 16 bits, hence the limit of 32'767. ImageBytes is given the
    // last column and row, so 64 pixels go in as 63, and its 0 is taken as too large.
    if (width > 32'767 || height > 32'767 ||
        icn::ImageBytes(unsigned(width - 1), unsigned(height - 1)) == 0) {
        return Fail("an icon of " + size +
                    " pixels does not fit the 65,535 bytes an icon can hold");
    }
    return {};
}

int AddIcon(const std::string& iconFile, std::span<const std::uint8_t> image,
            const Placement& placement, Streams& io) {
    // The size comes from the buffer itself, so it cannot disagree with the pixels that are
    // written.
    const int width = image::Width(image);
    const int height = image::Height(image);

    if (Missing(iconFile)) {
        if (placement.replace > 0) {
            return Fail(io, iconFile + " does not exist: there is no icon " +
                                std::to_string(placement.replace) + " to replace");
        }
        // An icon file is its images end to end, so a single image is already a whole file and its
        // icon is number 1.
        const OutputFile made{ResolveFileName(iconFile),
                              std::vector<std::uint8_t>(image.begin(), image.end())};
        const Result<void> written = WriteAllOrNothing(std::span(&made, 1));
        if (!written) return Fail(io, written.reason());
        io.out << 1 << '\n';
        return kDone;
    }

    int code = kDone;
    const std::optional<IconFileContents> file = ReadIconFile(iconFile, io, code);
    if (!file) return code;
    // With 5 icons in the file an append asks for 6, which equals the count + 1 passed to
    // WriteIcon and so means append; replacing icon 3 passes 3 and 6.
    int n = file->count() + 1;
    if (placement.replace > 0) {
        n = placement.replace;
        const IconInFile* old = IconOf(*file, iconFile, n, io, code);
        if (old == nullptr) return code;
        if (old->width != width || old->height != height) {
            return Fail(io, iconFile + ": icon " + std::to_string(n) + " is " +
                                Size(old->width, old->height) + " pixels, the new one " +
                                Size(width, height) +
                                "; an icon is replaced only by one of the same width and height");
        }
    } else if (n > kLargestIconNumber) {
        return Fail(io, iconFile + " holds as many icons as can be numbered");
    }

    const icn::IconImage icon{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                              image};
    // The count read above is the one the write holds the file to: an append
    // lands after icons another program added since, a replace is refused
    // when the count has changed. The number printed is the icon's own.
    const WriteResult result = WriteIcon(iconFile, kTPImage, static_cast<std::int16_t>(n),
                                         static_cast<std::int16_t>(file->count() + 1), icon);
    if (!result.written()) return Fail(io, result.message);
    io.out << result.number << '\n';
    return kDone;
}

int AddIcons(const std::string& iconFile, std::span<const std::vector<std::uint8_t>> images,
             Streams& io) {
    // These are views into images, not copies, so images must stay alive until the write is done.
    std::vector<std::span<const std::uint8_t>> parts(images.begin(), images.end());
    const auto append = [&](std::span<const std::uint8_t> bytes) {
        return icn::WithIconsAppended(bytes, parts, iconFile);
    };
    int first = 1;
    if (Missing(iconFile)) {
        // A missing file is treated as one with no bytes, so the same function builds the contents
        // in both cases.
        Result<std::vector<std::uint8_t>> bytes = append({});
        if (!bytes) return Fail(io, bytes.reason());
        const OutputFile made{ResolveFileName(iconFile), std::move(*bytes)};
        const Result<void> written = WriteAllOrNothing(std::span(&made, 1));
        if (!written) return Fail(io, written.reason());
    } else {
        // The icons go after those the file holds when it is locked.
        const WriteResult result = RewriteIconFile(iconFile, std::nullopt, append);
        if (!result.written()) return Fail(io, result.message);
        // Three images added to a file of 5 leave the next number at 9, and 9 - 3 = 6 is the first
        // new one: 6, 7 and 8 are printed.
        first = result.nextIconNumber - static_cast<int>(images.size());
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        io.out << first + static_cast<int>(i) << '\n';
    return kDone;
}

bool WritableName(const std::string& iconFile, Streams& io, int& code) {
    if (!IsStandardInput(iconFile)) return true;
    code = WrongUsage(io, "the icon file to write cannot be -: name a file");
    return false;
}

}  // namespace kelp::icntool
