// SPDX-License-Identifier: MIT
// LoadIcon on a file made of the input: it either ends the program with a
// message or reads exactly the bytes of icon n that the walk finds, hands
// them to the cache and gives everything back when the entry lets go. Every
// icon of a valid file that starts within reach and lies whole in the file
// loads.
#include <cstdint>
#include <string>

#include "fuzz_machine.hpp"
#include "icn/icn_file.hpp"
#include "icn/walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/system/program_exit.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelp;
    fuzz::InputReader in(data, size);
    const auto n = static_cast<std::int16_t>(in.Word());
    const fuzz::Bytes bytes = fuzz::IconFileBytes(in);
    fuzz::WriteWholeFile("LOAD.ICN", bytes);
    const icn::MemorySource mem(bytes);
    const int wanted = n < 1 ? 1 : n;

    fuzz::Machine m;
    bool loaded = false;
    {
        IconEntry entry;
        try {
            LoadIcon(m.platform.memory, m.objects.cache, "LOAD.ICN", n, entry);
            loaded = true;
        } catch (const ProgramExit& e) {
            fuzz::Check(e.message().starts_with("ERROR: "), "a failed load says why");
            fuzz::Check(m.objects.cache.size() == 0, "a failed load caches nothing");
        }
        if (loaded) {
            const std::uint64_t start = icn::Offset(mem, wanted);
            const auto header = mem.HeaderAt(start);
            fuzz::Check(header.has_value() && icn::UsableHeader(*header), "the icon has a header");
            const std::uint32_t bytesOfIcon = icn::ImageBytes(header->w1, header->h1);
            fuzz::Check(entry.width == header->w1 + 1 && entry.height == header->h1 + 1,
                        "the entry has the header's dimensions");
            fuzz::Check(start <= icn::kLastIconStart, "the icon starts within reach");
            fuzz::Check(entry.image.size() == bytesOfIcon && start + bytesOfIcon <= bytes.size(),
                        "the whole image was read");
            fuzz::Check(std::equal(entry.image.begin(), entry.image.end(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(start)),
                        "the image is the file's bytes of icon n");
            fuzz::Check(n < 1 || m.objects.cache.users("LOAD.ICN", n) == 1,
                        "the cache holds it once");
            entry.fileName = "LOAD.ICN";
            entry.iconNumber = n;
        }
    }
    if (loaded && n >= 1) {
        fuzz::Check(m.objects.cache.size() == 0, "the entry gave its image back");
    }

    // Every icon of a valid file that starts within reach and lies whole loads.
    const int next = icn::NextNumber(mem);
    if (!loaded && next != 0 && wanted < next) {
        const std::uint64_t start = icn::Offset(mem, wanted);
        const auto header = mem.HeaderAt(start);
        const bool whole =
            header && start + icn::ImageBytes(header->w1, header->h1) <= bytes.size();
        fuzz::Check(!(start <= icn::kLastIconStart && whole), "a whole icon within reach loads");
    }
    return 0;
}
