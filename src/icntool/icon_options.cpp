// SPDX-License-Identifier: MIT
#include "icntool/icon_options.hpp"

namespace kelp::icntool {

// Turns what a command line names into icons that can be used: a number from an option, a file
// read and found valid, then an icon picked by number and checked to be whole. Each function hands
// back its result, or prints why not and sets code; on success code is left alone.
std::optional<int> IconNumberOption(const CommandLine& line, std::string_view longName,
                                    int fallback, Streams& io, int& code) {
    const std::string* text = line.value(longName);
    // The fallback is returned as it is, without the range check that a given number gets.
    if (text == nullptr) return fallback;
    const std::optional<int> n = ParseNumber(*text, 1, kLargestIconNumber);
    if (!n) {
        code = WrongUsage(io, std::string(longName) + " takes an icon number from 1 to " +
                                  std::to_string(kLargestIconNumber) + ", not '" + *text + "'");
    }
    return n;
}

std::optional<IconFileContents> ReadIconFile(const std::string& name, Streams& io, int& code) {
    Result<IconFileContents> file = IconFileContents::Read(name, io.in);
    if (!file) {
        code = Fail(io, "Read of " + InputName(name) + " failed: " + file.reason());
        return std::nullopt;
    }
    if (!file->valid()) {
        code = Fail(io, InputName(name) + " is not a valid icon file: " + file->fault());
        return std::nullopt;
    }
    return std::move(*file);
}

const IconInFile* IconOf(const IconFileContents& file, const std::string& name, int n, Streams& io,
                         int& code) {
    // Only the upper end is checked, so n must be at least 1: n - 1 is the index, and 0 would wrap
    // to a huge one. With 3 icons, 3 gives index 2 and 4 gives the message.
    if (n <= file.count()) return &file.icons()[std::size_t(n - 1)];
    const std::string holds = file.count() == 1 ? " icon" : " icons";
    code = Fail(io, name + " holds " + std::to_string(file.count()) + holds +
                        "; there is no icon " + std::to_string(n));
    return nullptr;
}

bool AllWhole(const IconFileContents& file, const std::string& name,
              std::span<const IconInFile* const> icons, Streams& io, int& code) {
    for (const IconInFile* icon : icons) {
        // An empty image marks an icon cut short; file must be the one the icons came from, since
        // it supplies the reason.
        if (icon->image.empty()) {
            code = Fail(io, name + ": the last icon is cut short: " + file.cutShort());
            return false;
        }
    }
    return true;
}

}  // namespace kelp::icntool
