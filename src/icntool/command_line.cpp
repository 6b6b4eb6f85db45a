// SPDX-License-Identifier: MIT
#include "icntool/command_line.hpp"

#include <algorithm>

namespace kelp::icntool {

// Turns a command's words into operands and options, and checks the numbers given in them.
// ParseCommandLine goes through the words once, matching each option against the caller's table
// and storing it under its long name, so value() and has() must be asked for "--number" even when
// "-n" was typed. It stops at the first mistake with the error set, so callers look at the error
// before the line.
const std::string* CommandLine::value(std::string_view longName) const {
    const auto found = options.find(longName);
    return found == options.end() ? nullptr : &found->second;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string> words,
                                   std::span<const OptionDef> options) {
    ParsedCommandLine parsed;
    const auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // An empty word is an operand too, since it does not start with '-'.
        if (optionsEnded || word == "-" || !word.starts_with('-')) {
            parsed.line.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }

        // The option's name as written, and a value joined to it.
        std::string_view name = word;
        std::optional<std::string> joined;
        const bool isLong = word.starts_with("--");
        if (isLong) {
            const std::size_t eq = word.find('=');
            // Split at the first '=', so "--output=a=b" gives the value "a=b", and "--output="
            // gives an empty value that still counts as given.
            if (eq != std::string::npos) {
                name = std::string_view(word).substr(0, eq);
                joined = word.substr(eq + 1);
            }
        } else if (word.size() > 2) {
            // Everything after the letter is the value: "-n3" gives "3", but "-n=3" gives "=3".
            // Flags therefore cannot be run together.
            name = std::string_view(word).substr(0, 2);
            joined = word.substr(2);
        }
        const auto option = std::ranges::find_if(options, [&](const OptionDef& o) {
            return isLong ? o.longName == name : o.shortName == name;
        });
        if (option == options.end()) return fail("unknown option " + std::string(name));

        std::string value;
        if (option->takesValue) {
            if (joined) {
                value = *joined;
            } else if (i + 1 < words.size()) {
                // The next word is taken whatever it looks like, even when it starts with '-', and
                // the loop then skips it.
                value = words[++i];
            } else {
                return fail("option " + std::string(name) + " needs a value");
            }
        } else if (joined) {
            return fail("option " + std::string(option->longName) + " takes no value");
        }
        const std::string key(option->longName);
        // Keyed by long name, so "-n 3 --number 4" is caught as a repeat.
        if (parsed.line.options.contains(key)) return fail("option " + key + " given twice");
        parsed.line.options.emplace(key, std::move(value));
    }
    return parsed;
}

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    // Nine digits reach at most 999,999,999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace kelp::icntool
