// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

namespace kelp {

struct Context;

// A set of accepted characters, indexed by character code.
using CharSet = std::bitset<256>;

// The characters first to last (codes, inclusive).
CharSet CharRange(unsigned char first, unsigned char last);

// The accepted sets of the program's text fields (tested in upper case).
CharSet FileNameChars();    // '.', '0'-'9', 'A'-'Z', '_'
CharSet DirectoryChars();   // '.', '/', '0'-':', 'A'-'Z', '\', '_'
CharSet PatternChars();     // ' ', '*', '.', '0'-'9', '?', 'A'-'Z', '_'
CharSet ColourNameChars();  // ' ' to code 255

// Reads a number of at most limit from the keyboard until Enter, shown
// centred on (x, y) in three cells, blue on the light grey field. value
// holds the number shown on entry and the number typed on return (0 for
// Enter at once). Digits that would pass limit are dropped; Backspace and
// Delete take the last digit off. Leaves the colour at 7.
void ReadNumber(Context& ctx, int x, int y, int limit, std::int16_t& value);

// Reads a string of at most maxLength accepted characters until Enter,
// drawn blue from (x, y) on the light grey field. text holds the string
// shown on entry and the string typed on return (empty for Enter at once).
// A letter counts when its upper case is accepted and is kept as typed;
// Backspace and Delete take the last character off. Leaves the colour at 1.
void ReadText(Context& ctx, const CharSet& allowed, int x, int y, std::string& text, int maxLength);

}  // namespace kelp
