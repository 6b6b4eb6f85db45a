// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "icn/icon_image.hpp"

namespace kelp {

struct Context;
class ImageCache;
struct IconFileSnapshot;

// One alternative image named in a spec string (built, never drawn).
struct AltImage {
    std::span<const std::uint8_t> image;
    std::string fileName;
    std::int16_t iconNumber = 0;
};

struct AltImageList {
    std::int16_t tag = 0;
    std::int16_t count = 0;
    std::int16_t countCopy = 0;
    std::int16_t extra = 0;
    std::vector<AltImage> items;  // front first: the reverse order of the tokens
};

// An icon placed at an offset from a drawing origin, optionally with a
// caption, and the entries chained behind it. An entry made from a spec
// holds one counted reference to its image in the image cache; an entry
// whose image a caller filled in by hand (no fileName) does not own it.
// Its width, height and image are those of an icon file's icon.
class IconEntry : public icn::IconImage {
public:
    IconEntry() = default;
    IconEntry(IconEntry&& other) noexcept;
    IconEntry& operator=(IconEntry&& other) noexcept;
    IconEntry(const IconEntry&) = delete;
    IconEntry& operator=(const IconEntry&) = delete;
    ~IconEntry() { Done(); }

    // Makes the entry empty (releasing what it holds, as Done does).
    void Init();
    // Builds the entry and its chain from a spec string such as
    // "05 04 Kelp.ICN 18 0 0  0 0"; mode 1 (TPImage, 0 taken as 1) reads
    // images not yet cached, other modes use only cached images. An icon
    // number below 1 names icon 1, the icon that is read for it.
    void InitFromSpec(Context& ctx, std::string spec, std::uint8_t mode);
    // Builds the entry for one icon, as a spec of the four tokens x, y,
    // fileName and iconNumber would, but with the file name taken whole: a
    // name with blanks or longer than a spec token can hold stays the name
    // of the file that is opened.
    void InitFromIcon(Context& ctx, int x, int y, std::string_view fileName,
                      std::int16_t iconNumber, std::uint8_t mode);
    // InitFromIcon with an image that is not cached yet taken from file, a
    // snapshot of the file fileName names, instead of reading the file again.
    void InitFromIcon(Context& ctx, int x, int y, const IconFileSnapshot& file,
                      std::string_view fileName, std::int16_t iconNumber, std::uint8_t mode);
    // Releases the cached image (when the entry holds one under fileName and
    // iconNumber), the alternative images and the chain; the entry is empty
    // after. Calling it again does nothing.
    void Done();

    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t captionX = 0;
    std::int16_t captionY = 0;
    std::string caption;   // at most 20 characters
    std::string fileName;  // at most 12 characters when it comes from a spec
    std::int16_t iconNumber = 0;
    double value = 0.0;
    std::unique_ptr<AltImageList> altImages;
    std::unique_ptr<IconEntry> next;
    // The cache that holds this entry's image reference; none for an image a
    // caller filled in by hand.
    ImageCache* cache = nullptr;

private:
    void InitIcon(Context& ctx, int x, int y, std::string_view fileName, std::int16_t iconNumber,
                  std::uint8_t mode, const IconFileSnapshot* file);
};

// Draws one entry at the origin (its image, then its caption).
void DrawEntry(Context& ctx, int originX, int originY, int lineCount, int lineGap, int font,
               int charSize, int itemTag, int highlightColour, const IconEntry& entry);
// Draws every entry chained behind first (not first itself).
void DrawChain(Context& ctx, int originX, int originY, int lineCount, int lineGap, int font,
               int charSize, int itemTag, int highlightColour, const IconEntry& first);

}  // namespace kelp
