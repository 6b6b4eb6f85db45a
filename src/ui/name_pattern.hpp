// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelp {

// Whether a file name matches a wildcard pattern as the file list reads
// patterns: letter case does not matter (ASCII), '*' stands for any run of
// characters (also none) and '?' for any one character. A pattern ending in
// ".*" also matches the names that the pattern without it matches, so "*.*"
// matches every name, also names without a point, as on DOS. An empty
// pattern matches nothing.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace kelp
