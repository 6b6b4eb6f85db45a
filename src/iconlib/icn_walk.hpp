// SPDX-License-Identifier: MIT
#pragma once

// The walk over the headers of an icon file, shared by the operations that
// count icons and by WriteIcon (which walks its in-memory copy of the file).
// A source gives its length and the two header words at a position, or none
// when fewer than 4 bytes are left there.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelp::icn {

struct HeaderWords {
    std::uint16_t w1 = 0;  // width - 1
    std::uint16_t h1 = 0;  // height - 1
};

// Positions inside an icon file are 16-bit quantities. The walks that count
// icons hold them in units of 2 bytes (image sizes are even), so they reach
// icons that start up to this byte offset, and stop beyond it.
inline constexpr std::uint64_t kLastCountedStart = 131'070;
// Reading and writing an icon hold its position in bytes: an icon that
// starts beyond this offset can be counted but neither read nor replaced.
inline constexpr std::uint64_t kLastIconStart = 65'535;
// The longest icon file the walks can count: an icon starting at the last
// counted position, with the largest image.
inline constexpr std::uint64_t kMaxFileBytes = kLastCountedStart + 65'535;
// The walks stop counting at this many steps.
inline constexpr int kMaxSteps = 65'535;

// Image size of a (w1 + 1) x (h1 + 1) icon: 6 + 4 * B * H, or 0 above
// 65,535 bytes, as imagesize reports it.
inline std::uint32_t ImageBytes(std::uint32_t w1, std::uint32_t h1) {
    const std::uint64_t size =
        6 + std::uint64_t{4} * ((std::uint64_t{w1} + 1 + 7) / 8) * (std::uint64_t{h1} + 1);
    return size > 65'535 ? 0 : static_cast<std::uint32_t>(size);
}

// A header that the walk can step over: both words below 32,767 and a size.
inline bool UsableHeader(const HeaderWords& h) {
    return h.w1 < 32'767 && h.h1 < 32'767 && ImageBytes(h.w1, h.h1) != 0;
}

// A source over bytes held in memory.
class MemorySource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const { return bytes_.size(); }
    std::optional<HeaderWords> HeaderAt(std::uint64_t pos) const {
        if (pos + 4 > bytes_.size()) return std::nullopt;
        const auto word = [&](std::uint64_t at) {
            return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
        };
        return HeaderWords{word(pos), word(pos + 2)};
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// The dimensions of icon n as "WxH", "EOF" when the file has fewer than n
// icons, "OutOfRange" when the walk cannot finish (n below 1, a header cut by
// the end of the file, an icon beyond the counted positions, 65,535 steps).
template <class Source>
std::string Dimensions(const Source& src, int n) {
    if (n < 1) return "OutOfRange";
    std::uint64_t pos = 0;
    int steps = 0;
    HeaderWords last;
    while (pos < src.size() && steps < n && steps < kMaxSteps) {
        if (pos > kLastCountedStart) return "OutOfRange";
        const std::optional<HeaderWords> h = src.HeaderAt(pos);
        if (!h) return "OutOfRange";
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
    if (pos >= src.size() && steps != n) return "EOF";
    if (steps == kMaxSteps) return "OutOfRange";
    return std::to_string(last.w1 + 1) + "x" + std::to_string(last.h1 + 1);
}

// The byte offset of icon n (0 for n <= 1); when the file ends first, the end
// of the last icon. Not limited to 16 bits.
template <class Source>
std::uint64_t Offset(const Source& src, int n) {
    std::uint64_t pos = 0;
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
template <class Source, class Visit>
WalkStop WalkIcons(const Source& src, Visit&& visit) {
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
template <class Source>
HeaderWords MaxDimensions(const Source& src) {
    HeaderWords max;
    WalkIcons(src, [&max](std::uint64_t, const HeaderWords& h) {
        max.w1 = std::max(max.w1, h.w1);
        max.h1 = std::max(max.h1, h.h1);
    });
    return max;
}

// count + 1 for a valid icon file, 0 for a file that is not one: the walk
// must reach the end of the file over usable headers, each starting within
// the counted positions; a last icon cut short by the end still counts.
template <class Source>
int NextNumber(const Source& src) {
    const WalkStop stop = WalkIcons(src, [](std::uint64_t, const HeaderWords&) {});
    return stop.end == WalkEnd::EndOfFile ? stop.icons + 1 : 0;
}

}  // namespace kelp::icn
