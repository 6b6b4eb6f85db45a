// SPDX-License-Identifier: MIT
#include "platform/system/strings.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kelp {

namespace {

// Converts numbers to padded decimal text and back, and splits, cuts and repairs strings. Both
// number formatters finish in PadLeft, which adds blanks on the left and leaves text alone that
// already fills the width or when the width is 0 or less. ValidUtf8 walks its input by asking
// FirstUtf8Character for one step at a time. No state outlives a call.
std::string PadLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

}  // namespace

std::int16_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return 0;
    long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // Leaving here keeps value from overflowing on long input. 32768 must still pass, because
        // "-32768" is negated only after the loop; without the minus the later check turns it into
        // 0.
        if (value > 32768) return 0;
    }
    if (negative) value = -value;
    if (value > 32767) return 0;
    return static_cast<std::int16_t>(value);
}

std::string IntToStr(long value, int width) {
    return PadLeft(std::to_string(value), width);
}

std::string RealToStr(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    std::string text;
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(value * scale);  // halves away from zero
    // Below 9.0e15, which is under 2^53, a double holds whole numbers exactly, so the cast loses
    // nothing.
    if (std::isfinite(scaled) && std::fabs(scaled) < 9.0e15) {
        // Exact integer arithmetic on the rounded value: no second rounding.
        const long long whole = static_cast<long long>(scaled);
        const unsigned long long magnitude =
            static_cast<unsigned long long>(whole < 0 ? -whole : whole);
        const unsigned long long unit = static_cast<unsigned long long>(scale);
        // The sign comes from the rounded number, so -0.001 with 2 decimals gives "0.00" without a
        // minus.
        text = whole < 0 ? "-" : "";
        text += std::to_string(magnitude / unit);
        if (decimals > 0) {
            std::string fraction = std::to_string(magnitude % unit);
            // Puts back the zeros the remainder lost: 3.05 with 2 decimals is 305, and 305 % 100
            // is "5", which becomes "05".
            text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
                    fraction;
        }
    } else {
        // The largest double has 309 digits before the point, so sign, point and 18 decimals still
        // fit.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
    }
    return PadLeft(std::move(text), width);
}

std::string NextToken(std::string& text, char delimiter) {
    const std::size_t at = text.find(delimiter);
    if (at == std::string::npos) return std::exchange(text, std::string());
    std::string token = text.substr(0, at);
    text.erase(0, at + 1);
    return token;
}

void OrderPair(std::int16_t& a, std::int16_t& b) {
    if (a > b) std::swap(a, b);
}

std::string CutTo(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, length));
}

Utf8Step FirstUtf8Character(std::string_view utf8) {
    // utf8 must not be empty.
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF8   ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    // The empty result still has length 1, so a caller moves on by one byte.
    if (length == 0 || length > utf8.size()) return {};
    constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        const auto tail = static_cast<unsigned char>(utf8[k]);
        if ((tail & 0xC0) != 0x80) return {};
        c = (c << 6) | (tail & 0x3F);
    }
    // The shortest form of a Unicode scalar value only.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0, below the 0x80 that two bytes need, and is refused.
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, length};
}

std::string ValidUtf8(std::string_view text, std::string_view replacement) {
    std::string out;
    while (!text.empty()) {
        const Utf8Step step = FirstUtf8Character(text);
        if (step.character) {
            out += text.substr(0, step.length);
        } else {
            out += replacement;
        }
        // The length is at least 1, so the loop ends.
        text.remove_prefix(step.length);
    }
    return out;
}

}  // namespace kelp
