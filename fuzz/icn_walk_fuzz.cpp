// SPDX-License-Identifier: MIT
// The header walk of icon files and every operation that counts with it,
// on a file made of the input: the operations on the file's one read agree
// with the walk over its bytes in memory, and the answers agree with one
// another.
#include <cstdint>
#include <string>

#include "fuzz_machine.hpp"
#include "icn/icn_file.hpp"
#include "icn/snapshot.hpp"
#include "icn/walk.hpp"

namespace {

using namespace kelp;

bool IsDimensions(const std::string& s) {
    const std::size_t x = s.find('x');
    return x != std::string::npos && x > 0 && x + 1 < s.size() &&
           s.find_first_not_of("0123456789x") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader in(data, size);
    const auto n = static_cast<std::int16_t>(in.Word());
    const fuzz::Bytes bytes = fuzz::IconFileBytes(in);
    const icn::MemorySource mem(bytes);
    fuzz::WriteWholeFile("WALK.ICN", bytes);

    // The operations on the file's read give what the walk gives over the
    // bytes.
    const Result<IconFileSnapshot> read = ReadIconFile("WALK.ICN");
    fuzz::Check(read.ok(), "a regular file is read");
    const IconFileSnapshot& file = *read;
    const std::optional<icn::IconSize> answer = IconDimensions(file, kTPImage, n);
    fuzz::Check(answer.has_value(), "IconDimensions answers for icon files");
    const std::string dims = answer->Text();
    fuzz::Check(dims == icn::Dimensions(mem, n).Text(), "IconDimensions is the walk's");
    fuzz::Check(dims == "EOF" || dims == "OutOfRange" || (answer->found() && IsDimensions(dims)),
                "IconDimensions answers WxH, EOF or OutOfRange");
    const std::uint64_t offset = icn::Offset(mem, n);
    fuzz::Check(IconByteOffset(file, kTPImage, n) == std::min<std::uint64_t>(offset, 65'535),
                "IconByteOffset is the walk's, held to 16 bits");
    fuzz::Check(IconWithinReach(file, kTPImage, n) == (offset <= icn::kLastIconStart),
                "IconWithinReach follows the offset");
    const icn::HeaderWords max = icn::MaxDimensions(mem);
    const icn::HeaderWords fileMax = MaxIconDimensions(file, kTPImage);
    fuzz::Check(fileMax.w1 == max.w1 && fileMax.h1 == max.h1, "MaxIconDimensions is the walk's");
    const int next = NextIconNumber(file, kTPImage);
    fuzz::Check(next == icn::NextNumber(mem), "NextIconNumber is the walk's");
    fuzz::Check(next >= 0 && next <= icn::kMaxSteps, "the next number is within its range");
    fuzz::Check(bytes.size() <= icn::kMaxFileBytes || next == 0,
                "no file longer than the walks reach is valid");
    if (next == 0) return 0;

    // A valid file: each icon up to the count has its dimensions, starts
    // where the one before ends, and the next number is the end.
    const int count = next - 1;
    fuzz::Check(icn::Dimensions(mem, next).answer == icn::IconSize::Answer::PastEnd,
                "the next number is past the end");
    fuzz::Check(icn::Offset(mem, next) >= bytes.size(), "the last icon reaches the end");
    std::uint16_t seenW1 = 0, seenH1 = 0;
    std::uint64_t start = 0;
    const int checked = count < 64 ? count : 64;
    for (int k = 1; k <= checked; ++k) {
        fuzz::Check(icn::Offset(mem, k) == start, "icon k starts where icon k - 1 ends");
        const auto header = mem.HeaderAt(start);
        fuzz::Check(header.has_value() && icn::UsableHeader(*header), "every header is usable");
        fuzz::Check(icn::Dimensions(mem, k).Is(header->w1 + 1, header->h1 + 1),
                    "the dimensions are those of icon k's header");
        const Result<icn::IconPlace> place = icn::FindIcon(mem, k);
        fuzz::Check(start > icn::kLastIconStart || (place && place->start == start),
                    "FindIcon finds icon k within reach where the walk steps onto it");
        seenW1 = std::max(seenW1, header->w1);
        seenH1 = std::max(seenH1, header->h1);
        start += icn::ImageBytes(header->w1, header->h1);
    }
    if (checked == count) {
        fuzz::Check(seenW1 == max.w1 && seenH1 == max.h1, "the largest dimensions are the icons'");
    }
    return 0;
}
