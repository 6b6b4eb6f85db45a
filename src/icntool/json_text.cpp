// SPDX-License-Identifier: MIT
#include "icntool/json_text.hpp"

#include <array>
#include <cstdio>

#include "platform/system/strings.hpp"

namespace kelp::icntool {

std::string JsonString(std::string_view bytes) {
    // JSON is UTF-8: a byte that is not part of a character (a name in
    // another encoding) becomes U+FFFD.
    const std::string text = ValidUtf8(bytes, "\xEF\xBF\xBD");
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    std::array<char, 8> code{};
                    std::snprintf(code.data(), code.size(), "\\u%04X", unsigned(c));
                    json += code.data();
                } else {
                    json += c;
                }
        }
    }
    return json + "\"";
}

}  // namespace kelp::icntool
