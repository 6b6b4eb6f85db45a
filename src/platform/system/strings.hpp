// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelp {

// The text as a decimal integer (an optional sign, then digits, nothing
// else); 0 when it is empty, not a number or outside -32,768..32,767.
std::int16_t StrToInt(std::string_view text);

// The decimal form of value, right-aligned in at least width characters
// (blanks on the left), never cut.
std::string IntToStr(long value, int width);

// The decimal form of value with the given number of decimals (halves
// rounded away from zero), right-aligned in at least width characters.
std::string RealToStr(double value, int width, int decimals);

// The characters of text before the first delimiter (all of text when there
// is none); they and that one delimiter are removed from text.
std::string NextToken(std::string& text, char delimiter);

// Exchanges a and b when a > b, so that a <= b afterwards.
void OrderPair(std::int16_t& a, std::int16_t& b);

// The text cut to at most length characters, as a string field of that
// declared length keeps it.
std::string CutTo(std::string_view text, std::size_t length);

// The character that starts at the front of utf8, or none when its first
// byte starts no well-formed character (then that byte alone is passed
// over and what follows is read afresh).
struct Utf8Step {
    std::optional<char32_t> character;
    std::size_t length = 1;
};

Utf8Step FirstUtf8Character(std::string_view utf8);

// The text with every byte that is not part of a whole UTF-8 character (a
// name in another encoding, or one cut inside a character) as replacement:
// for a window title or JSON, which must be UTF-8.
std::string ValidUtf8(std::string_view text, std::string_view replacement);

}  // namespace kelp
