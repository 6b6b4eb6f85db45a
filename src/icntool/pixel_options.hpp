// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "icntool/command_line.hpp"
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

// The whole number given with option longName, within [low, high], or
// fallback when it was not given; nullopt (after the usage message, code
// set) for anything else.
std::optional<int> WholeNumberOption(const CommandLine& line, std::string_view longName, int low,
                                     int high, int fallback, Streams& io, int& code);

// A colour number (0 to 15) given with option longName, or -1 when it was
// not given; nullopt (after the usage message, code set) for anything else.
std::optional<int> ColourNumberOption(const CommandLine& line, std::string_view longName,
                                      Streams& io, int& code);

struct CellSize {
    int width = 0;  // 0 when not given
    int height = 0;
};

// WxH (each 1 to 32767) given with option longName, or 0 x 0 when it was not
// given; nullopt (after the usage message, code set) for anything else.
std::optional<CellSize> CellSizeOption(const CommandLine& line, std::string_view longName,
                                       Streams& io, int& code);

}  // namespace kelp::icntool
