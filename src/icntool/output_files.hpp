#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/system/safe_write.hpp"

namespace kelp::icntool {

// A file to be written: its path, taken as given, and its new contents.
struct OutputFile {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
};

// Writes every file or none of them. All are checked first: a file there
// must be a regular file that may be written, a new one needs its folder.
// Each is then written through ReplaceFileContents (write is its test hook),
// a new one beside an empty file made for it. When one fails, those written
// before get their old contents back and the new ones go. Empty on success,
// else what failed, naming the file.
std::string WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write = {});

}  // namespace kelp::icntool
