// SPDX-License-Identifier: MIT
#pragma once

// The walks over the headers of an icon file held in memory: counting its
// icons, finding one, the largest dimensions. Shared by the editor, icntool
// and WriteIcon.

#include <cstdint>
#include <span>
#include <string>

#include "icn/header.hpp"
#include "platform/system/result.hpp"

namespace kelp::icn {

// What the walk to icon n found.
struct IconSize {
    enum class Answer {
        Found,       // icon n is there: width x height
        PastEnd,     // the file holds fewer than n icons
        OutOfRange,  // the walk cannot finish (see Dimensions)
    };
    Answer answer = Answer::OutOfRange;
    int width = 0;
    int height = 0;

    bool found() const { return answer == Answer::Found; }
    bool Is(int w, int h) const { return found() && width == w && height == h; }
    // "WxH" (e.g. "32x20"), "EOF" or "OutOfRange", as the walk names them.
    std::string Text() const;
};

// The dimensions of icon n; PastEnd when the file has fewer than n icons,
// OutOfRange when the walk cannot finish (n below 1, a header cut by the end
// of the file, an icon beyond the counted positions, 65,535 steps).
IconSize Dimensions(const MemorySource& src, int n);

// The byte offset of icon n (0 for n <= 1); when the file ends first, the end
// of the last icon. Not limited to 16 bits.
std::uint64_t Offset(const MemorySource& src, int n);

// Why a walk over the headers from the start of the file ended.
enum class WalkEnd {
    EndOfFile,     // the position reached or passed the end: a valid icon file
    CutHeader,     // fewer than 4 bytes are left at a header's position
    BadHeader,     // width - 1 or height - 1 is 32,767 or more
    NoImageSize,   // the image would be larger than 65,535 bytes
    BeyondReach,   // an icon starts beyond the counted positions
    TooManyIcons,  // the walk stepped over 65,535 icons
};

struct WalkStop {
    WalkEnd end = WalkEnd::EndOfFile;
    std::uint64_t position = 0;  // where the walk stopped
    int icons = 0;               // the icons it stepped over
    HeaderWords header;          // the header read there (BadHeader, NoImageSize)
};

// The walk that decides whether a file is a valid icon file: from offset 0
// over usable headers, each starting within the counted positions, until the
// end of the file. visit(offset, header) is called for every icon stepped
// over; a last icon cut short by the end of the file is stepped over too.
template <class Visit>
WalkStop WalkIcons(const MemorySource& src, Visit&& visit) {
    WalkStop stop;
    while (stop.position < src.size()) {
        if (stop.position > kLastCountedStart) {
            stop.end = WalkEnd::BeyondReach;
            return stop;
        }
        const std::optional<HeaderWords> h = src.HeaderAt(stop.position);
        if (!h) {
            stop.end = WalkEnd::CutHeader;
            return stop;
        }
        if (!UsableHeader(*h)) {
            stop.end =
                h->w1 >= 32'767 || h->h1 >= 32'767 ? WalkEnd::BadHeader : WalkEnd::NoImageSize;
            stop.header = *h;
            return stop;
        }
        visit(stop.position, *h);
        stop.position += ImageBytes(h->w1, h->h1);
        if (++stop.icons == kMaxSteps) {
            stop.end = WalkEnd::TooManyIcons;
            return stop;
        }
    }
    return stop;
}

// Largest width - 1 and height - 1 over the icons the walk can step over.
HeaderWords MaxDimensions(const MemorySource& src);

// count + 1 for a valid icon file, 0 for a file that is not one: the walk
// must reach the end of the file over usable headers, each starting within
// the counted positions; a last icon cut short by the end still counts.
int NextNumber(const MemorySource& src);

// Where an icon lies in the file.
struct IconPlace {
    std::uint64_t start = 0;
    HeaderWords header;
    std::uint32_t size() const { return ImageBytes(header.w1, header.h1); }
};

// Where icon n (n <= 1: the first) lies, for reading or writing it: at a
// header the walk steps over, within the byte positions reading holds.
// Otherwise why not: "the file holds only 2 icons", "icon 3 starts beyond
// byte 65,535", "the file ends inside the header of icon 2", "icon 2 has no
// valid header". The icon itself may still run past the end (ImageAt).
Result<IconPlace> FindIcon(const MemorySource& src, int n);

// The whole image of the icon at place; "the file ends inside the icon"
// when the bytes end first.
Result<std::span<const std::uint8_t>> ImageAt(const MemorySource& src, const IconPlace& place);

}  // namespace kelp::icn
