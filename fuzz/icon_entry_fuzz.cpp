// SPDX-License-Identifier: MIT
// Button-spec strings from the input, built into entries over a small icon
// file and drawn: building either ends the program with a message or gives
// a chain whose alternative lists hold as many images as they count, and
// letting go of the chain gives every image and every byte back.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_machine.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/system/program_exit.hpp"

namespace {

// Three icons of 3 x 2, 2 x 2 and 4 x 1 pixels: the file A.ICN that specs
// can name.
kelp::fuzz::Bytes LibraryBytes() {
    kelp::fuzz::Bytes b;
    const auto icon = [&b](int w, int h, std::uint8_t fill) {
        b.insert(b.end(),
                 {static_cast<std::uint8_t>(w - 1), 0, static_cast<std::uint8_t>(h - 1), 0});
        b.insert(b.end(), kelp::icn::ImageBytes(w - 1, h - 1) - 4, fill);
    };
    icon(3, 2, 0x55);
    icon(2, 2, 0xC0);
    icon(4, 1, 0xF0);
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelp;
    if (!std::filesystem::exists("A.ICN")) fuzz::WriteWholeFile("A.ICN", LibraryBytes());
    fuzz::InputReader in(data, size);
    const std::uint8_t flags = in.Byte();
    const std::uint8_t mode = flags % 3;
    const int originX = static_cast<std::int16_t>(in.Word());
    const int originY = static_cast<std::int16_t>(in.Word());
    const std::string spec = in.RestAsText();

    fuzz::Machine m;
    const std::size_t inUse = m.platform.memory.inUse();
    // The program draws with the selection table's recording off; on, the
    // table takes the drawn items.
    m.objects.selection.SetRecording(flags & 4);
    {
        IconEntry entry;
        try {
            entry.InitFromSpec(m.ctx, spec, mode);
        } catch (const ProgramExit& e) {
            // The program ends here: nothing is drawn, but all is given back.
            fuzz::Check(e.message().starts_with("ERROR: "), "a failed build says why");
            entry.Done();
        }
        for (const IconEntry* e = &entry; e != nullptr; e = e->next.get()) {
            fuzz::Check(e->caption.size() <= 20, "a caption has at most 20 characters");
            fuzz::Check(e->fileName.size() <= 12, "a file name has at most 12 characters");
            fuzz::Check((e->width == 0) == e->image.empty(), "an entry has an image or none");
            if (e->altImages) {
                fuzz::Check(e->altImages->items.size() ==
                                static_cast<std::size_t>(std::max<int>(e->altImages->count, 0)),
                            "an alternative list holds as many images as it counts");
            }
        }
        DrawEntry(m.ctx, originX, originY, 1, 0, 0, 1, 1, 0, entry);
        DrawChain(m.ctx, originX, originY, 1, 0, 0, 1, 1, 0, entry);
    }
    fuzz::Check(m.objects.cache.size() == 0, "every cached image was given back");
    const SelectionTable& table = m.objects.selection;
    fuzz::Check(table.count() < SelectionTable::kZoneRecords, "the zone list keeps its end marker");
    fuzz::Check(m.platform.memory.inUse() ==
                    inUse + static_cast<std::size_t>(table.count()) * SelectionTable::kItemBytes,
                "every byte but the recorded items' was given back");
    return 0;
}
