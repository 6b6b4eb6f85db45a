// SPDX-License-Identifier: MIT
#pragma once

// The header of an icon in an icon file and the limits of the walks over
// the headers. An icon is an ImageBuffer: width - 1 and height - 1 as
// little-endian 16-bit words, then the planes; the file is these buffers
// one after the other, with no header of its own.

#include <cstdint>
#include <optional>
#include <span>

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
// The largest image, in bytes.
inline constexpr std::uint32_t kLargestImage = 65'535;
// The longest icon file the walks can count: an icon starting at the last
// counted position, with the largest image.
inline constexpr std::uint64_t kMaxFileBytes = kLastCountedStart + kLargestImage;
// The walks stop counting at this many steps.
inline constexpr int kMaxSteps = 65'535;

// Image size of a (w1 + 1) x (h1 + 1) icon: 6 + 4 * B * H, or 0 above
// 65,535 bytes, as imagesize reports it.
inline std::uint32_t ImageBytes(std::uint32_t w1, std::uint32_t h1) {
    const std::uint64_t size =
        6 + std::uint64_t{4} * ((std::uint64_t{w1} + 1 + 7) / 8) * (std::uint64_t{h1} + 1);
    return size > kLargestImage ? 0 : static_cast<std::uint32_t>(size);
}

// A header that the walk can step over: both words below 32,767 and a size.
inline bool UsableHeader(const HeaderWords& h) {
    return h.w1 < 32'767 && h.h1 < 32'767 && ImageBytes(h.w1, h.h1) != 0;
}

// The little-endian 16-bit word at byte at; none when fewer than 2 bytes are
// left there. The one decoder of the file's words.
inline std::optional<std::uint16_t> WordAt(std::span<const std::uint8_t> bytes, std::uint64_t at) {
    if (at > bytes.size() || bytes.size() - at < 2) return std::nullopt;
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The bytes of an icon file held in memory, as the walks read them.
class MemorySource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // The two header words at pos, or none when fewer than 4 bytes are left
    // there.
    std::optional<HeaderWords> HeaderAt(std::uint64_t pos) const {
        const std::optional<std::uint16_t> w1 = WordAt(bytes_, pos);
        const std::optional<std::uint16_t> h1 = WordAt(bytes_, pos + 2);
        if (!w1 || !h1) return std::nullopt;
        return HeaderWords{*w1, *h1};
    }

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace kelp::icn
