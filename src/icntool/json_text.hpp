// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelp::icntool {

// text as a JSON string, quotes included: '"' and '\' escaped, control
// characters as \n, \t or \u00XX. UTF-8 characters are kept as they are;
// a byte that is not part of one (a name in another encoding) becomes U+FFFD,
// so the JSON is always valid.
std::string JsonString(std::string_view text);

}  // namespace kelp::icntool
