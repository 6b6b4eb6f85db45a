// SPDX-License-Identifier: MIT
// The caption renderer on a caption and its numbers from the input: it
// finishes without reading past the text, draws inside the framebuffer
// whatever the position and size, and leaves the colour and the line
// settings as it found them.
#include <cstdint>
#include <string>

#include "fuzz_machine.hpp"
#include "iconlib/caption.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelp;
    fuzz::InputReader in(data, size);
    fuzz::Machine m;
    Graphics& g = m.gfx();
    const int colour = in.Byte() & 15;
    g.setcolor(colour);
    const int x = static_cast<std::int16_t>(in.Word());
    const int y = static_cast<std::int16_t>(in.Word());
    const int lineCount = static_cast<std::int8_t>(in.Byte());
    const int lineGap = static_cast<std::int8_t>(in.Byte());
    const int font = in.Byte() % 12;
    const int charSize = static_cast<std::int8_t>(in.Byte());
    const int highlight = in.Byte() & 15;
    std::int16_t penX = static_cast<std::int16_t>(in.Word());
    std::int16_t penY = static_cast<std::int16_t>(in.Word());
    const std::string text = in.RestAsText();

    const LineSettings lines = g.getlinesettings();
    DrawCaption(m.ctx, x, y, lineCount, lineGap, font, charSize, text, highlight, penX, penY);
    fuzz::Check(g.getcolor() == colour, "the colour is put back");
    const LineSettings now = g.getlinesettings();
    fuzz::Check(now.style == lines.style && now.pattern == lines.pattern &&
                    now.thickness == lines.thickness,
                "the line settings are put back");
    return 0;
}
