// SPDX-License-Identifier: MIT
#include "icn/walk.hpp"

#include <algorithm>

namespace kelp::icn {

// Walks an icon file from header to header, each image's size giving the next position. Dimensions
// and Offset step over any header that has an image size, while MaxDimensions and NextNumber go
// through WalkIcons, which also limits the header words. FindIcon is bound to byte positions and
// explains a failure; the place it gives goes to ImageAt, which checks that the image's bytes are
// there.
std::string IconSize::Text() const {
    switch (answer) {
        case Answer::Found:
            return std::to_string(width) + "x" + std::to_string(height);
        case Answer::PastEnd:
            return "EOF";
        case Answer::OutOfRange:
            break;
    }
    return "OutOfRange";
}

IconSize Dimensions(const MemorySource& src, int n) {
    const IconSize outOfRange{IconSize::Answer::OutOfRange};
    if (n < 1) return outOfRange;
    std::uint64_t pos = 0;
    int steps = 0;
    HeaderWords last;
    while (pos < src.size() && steps < n && steps < kMaxSteps) {
        if (pos > kLastCountedStart) return outOfRange;
        const std::optional<HeaderWords> h = src.HeaderAt(pos);
        if (!h) return outOfRange;
        last = *h;
        const std::uint32_t size = ImageBytes(h->w1, h->h1);
        if (size == 0) {
            // The walk does not advance: it reads this header until it stops.
            steps = std::min(n, kMaxSteps);
            break;
        }
        pos += size;
        ++steps;
    }
    // Reaching the end is no failure if icon n was the last one stepped over: with two icons, n =
    // 2 ends with steps at 2 and is found, n = 3 also ends at 2 and is PastEnd.
    if (pos >= src.size() && steps != n) return IconSize{IconSize::Answer::PastEnd};
    if (steps == kMaxSteps) return outOfRange;
    return IconSize{IconSize::Answer::Found, last.w1 + 1, last.h1 + 1};
}

std::uint64_t Offset(const MemorySource& src, int n) {
    std::uint64_t pos = 0;
    // Steps over n - 1 icons: with two 32x20 icons of 326 bytes each, n = 3 gives 652. If the last
    // icon is cut short, the result lies beyond the file's size, which is how WriteIcon notices
    // it.
    for (int steps = 1; steps < n && pos < src.size(); ++steps) {
        if (pos > kLastCountedStart) break;
        const std::optional<HeaderWords> h = src.HeaderAt(pos);
        if (!h) break;
        const std::uint32_t size = ImageBytes(h->w1, h->h1);
        if (size == 0) break;  // the walk stays here until the steps run out
        pos += size;
    }
    return pos;
}

HeaderWords MaxDimensions(const MemorySource& src) {
    HeaderWords max;
    WalkIcons(src, [&max](std::uint64_t, const HeaderWords& h) {
        // Each maximum is kept by itself, so the two may come from different icons: 64x8 and 8x64
        // give 63 and 63.
        max.w1 = std::max(max.w1, h.w1);
        max.h1 = std::max(max.h1, h.h1);
    });
    return max;
}

int NextNumber(const MemorySource& src) {
    const WalkStop stop = WalkIcons(src, [](std::uint64_t, const HeaderWords&) {});
    // An empty file ends the walk at once with no icons and gives 1, so it is valid and its first
    // icon can be appended.
    return stop.end == WalkEnd::EndOfFile ? stop.icons + 1 : 0;
}

Result<IconPlace> FindIcon(const MemorySource& src, int n) {
    const int wanted = std::max(n, 1);
    std::uint64_t pos = 0;
    for (int i = 1;; ++i) {
        if (pos >= src.size()) {
            return Fail("the file holds only " + std::to_string(i - 1) +
                        (i == 2 ? " icon" : " icons"));
        }
        if (pos > kLastIconStart) {
            return Fail("icon " + std::to_string(i) + " starts beyond byte 65,535");
        }
        const std::optional<HeaderWords> read = src.HeaderAt(pos);
        if (!read) return Fail("the file ends inside the header of icon " + std::to_string(i));
        if (!UsableHeader(*read)) return Fail("icon " + std::to_string(i) + " has no valid header");
        if (i == wanted) return IconPlace{pos, *read};
        // Cannot stand still: UsableHeader has ruled out a size of 0, so the loop reaches icon n,
        // the end or the byte limit.
        pos += ImageBytes(read->w1, read->h1);
    }
}

Result<std::span<const std::uint8_t>> ImageAt(const MemorySource& src, const IconPlace& place) {
    // Must come before subspan, which does not check its range. The span returned is a view of the
    // source's bytes and lasts only as long as they do.
    if (place.start + place.size() > src.size()) return Fail("the file ends inside the icon");
    return src.bytes().subspan(static_cast<std::size_t>(place.start), place.size());
}

}  // namespace kelp::icn
