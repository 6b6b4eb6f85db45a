// SPDX-License-Identifier: MIT
#include "iconlib/caption.hpp"
#include "iconlib/context.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

namespace {

// Draws an icon entry's image and caption and records both in the selection table, image first, so
// table order follows drawing order. Positions are added up as int and cut to 16 bits only where
// they are handed on. DrawChain repeats this for the entries behind a given one.
std::int16_t Word(int v) {
    return static_cast<std::int16_t>(v);
}

}  // namespace

void DrawEntry(Context& ctx, int originX, int originY, int lineCount, int lineGap, int font,
               int charSize, int itemTag, int highlightColour, const IconEntry& entry) {
    if (!entry.image.empty()) {
        // The guard ends with this block, before the caption is drawn.
        const HiddenPointer hidden(ctx.mouse);
        originX += entry.x;
        originY += entry.y;
        ctx.gfx.putimage(originX, originY, entry.image, PutMode::Copy);
        // For an image the first four numbers are its zone: 32 by 16 at 10, 20 gives 10, 20, 42,
        // 36.
        ctx.selection.Add(Word(originX), Word(originY), Word(originX + entry.width),
                          Word(originY + entry.height), 0, 0, "", Word(font), Word(charSize), 0,
                          entry.value, true);
    }
    if (entry.caption.empty()) return;
    // The caption's offsets count from the image's corner when one was drawn.
    const int cx = originX + entry.captionX;
    const int cy = originY + entry.captionY;
    std::int16_t penX = Word(cx);
    std::int16_t penY = Word(cy);
    const CaptionBox box = DrawCaption(ctx, cx, cy, lineCount, lineGap, font, charSize,
                                       entry.caption, highlightColour, penX, penY);
    // For a caption the last four numbers, the box DrawCaption returned, become the zone.
    ctx.selection.Add(Word(cx), Word(cy), box.minX, box.minY, box.maxX, box.maxY, entry.caption,
                      Word(font), Word(charSize), static_cast<std::int8_t>(itemTag), entry.value,
                      false);
}

void DrawChain(Context& ctx, int originX, int originY, int lineCount, int lineGap, int font,
               int charSize, int itemTag, int highlightColour, const IconEntry& first) {
    // DrawEntry takes the origin by value, so offsets do not add up along the chain.
    for (const IconEntry* e = first.next.get(); e != nullptr; e = e->next.get()) {
        DrawEntry(ctx, originX, originY, lineCount, lineGap, font, charSize, itemTag,
                  highlightColour, *e);
    }
}

}  // namespace kelp
