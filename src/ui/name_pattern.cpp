// SPDX-License-Identifier: MIT
#include "ui/name_pattern.hpp"

#include <cstddef>

namespace kelp {

namespace {

char UpCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The wildcard match itself. On a mismatch it goes back to the last '*'
// and lets that take one character more, which is all the backtracking a
// pattern of '*' and '?' needs.
bool Glob(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || UpCase(pattern[p]) == UpCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return false;
    if (Glob(pattern, name)) return true;
    constexpr std::string_view kAnyExtension = ".*";
    if (pattern.size() > kAnyExtension.size() && pattern.ends_with(kAnyExtension)) {
        return Glob(pattern.substr(0, pattern.size() - kAnyExtension.size()), name);
    }
    return false;
}

}  // namespace kelp
