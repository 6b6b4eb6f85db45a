// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "platform/system/result.hpp"

namespace kelp::icntool {

// Whether -o OUT is a name template rather than a file or a folder: it
// holds a brace.
bool IsNameTemplate(std::string_view out);

// The output name for icon n of the icon file whose base name is name:
// "{name}" becomes name, "{n}" the icon number, "{n:0W}" the number with
// zeros in front to W digits (W from 1 to 9). Any other brace is refused
// with what is wrong.
Result<std::string> ExpandNameTemplate(std::string_view pattern, std::string_view name, int n);

}  // namespace kelp::icntool
