// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelp::icntool {

// text as a JSON string, quotes included: '"' and '\' escaped, control
// characters as \n, \t or \u00XX. Bytes of 0x80 and above are kept as they
// are (file names are taken to be UTF-8).
std::string JsonString(std::string_view text);

}  // namespace kelp::icntool
