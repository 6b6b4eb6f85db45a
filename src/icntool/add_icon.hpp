// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "icntool/command_line.hpp"
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

// The largest icon the editor can show, each way: the rule for icons added
// without --any-size.
inline constexpr int kLargestEditorIcon = 64;

// Where an added icon goes: over icon `replace` (same width and height), or
// after the last icon when replace is 0.
struct Placement {
    int replace = 0;
};

// --replace N or --append (the default) from the command line; nullopt
// after the usage message (code set) when they are wrong.
std::optional<Placement> PlacementOption(const CommandLine& line, Streams& io, int& code);

// Whether an icon of width x height is taken, or why it is refused: sizes 1
// to 64 each way, or with anySize whatever the icon file format holds.
Result<void> CheckIconSize(int width, int height, bool anySize);

// Writes the ImageBuffer into the icon file as the editor's Save does
// (through WriteIcon: beside the file, then renamed over it), or makes the
// file with the icon when it does not exist and the icon is appended.
// Prints the icon's number on standard output; the exit code.
int AddIcon(const std::string& iconFile, std::span<const std::uint8_t> image,
            const Placement& placement, Streams& io);

// Appends the ImageBuffers, in order, with one write of the icon file: all
// or none, through the same save (or makes the file with them when it does
// not exist). Prints each icon's number on a line; the exit code.
int AddIcons(const std::string& iconFile, std::span<const std::vector<std::uint8_t>> images,
             Streams& io);

// Whether the icon file to write is named by a file; false (after the usage
// message, code set) for "-": standard input cannot be written.
bool WritableName(const std::string& iconFile, Streams& io, int& code);

}  // namespace kelp::icntool
