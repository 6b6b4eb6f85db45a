// SPDX-License-Identifier: MIT
#include "platform/system/strings.hpp"

#include <gtest/gtest.h>

namespace kelp::test {
namespace {

// Text that is not an optional sign followed only by digits gives 0, and so does a value outside
// -32768 to 32767, so a result of 0 alone does not show that the text was "0". 999999 must give 0
// too, not the 16959 that its low 16 bits hold.
TEST(Strings, StrToInt) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"18", 18},         {"05", 5},    {"-12", -12},    {"+7", 7},     {"32767", 32767},
        {"-32768", -32768}, {"32768", 0}, {"-32769", 0},   {"999999", 0}, {"", 0},
        {"-", 0},           {"12a", 0},   {"Kelp.ICN", 0}, {" 5", 0},     {"5 ", 0},
        {"1.5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

// The width is a minimum: shorter text is padded with spaces on the left, longer text is kept
// whole.
TEST(Strings, IntToStrAndRealToStr) {
    EXPECT_EQ(IntToStr(15, 3), " 15");
    EXPECT_EQ(IntToStr(1234, 3), "1234");
    EXPECT_EQ(IntToStr(7, 0), "7");
    EXPECT_EQ(IntToStr(-5, 4), "  -5");
    EXPECT_EQ(IntToStr(0, 1), "0");

    // Exact halves round away from zero: 2.5 gives 3 and 0.125 gives 0.13, where rounding to even
    // would give 2 and 0.12.
    const struct {
        double value;
        int width, decimals;
        const char* text;
    } cases[] = {
        {3.14159, 0, 2, "3.14"},  {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},       {0.125, 6, 2, "  0.13"},
        {12.0, 8, 3, "  12.000"}, {-0.05, 0, 1, "-0.1"},
        {1.0, 0, 4, "1.0000"},    {123456.789, 3, 1, "123456.8"},
        {0.004, 0, 2, "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToStr(c.value, c.width, c.decimals), c.text)
            << c.value << ":" << c.width << ":" << c.decimals;
    }
}

TEST(Strings, NextTokenTakesOneTokenAndOneDelimiter) {
    std::string text = "05 04  Kelp.ICN";
    EXPECT_EQ(NextToken(text, ' '), "05");
    EXPECT_EQ(text, "04  Kelp.ICN");
    EXPECT_EQ(NextToken(text, ' '), "04");
    // An empty token does not mean the text is used up: Kelp.ICN is still to come.
    EXPECT_EQ(NextToken(text, ' '), "");  // two delimiters in a row
    EXPECT_EQ(text, "Kelp.ICN");
    EXPECT_EQ(NextToken(text, ' '), "Kelp.ICN");  // no delimiter left: all of it
    EXPECT_EQ(text, "");
    EXPECT_EQ(NextToken(text, ' '), "");

    std::string trailing = "a,";
    EXPECT_EQ(NextToken(trailing, ','), "a");
    EXPECT_EQ(trailing, "");
}

TEST(Strings, OrderPair) {
    const struct {
        std::int16_t a, b, low, high;
    } cases[] = {{3, 7, 3, 7}, {7, 3, 3, 7}, {-4, -9, -9, -4}, {5, 5, 5, 5}};
    // Each case is copied because OrderPair swaps its arguments in place and the table is const.
    for (auto c : cases) {
        OrderPair(c.a, c.b);
        EXPECT_EQ(c.a, c.low);
        EXPECT_EQ(c.b, c.high);
    }
}

}  // namespace
}  // namespace kelp::test
