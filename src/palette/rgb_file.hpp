// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "palette/palette_table.hpp"
#include "platform/system/result.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

// Palette files (".RGB"): 16 text lines, one per colour in order, each of the
// name filled with blanks to 18 characters and the red, green and blue
// intensities right-aligned in 4 characters, ended by CR LF. A longer value
// widens its field; a green or blue value that fills its field or more gets
// a blank before it, so that it stays apart from the value before. Names are DOS names (see
// ResolveFileName) in the current directory.

// The file's text for the table.
std::string PaletteFileText(const PaletteTable& table);

// The table a file's text describes, or why it describes none. A name is the first 18 characters of
// its line, or the whole line when it is shorter, blanks included; each intensity is the next word
// after blanks and line ends, an optional sign and digits within
// -32768..32767; the rest of the line after the blue value is ignored, and
// so is everything after the 16th colour.
Result<PaletteTable> ParsePaletteText(std::string_view text);

enum class PaletteReadOutcome {
    Read,     // the table holds the file's colours
    Missing,  // no file of that name (or no name): the table is unchanged
    Failed,   // the file cannot be read or holds no whole palette: see message
};
struct PaletteRead {
    PaletteReadOutcome outcome = PaletteReadOutcome::Missing;
    std::string message;  // names the file; empty unless Failed
};

// Reads the file into table. The table is replaced only by a whole palette:
// a file that cannot be read, holds something other than a number where an
// intensity belongs or ends before the 16th colour leaves it as it was.
PaletteRead ReadPaletteFile(std::string_view name, PaletteTable& table);

// Writes the table to the file, creating it or replacing its contents
// through ReplaceFileContents (write is its test hook). A failure says what
// failed, naming the file; the file is then as it was, and a file that did
// not exist before does not exist afterwards.
Result<void> WritePaletteFile(std::string_view name, const PaletteTable& table,
                              const WriteCall& write = {});

}  // namespace kelp
