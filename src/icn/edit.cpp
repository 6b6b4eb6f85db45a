// SPDX-License-Identifier: MIT
#include "icn/edit.hpp"

#include <algorithm>
#include <string>

#include "icn/walk.hpp"

namespace kelp::icn {

namespace {

// Where an icon's bytes lie: [start, end), end cut to the end of the file.
struct Span {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    // False when the header asks for more bytes than the file has left.
    bool whole = true;
};

// The icons of a valid icon file; why not for any other file.
Result<std::vector<Span>> IconSpans(std::span<const std::uint8_t> file, std::string_view name) {
    const MemorySource source(file);
    // NextNumber is 0 for a file that is not valid; otherwise it is one more than the number of
    // icons, which the checks further down rely on.
    if (NextNumber(source) == 0) return Fail(std::string(name) + " is not a valid icon file");
    std::vector<Span> spans;
    WalkIcons(source, [&](std::uint64_t offset, const HeaderWords& h) {
        // The end follows from the header alone. An icon at offset 100 that needs 200 bytes in a
        // file of 250 would end at 300; its span is cut to 250 and marked as not whole.
        const std::uint64_t end = offset + ImageBytes(h.w1, h.h1);
        spans.push_back(
            Span{offset, std::min<std::uint64_t>(end, file.size()), end <= file.size()});
    });
    return spans;
}

Failure NoSuchIcon(std::string_view name, std::size_t count, int n) {
    return Fail(std::string(name) + " holds " + std::to_string(count) +
                (count == 1 ? " icon" : " icons") + "; there is no icon " + std::to_string(n));
}

// The icons in the order given, one after the other; why not when the new
// file is not an icon file with as many icons (an icon would start beyond
// the positions the walk counts).
Result<std::vector<std::uint8_t>> Joined(std::span<const std::uint8_t> file,
                                         std::span<const Span> order, std::string_view name) {
    std::vector<std::uint8_t> bytes;
    // Removing or reordering icons never needs more room than the old file took.
    bytes.reserve(file.size());
    for (const Span& s : order) {
        bytes.insert(bytes.end(), file.begin() + std::ptrdiff_t(s.start),
                     file.begin() + std::ptrdiff_t(s.end));
    }
    // The new bytes are walked again as a file of their own: three icons must give 4. A different
    // number means that the walk did not find the icons as they were laid down.
    if (NextNumber(MemorySource(bytes)) != int(order.size()) + 1) {
        return Fail("the icons of " + std::string(name) +
                    " cannot be put in that order: one would start beyond byte 131,070");
    }
    return bytes;
}

}  // namespace

Result<std::vector<std::uint8_t>> WithoutIcons(std::span<const std::uint8_t> file,
                                               std::span<const int> numbers,
                                               std::string_view name) {
    const Result<std::vector<Span>> spans = IconSpans(file, name);
    if (!spans) return spans.failure();
    // One flag per icon of the old file, so the numbers may come in any order and removing one
    // does not renumber the others: taking 1 and 3 out of four icons leaves the old 2 and 4.
    std::vector<bool> gone(spans->size(), false);
    for (const int n : numbers) {
        if (n < 1 || std::size_t(n) > spans->size()) return NoSuchIcon(name, spans->size(), n);
        if (gone[std::size_t(n - 1)]) {
            return Fail("icon " + std::to_string(n) + " is named twice");
        }
        gone[std::size_t(n - 1)] = true;
    }
    std::vector<Span> kept;
    for (std::size_t i = 0; i < spans->size(); ++i) {
        if (!gone[i]) kept.push_back((*spans)[i]);
    }
    return Joined(file, kept, name);
}

Result<std::vector<std::uint8_t>> WithIconMoved(std::span<const std::uint8_t> file, int from,
                                                int to, std::string_view name) {
    const Result<std::vector<Span>> spans = IconSpans(file, name);
    if (!spans) return spans.failure();
    const std::size_t count = spans->size();
    for (const int n : {from, to}) {
        // A file without icons ends here too, since no number lies in 1 to 0; the call to back()
        // below therefore has an element.
        if (n < 1 || std::size_t(n) > count) return NoSuchIcon(name, count, n);
    }
    std::vector<Span> order = *spans;
    // An icon that is cut short has to stay last, or the bytes of the icon after it would be read
    // as its missing ones. With four icons and the last cut short, 1 to 3 is allowed and 2 to 4 is
    // refused.
    if (!order.back().whole && (from == int(count) || to == int(count)) && from != to) {
        return Fail("the last icon of " + std::string(name) +
                    " is cut short: it cannot move, nor another take its place");
    }
    const Span moved = order[std::size_t(from - 1)];
    order.erase(order.begin() + (from - 1));
    // The position counts in the finished order, after the erase: in A B C D, moving 1 to 3 gives
    // B C A D, and moving 4 to 2 gives A D B C.
    order.insert(order.begin() + (to - 1), moved);
    return Joined(file, order, name);
}

Result<std::vector<std::uint8_t>> WithIconsAppended(
    std::span<const std::uint8_t> file, std::span<const std::span<const std::uint8_t>> images,
    std::string_view name) {
    const Result<std::vector<Span>> spans = IconSpans(file, name);
    if (!spans) return spans.failure();
    // New bytes placed behind a cut icon would be taken for the rest of it.
    if (!spans->empty() && !spans->back().whole) {
        return Fail("the last icon of " + std::string(name) + " is cut short");
    }
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    for (const std::span<const std::uint8_t> image : images) {
        // The size so far is the offset at which the next icon starts, so it is tested before each
        // image. Only the start is limited; the icon itself may run past that point.
        if (bytes.size() > kLastIconStart) {
            return Fail(std::string(name) + " is full: an icon must start below byte 65,536");
        }
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    // Each image must count as exactly one icon: five icons and two images have to give 8. This
    // catches an image whose length does not fit its own header.
    if (NextNumber(MemorySource(bytes)) != int(spans->size() + images.size()) + 1) {
        return Fail("the new icons do not make " + std::string(name) + " a valid icon file");
    }
    return bytes;
}

}  // namespace kelp::icn
