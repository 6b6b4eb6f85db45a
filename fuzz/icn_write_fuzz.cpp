// SPDX-License-Identifier: MIT
// The icon-file reader and writer on a file made of the input: one read of
// it holds its bytes and counts as the walk over them counts; icon k loads
// from that read exactly when it lies whole in it; WriteIcon at n, with a
// count the caller believes, writes only what its rules allow (an append at
// the believed next number, after the icons the file really holds; a replace
// of an icon of the same size when the count is the believed one), a
// reported write is really there and the rest of the file as it was, and
// anything not written leaves the file untouched.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_machine.hpp"
#include "icn/icn_file.hpp"
#include "icn/walk.hpp"
#include "icn/write.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/program_exit.hpp"

namespace {

using namespace kelp;

// The whole file as it is now.
fuzz::Bytes ReadBack(const char* name) {
    std::ifstream in(name, std::ios::binary);
    fuzz::Check(in.good(), "the file can be read back");
    return fuzz::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr const char* kName = "IO.ICN";
    fuzz::InputReader in(data, size);
    const auto n = static_cast<std::int16_t>(in.Word());
    const std::uint8_t belief = in.Byte();
    const auto anyBelief = static_cast<std::int16_t>(in.Word());
    const auto k = static_cast<std::int16_t>(in.Word());
    const int width = in.Byte() % 64 + 1;
    const int height = in.Byte() % 64 + 1;
    const std::uint8_t colours = in.Byte();
    const fuzz::Bytes bytes = fuzz::IconFileBytes(in);
    fuzz::WriteWholeFile(kName, bytes);
    const icn::MemorySource mem(bytes);

    // One read holds the file, as far as a walk can reach.
    const Result<IconFileSnapshot> read = ReadIconFile(kName);
    fuzz::Check(read.ok(), "a regular file is read");
    const IconFileSnapshot& file = *read;
    const std::size_t kept = std::min<std::size_t>(bytes.size(), kSnapshotBytes);
    fuzz::Check(file.bytes.size() == kept &&
                    std::equal(file.bytes.begin(), file.bytes.end(), bytes.begin()),
                "the read holds the file's bytes");
    fuzz::Check(file.tooLong() == (bytes.size() > icn::kMaxFileBytes),
                "a file longer than icon files can be shows as one");
    const int next = NextIconNumber(file, kTPImage);
    fuzz::Check(next == icn::NextNumber(mem), "the read counts as the walk counts");

    // Icon k loads from the read exactly when it lies whole in it.
    if (k >= 1) {
        MemoryBudget memory;
        ImageCache cache(memory);
        const bool whole = IconWhole(file, kTPImage, k);
        bool loaded = false;
        {
            IconEntry entry;
            try {
                LoadIcon(memory, cache, file, kName, k, entry);
                loaded = true;
                const std::uint64_t start = icn::Offset(mem, k);
                fuzz::Check(start + entry.image.size() <= bytes.size() &&
                                std::equal(entry.image.begin(), entry.image.end(),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(start)),
                            "the loaded icon is the file's bytes of icon k");
                entry.fileName = kName;
                entry.iconNumber = k;
            } catch (const ProgramExit& e) {
                fuzz::Check(e.message().starts_with("ERROR: Read of icon "),
                            "a failed load says why");
            }
        }
        fuzz::Check(loaded == whole, "an icon loads exactly when it lies whole in the file");
        fuzz::Check(cache.size() == 0 && memory.inUse() == 0, "a load gives everything back");
    }

    // WriteIcon at n with a believed count: the honest one, an append's, one
    // off either way, or any.
    std::int16_t believed = static_cast<std::int16_t>(next);
    switch (belief % 5) {
        case 1:
            believed = n;
            break;
        case 2:
            believed = static_cast<std::int16_t>(next - 1);
            break;
        case 3:
            believed = static_cast<std::int16_t>(next + 1);
            break;
        case 4:
            believed = anyBelief;
            break;
        default:
            break;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((colours + i * 7) % 16);
    const std::vector<std::uint8_t> icon = image::Encode(width, height, pixels);
    const icn::IconImage image{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                               icon};
    const WriteResult result = WriteIcon(kName, kTPImage, n, believed, image);
    const fuzz::Bytes after = ReadBack(kName);

    if (!result.written()) {
        fuzz::Check(after == bytes, "a write that is not reported leaves the file untouched");
        fuzz::Check(result.outcome != WriteOutcome::Changed || (n < believed && next != believed),
                    "only a replace in a file whose count changed is refused as changed");
        fuzz::Check(!result.message.empty(), "a write that is not done says why");
    } else {
        fuzz::Check(next != 0 && n >= 1 && n <= believed, "only a valid file is written");
        const std::uint64_t at = icn::Offset(icn::MemorySource(after), result.number);
        fuzz::Check(at <= icn::kLastIconStart && at + icon.size() <= after.size() &&
                        std::equal(icon.begin(), icon.end(),
                                   after.begin() + static_cast<std::ptrdiff_t>(at)),
                    "the reported icon is in the file where its number says");
        fuzz::Check(result.nextIconNumber == icn::NextNumber(icn::MemorySource(after)),
                    "the reported count is the file's");
        fuzz::Check(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                               after.begin()),
                    "the icons before it are as they were");
        if (n == believed) {
            fuzz::Check(result.number == next && at == bytes.size() &&
                            after.size() == bytes.size() + icon.size(),
                        "an append lands after the icons the file holds");
        } else {
            fuzz::Check(
                next == believed && result.number == n && after.size() == bytes.size() &&
                    std::equal(after.begin() + static_cast<std::ptrdiff_t>(at + icon.size()),
                               after.end(),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + icon.size())),
                "a replace changes icon n only, in a file counted right");
            fuzz::Check(icn::Dimensions(mem, n).Is(width, height),
                        "a replace takes an icon of the same size");
        }
    }
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = e.path().filename().string();
        fuzz::Check(name == kName || !name.starts_with(".IO.ICN"), "no temporary file is left");
    }
    return 0;
}
