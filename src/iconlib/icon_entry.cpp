// SPDX-License-Identifier: MIT
#include "iconlib/icon_entry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

namespace {

constexpr std::size_t kCaptionLength = 20;
constexpr std::size_t kFileNameLength = 12;
// A spec is a string of the program's string type: at most 255 characters.
// That also bounds its alternative images: their icon numbers are tokens of
// the same string, so a count beyond them only repeats the empty token.
constexpr std::size_t kSpecLength = 255;

// A decimal number such as 12, -0.5 or 1.5E3; 0 for anything else.
double RealValue(const std::string& text) {
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
            return 0.0;
        }
    }
    if (!digits) return 0.0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return 0.0;
    return value;
}

// An icon number token: icon numbers below 1 read the first icon, so they
// name icon 1 (and the entry releases what it holds).
std::int16_t IconNumberToken(const std::string& token) {
    const std::int16_t n = StrToInt(token);
    return n < 1 ? std::int16_t{1} : n;
}

// The entry's image: shared from the cache, or read from its file (or from
// the snapshot of it, when there is one) when the mode allows it; none
// otherwise.
void TakeImage(Context& ctx, IconEntry& e, std::uint8_t mode, const IconFileSnapshot* file) {
    if (ctx.cache.CacheFind(e.fileName, e.iconNumber)) {
        e.image = ctx.cache.CacheGet(e.fileName, e.iconNumber);
        e.width = static_cast<std::int16_t>(kelp::image::Width(e.image));
        e.height = static_cast<std::int16_t>(kelp::image::Height(e.image));
    } else if (mode == kTPImage && file != nullptr) {
        LoadIcon(ctx.memory, ctx.cache, *file, e.fileName, e.iconNumber, e);
    } else if (mode == kTPImage) {
        LoadIcon(ctx.memory, ctx.cache, e.fileName, e.iconNumber, e);
    }
}

}  // namespace

IconEntry::IconEntry(IconEntry&& other) noexcept {
    *this = std::move(other);
}

IconEntry& IconEntry::operator=(IconEntry&& other) noexcept {
    if (this != &other) {
        Done();
        x = other.x;
        y = other.y;
        captionX = other.captionX;
        captionY = other.captionY;
        caption = std::move(other.caption);
        fileName = std::move(other.fileName);
        iconNumber = other.iconNumber;
        width = other.width;
        height = other.height;
        value = other.value;
        altImages = std::move(other.altImages);
        image = other.image;
        next = std::move(other.next);
        cache = other.cache;
        other.cache = nullptr;  // the references moved with the fields
        other.Done();
    }
    return *this;
}

void IconEntry::Init() {
    Done();
}

void IconEntry::Done() {
    if (cache != nullptr) {
        if (!image.empty() && !fileName.empty() && iconNumber > 0) {
            cache->CacheRelease(fileName, iconNumber);
        }
        if (altImages) {
            for (const AltImage& alt : altImages->items) {
                if (!alt.image.empty()) cache->CacheRelease(alt.fileName, alt.iconNumber);
            }
        }
    }
    altImages.reset();
    next.reset();  // the chained entries release theirs as they go
    x = y = captionX = captionY = 0;
    caption.clear();
    fileName.clear();
    iconNumber = width = height = 0;
    value = 0.0;
    image = {};
    cache = nullptr;
}

void IconEntry::InitFromIcon(Context& ctx, int atX, int atY, std::string_view name,
                             std::int16_t number, std::uint8_t mode) {
    InitIcon(ctx, atX, atY, name, number, mode, nullptr);
}

void IconEntry::InitFromIcon(Context& ctx, int atX, int atY, const IconFileSnapshot& file,
                             std::string_view name, std::int16_t number, std::uint8_t mode) {
    InitIcon(ctx, atX, atY, name, number, mode, &file);
}

void IconEntry::InitIcon(Context& ctx, int atX, int atY, std::string_view name, std::int16_t number,
                         std::uint8_t mode, const IconFileSnapshot* file) {
    if (mode == 0) mode = kTPImage;
    Init();
    cache = &ctx.cache;
    x = static_cast<std::int16_t>(atX);
    y = static_cast<std::int16_t>(atY);
    fileName = std::string(name);
    if (fileName.find('.') == std::string::npos) fileName += ".ICN";
    iconNumber = number < 1 ? std::int16_t{1} : number;
    TakeImage(ctx, *this, mode, file);
}

void IconEntry::InitFromSpec(Context& ctx, std::string spec, std::uint8_t mode) {
    if (mode == 0) mode = kTPImage;
    Init();
    spec = CutTo(spec, kSpecLength);
    IconEntry* current = this;
    while (!spec.empty()) {
        IconEntry& e = *current;
        e.cache = &ctx.cache;
        e.x = StrToInt(NextToken(spec, ' '));
        e.y = StrToInt(NextToken(spec, ' '));
        e.fileName = CutTo(NextToken(spec, ' '), kFileNameLength);
        e.iconNumber = IconNumberToken(NextToken(spec, ' '));
        e.captionX = StrToInt(NextToken(spec, ' '));
        e.captionY = StrToInt(NextToken(spec, ' '));
        e.caption = CutTo(NextToken(spec, ' '), kCaptionLength);
        e.value = RealValue(NextToken(spec, ' '));
        const std::int16_t alternatives = StrToInt(NextToken(spec, ' '));
        if (alternatives != 0) {
            e.altImages = std::make_unique<AltImageList>();
            e.altImages->count = alternatives;
            e.altImages->countCopy = alternatives;
            e.altImages->tag = StrToInt(NextToken(spec, ' '));
        }
        if (e.fileName.find('.') == std::string::npos) {
            e.fileName = CutTo(e.fileName + ".ICN", kFileNameLength);
        }
        TakeImage(ctx, e, mode, nullptr);

        // Alternative images come from the same file, read whatever the mode.
        // The list holds them in the reverse order of their tokens: they are
        // appended in token order and the list is turned round once, so a
        // count of thousands costs no more than thousands of steps.
        if (alternatives > 0) e.altImages->items.reserve(static_cast<std::size_t>(alternatives));
        for (int k = 1; k <= alternatives; ++k) {
            AltImage alt;
            alt.fileName = e.fileName;
            alt.iconNumber = IconNumberToken(NextToken(spec, ' '));
            if (ctx.cache.CacheFind(alt.fileName, alt.iconNumber)) {
                alt.image = ctx.cache.CacheGet(alt.fileName, alt.iconNumber);
            } else {
                IconEntry scratch;
                LoadIcon(ctx.memory, ctx.cache, alt.fileName, alt.iconNumber, scratch);
                alt.image = scratch.image;
                scratch.cache = nullptr;  // the reference is the AltImage's now
            }
            e.altImages->items.push_back(std::move(alt));
        }
        if (e.altImages) std::reverse(e.altImages->items.begin(), e.altImages->items.end());

        if (!spec.empty()) {
            e.next = std::make_unique<IconEntry>();
            current = e.next.get();
        }
    }
}

}  // namespace kelp
