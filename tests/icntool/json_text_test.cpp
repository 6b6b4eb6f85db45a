// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "icntool/json_text.hpp"

namespace kelp::icntool {
namespace {

// File names reach list --json as the bytes on disk: whatever they hold, the
// string is valid JSON, and UTF-8 names come through unchanged.
TEST(JsonString, EscapesWhatJsonAsksAndKeepsOnlyWholeUtf8) {
    const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        const char* what;
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "Kelp.ICN", "\"Kelp.ICN\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"control characters", "a\nb\tc\x01\x7F", "\"a\\nb\\tc\\u0001\\u007F\""},
        {"UTF-8 kept", "K\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"K\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"Latin-1", "caf\xE9.ICN", "\"caf" + bad + ".ICN\""},
        {"cut inside a character", "ab\xC3", "\"ab" + bad + "\""},
        {"over-long slash", "\xC0\xAF", "\"" + bad + bad + "\""},
        {"over-long three bytes", "\xE0\x80\xAF", "\"" + bad + bad + bad + "\""},
        {"surrogate", "\xED\xA0\x80", "\"" + bad + bad + bad + "\""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"" + bad + bad + bad + bad + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonString(c.text), c.json);
    }
}

}  // namespace
}  // namespace kelp::icntool
