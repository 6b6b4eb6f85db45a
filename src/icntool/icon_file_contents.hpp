// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "icn/walk.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// One icon as the walk over its file finds it.
struct IconInFile {
    int number = 0;  // from 1
    std::uint64_t offset = 0;
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> image;  // the whole ImageBuffer; empty when cut short
};

// An icon file read into memory and walked as the editor walks it. Only
// what the walk can reach is kept: a file longer than an icon file can be
// is not one, and the walk tells where.
class IconFileContents {
public:
    // Reads the file, found by name as the editor finds it (letter case does
    // not matter); the system's reason when it cannot be opened or read, or
    // is not a regular file (a named pipe is refused without waiting).
    static Result<IconFileContents> Read(std::string_view name);
    // As Read, but "-" reads the stream instead, as far as a walk can reach
    // (one byte beyond the longest icon file).
    static Result<IconFileContents> Read(std::string_view name, std::istream& in);
    // Walks bytes held in memory (size is the file's length).
    IconFileContents(std::vector<std::uint8_t> bytes, std::uint64_t size);

    IconFileContents(const IconFileContents&) = delete;
    IconFileContents& operator=(const IconFileContents&) = delete;
    IconFileContents(IconFileContents&&) = default;
    IconFileContents& operator=(IconFileContents&&) = default;

    // The icons the walk stepped over, in file order.
    const std::vector<IconInFile>& icons() const { return icons_; }
    int count() const { return static_cast<int>(icons_.size()); }
    std::uint64_t size() const { return size_; }

    // Whether the editor takes the file for an icon file: its own walk
    // (icn::NextNumber) reaches the end of the file, counting a last icon
    // cut short by the end.
    bool valid() const { return fault_.empty(); }
    // Why the file is not a valid icon file, with the byte offset where the
    // walk stops at a header it cannot step over. Empty for a valid file.
    const std::string& fault() const { return fault_; }
    // The two parts of the fault: the byte offset where the walk stops and
    // why. 0 and empty for a valid file.
    std::uint64_t stopOffset() const { return stopOffset_; }
    const std::string& stopReason() const { return stopReason_; }
    // For a valid file whose last icon is cut short by the end of the file:
    // which icon, where, and how many of its bytes are there. That icon has
    // no image. Empty when no icon is cut short.
    const std::string& cutShort() const { return cutShort_; }

private:
    void Walk();

    std::vector<std::uint8_t> bytes_;
    std::uint64_t size_ = 0;
    std::vector<IconInFile> icons_;
    std::string fault_;
    std::uint64_t stopOffset_ = 0;
    std::string stopReason_;
    std::string cutShort_;
};

}  // namespace kelp::icntool
