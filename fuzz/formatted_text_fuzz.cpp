// SPDX-License-Identifier: MIT
// The "//" formatted-text renderer on a label and a box from the input: it
// finishes, draws inside the framebuffer whatever the coordinates, and puts
// the text justification and style back.
#include <cstdint>
#include <string>

#include "fuzz_machine.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/formatted_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelp;
    fuzz::InputReader in(data, size);
    const std::uint8_t flags = in.Byte();
    fuzz::Machine m(flags & 1 ? 2 : 1);
    Graphics& g = m.gfx();
    g.settextjustify(((flags >> 1) & 3) % 3, ((flags >> 3) & 3) % 3);
    g.settextstyle(0, 0, 1 + (flags >> 5));

    Button box(m.ctx);
    const int x1 = static_cast<std::int16_t>(in.Word());
    const int y1 = static_cast<std::int16_t>(in.Word());
    const int x2 = static_cast<std::int16_t>(in.Word());
    const int y2 = static_cast<std::int16_t>(in.Word());
    box.Init(x1, y1, x2, y2, in.RestAsText());

    const TextSettings before = g.gettextsettings();
    DrawFormattedText(m.ctx, box);
    const TextSettings after = g.gettextsettings();
    fuzz::Check(after.horiz == before.horiz && after.vert == before.vert,
                "the justification is put back");
    fuzz::Check(after.font == before.font && after.direction == before.direction &&
                    after.charSize == before.charSize,
                "the text style is put back");
    fuzz::Check(g.getcolor() >= 0 && g.getcolor() <= 15, "the colour is one of the 16");
    return 0;
}
