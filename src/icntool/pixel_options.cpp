// SPDX-License-Identifier: MIT
#include "icntool/pixel_options.hpp"

#include <string>

namespace kelp::icntool {

namespace {

// Reads number options with three outcomes: an option not given yields a default, a good value
// yields itself, and a bad one yields nullopt once WrongUsage has been called and its result
// stored in code. Callers must test the optional first, since code is left untouched in the other
// two cases. This limit bounds each side of a cell size and is also quoted in the error message.
constexpr int kLargestSide = 32'767;

}  // namespace

std::optional<int> WholeNumberOption(const CommandLine& line, std::string_view longName, int low,
                                     int high, int fallback, Streams& io, int& code) {
    const std::string* text = line.value(longName);
    if (text == nullptr) return fallback;
    const std::optional<int> n = ParseNumber(*text, low, high);
    if (!n) {
        code = WrongUsage(io, std::string(longName) + " takes a whole number from " +
                                  std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                                  *text + "'");
    }
    // After a refusal n is empty, so this one return serves both outcomes.
    return n;
}

std::optional<int> ColourNumberOption(const CommandLine& line, std::string_view longName,
                                      Streams& io, int& code) {
    const std::string* text = line.value(longName);
    // -1 lies outside 0 to 15, so it cannot be confused with colour 0 being given.
    if (text == nullptr) return -1;
    const std::optional<int> n = ParseNumber(*text, 0, 15);
    if (!n) {
        code = WrongUsage(
            io, std::string(longName) + " takes a colour number from 0 to 15, not '" + *text + "'");
    }
    return n;
}

std::optional<CellSize> CellSizeOption(const CommandLine& line, std::string_view longName,
                                       Streams& io, int& code) {
    const std::string* text = line.value(longName);
    // A given side is at least 1, so 0 x 0 can only mean the option was absent.
    if (text == nullptr) return CellSize{};
    // The split is at the first lowercase 'x': "16x32" gives 16 and 32, and "16X32" is refused.
    const std::size_t x = text->find('x');
    if (x != std::string::npos) {
        const std::optional<int> w =
            ParseNumber(std::string_view(*text).substr(0, x), 1, kLargestSide);
        const std::optional<int> h =
            ParseNumber(std::string_view(*text).substr(x + 1), 1, kLargestSide);
        if (w && h) return CellSize{*w, *h};
    }
    // A missing 'x' and a bad side both end up here, so they share one message.
    code = WrongUsage(io, std::string(longName) + " takes WIDTHxHEIGHT, each from 1 to " +
                              std::to_string(kLargestSide) + ", not '" + *text + "'");
    return std::nullopt;
}

}  // namespace kelp::icntool
