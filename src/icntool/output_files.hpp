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
// must be a regular file that may be written (nothing waits on a named
// pipe), a new one needs its folder and a name that is free, not even a
// symbolic link. A file there is replaced through ReplaceFileContents (write
// is its test hook, and writes the new files too); a new one is made with
// O_EXCL and O_NOFOLLOW. Once all are written the new ones are synced, then
// each of their folders once. When one fails, those written before get
// their old contents back and the new ones go. Empty on success, else what
// failed, naming the file.
std::string WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write = {});

}  // namespace kelp::icntool
