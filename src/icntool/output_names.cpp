// SPDX-License-Identifier: MIT
#include "icntool/output_names.hpp"

namespace kelp::icntool {

// Expands output name templates in one pass from left to right, copying plain characters and
// replacing each braced field. Text put in from name is not scanned again, so braces in it stay as
// they are. One brace of either kind is enough to count as a template, so a stray one is refused
// by ExpandNameTemplate.
bool IsNameTemplate(std::string_view out) {
    return out.find_first_of("{}") != std::string_view::npos;
}

Result<std::string> ExpandNameTemplate(std::string_view pattern, std::string_view name, int n) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        if (c == '}') return Fail("a '}' without its '{' in the name template");
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        const std::size_t close = pattern.find('}', at);
        if (close == std::string_view::npos) {
            return Fail("a '{' without its '}' in the name template");
        }
        // Here at is on the '{' and close on the next '}', so "{n:03}" gives the field "n:03" and
        // "{}" an empty one, which is refused below.
        const std::string_view field = pattern.substr(at + 1, close - at - 1);
        std::string number = std::to_string(n);
        if (field == "name") {
            out += name;
        } else if (field == "n") {
            out += number;
        } else if (field.size() == 4 && field.starts_with("n:0") && field[3] >= '1' &&
                   field[3] <= '9') {
            const std::size_t width = std::size_t(field[3] - '0');
            // The width is a minimum and cuts no digits: with {n:03}, 7 becomes 007 and 1234 stays
            // 1234.
            if (number.size() < width) number.insert(0, width - number.size(), '0');
            out += number;
        } else {
            return Fail("the name template holds {" + std::string(field) +
                        "}; it takes {name}, {n} and {n:0W} (W from 1 to 9)");
        }
        at = close + 1;
    }
    return out;
}

}  // namespace kelp::icntool
