// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "icntool/command_line.hpp"
#include "icntool/icon_file_contents.hpp"
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

// The largest icon number there can be (icon numbers are 16-bit).
inline constexpr int kLargestIconNumber = 32'767;

// The icon number given with option longName, or fallback when it was not
// given; nullopt (after the usage message, code set) for anything but a
// number from 1.
std::optional<int> IconNumberOption(const CommandLine& line, std::string_view longName,
                                    int fallback, Streams& io, int& code);

// The icon file read and walked; nullopt (after the message, code set) when
// it cannot be read or is not a valid icon file. A file whose last icon is
// cut short is valid, as it is to the editor.
std::optional<IconFileContents> ReadIconFile(const std::string& name, Streams& io, int& code);

// Icon n of the file; nullptr (after the message, code set) when the file
// holds fewer icons.
const IconInFile* IconOf(const IconFileContents& file, const std::string& name, int n, Streams& io,
                         int& code);

// Whether every one of the icons has its whole image; false (after the
// message, code set) when one is the last icon, cut short by the end of the
// file.
bool AllWhole(const IconFileContents& file, const std::string& name,
              std::span<const IconInFile* const> icons, Streams& io, int& code);

}  // namespace kelp::icntool
