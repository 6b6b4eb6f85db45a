// SPDX-License-Identifier: MIT
// The palette file reader on the input's text: it reads a whole palette or
// says why not; a palette it read, written out again, reads back as the same
// table (names filled with blanks to 18 characters); reading the input from
// a file gives the same answer.
#include <cstdint>
#include <string>

#include "fuzz_machine.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelp;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Result<PaletteTable> parsed = ParsePaletteText(text);

    fuzz::WriteWholeFile("FUZZ.RGB", {data, size});
    PaletteTable table = DefaultPalette();
    const PaletteRead read = ReadPaletteFile("FUZZ.RGB", table);
    fuzz::Check((read.outcome == PaletteReadOutcome::Read) == parsed.ok(),
                "the file reads as its text parses");
    fuzz::Check(
        read.outcome == PaletteReadOutcome::Read ? table == *parsed : table == DefaultPalette(),
        "the table is replaced only by a whole palette");
    if (!parsed) {
        fuzz::Check(read.message.find(parsed.reason()) != std::string::npos,
                    "the message says why");
        return 0;
    }

    PaletteTable padded = *parsed;
    for (PaletteEntry& entry : padded) {
        fuzz::Check(entry.name.size() <= kColourNameLength, "a name has at most 18 characters");
        entry.name.resize(kColourNameLength, ' ');
    }
    const Result<PaletteTable> again = ParsePaletteText(PaletteFileText(*parsed));
    fuzz::Check(again.ok(), "a palette that was read can be read again once written");
    fuzz::Check(again.ok() && *again == padded, "written and read again, the table is the same");
    return 0;
}
