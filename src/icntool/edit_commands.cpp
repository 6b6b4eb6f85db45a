// SPDX-License-Identifier: MIT
// delete and move: icons taken out of a file or put in another place, with
// one write of the file through the same save as an import.
#include <set>
#include <vector>

#include "icn/edit.hpp"
#include "icn/rewrite.hpp"
#include "icntool/add_icon.hpp"
#include "icntool/commands.hpp"
#include "icntool/icon_options.hpp"

namespace kelp::icntool {

namespace {

// The icon number an operand gives; nullopt after the usage message.
std::optional<int> NumberOperand(const std::string& command, const std::string& text, Streams& io,
                                 int& code) {
    const std::optional<int> n = ParseNumber(text, 1, kLargestIconNumber);
    if (!n) {
        code = WrongUsage(io, command + " takes icon numbers from 1 to " +
                                  std::to_string(kLargestIconNumber) + ", not '" + text + "'");
    }
    return n;
}

// The file rewritten by the edit, held to the count read before.
int Rewrite(const std::string& iconFile, const IconFileContents& file, const IconFileEdit& edit,
            Streams& io) {
    const WriteResult result = RewriteIconFile(iconFile, file.count(), edit);
    if (!result.written()) return Fail(io, result.message);
    return kDone;
}

}  // namespace

int DeleteCommand(const CommandLine& line, Streams& io) {
    const std::string& iconFile = line.operands[0];
    int code = kDone;
    if (!WritableName(iconFile, io, code)) return code;
    // A number given twice is refused rather than taken once: "delete 3 3"
    // may well mean two icons, and which is unclear.
    std::vector<int> numbers;
    std::set<int> seen;
    for (std::size_t i = 1; i < line.operands.size(); ++i) {
        const std::optional<int> n = NumberOperand("delete", line.operands[i], io, code);
        if (!n) return code;
        if (!seen.insert(*n).second) {
            return WrongUsage(io, "delete: icon " + std::to_string(*n) + " is named twice");
        }
        numbers.push_back(*n);
    }
    const std::optional<IconFileContents> file = ReadIconFile(iconFile, io, code);
    if (!file) return code;
    for (const int n : numbers) {
        if (IconOf(*file, iconFile, n, io, code) == nullptr) return code;
    }
    return Rewrite(
        iconFile, *file,
        [&](std::span<const std::uint8_t> bytes) {
            return icn::WithoutIcons(bytes, numbers, iconFile);
        },
        io);
}

int MoveCommand(const CommandLine& line, Streams& io) {
    const std::string& iconFile = line.operands[0];
    int code = kDone;
    if (!WritableName(iconFile, io, code)) return code;
    const std::optional<int> from = NumberOperand("move", line.operands[1], io, code);
    if (!from) return code;
    const std::optional<int> to = NumberOperand("move", line.operands[2], io, code);
    if (!to) return code;
    const std::optional<IconFileContents> file = ReadIconFile(iconFile, io, code);
    if (!file) return code;
    for (const int n : {*from, *to}) {
        if (IconOf(*file, iconFile, n, io, code) == nullptr) return code;
    }
    if (*from == *to) return kDone;  // the file is as asked: nothing to write
    return Rewrite(
        iconFile, *file,
        [&](std::span<const std::uint8_t> bytes) {
            return icn::WithIconMoved(bytes, *from, *to, iconFile);
        },
        io);
}

}  // namespace kelp::icntool
