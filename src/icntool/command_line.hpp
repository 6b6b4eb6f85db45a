// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelp::icntool {

// An option a command takes: its long name ("--number"), its one-letter
// form ("-n", or empty) and whether a value follows it.
struct OptionDef {
    std::string_view longName;
    std::string_view shortName;
    bool takesValue = false;
};

// A command's words sorted out: the operands in order, the options by long
// name (a flag's value is empty).
struct CommandLine {
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options;

    bool has(std::string_view longName) const { return options.contains(longName); }
    // The option's value; nullptr when it was not given.
    const std::string* value(std::string_view longName) const;
};

struct ParsedCommandLine {
    CommandLine line;
    std::string error;  // what is wrong with the words; empty when nothing is
};

// Sorts out the words after the command name. Options may come anywhere;
// "--" ends them, "-" alone is an operand. A value follows its option as
// the next word, or joined: "--number=3", "-n3". An unknown option, one
// given twice or one without its value is an error.
ParsedCommandLine ParseCommandLine(std::span<const std::string> words,
                                   std::span<const OptionDef> options);

// A whole number written in decimal digits, within [low, high].
std::optional<int> ParseNumber(std::string_view text, int low, int high);

}  // namespace kelp::icntool
