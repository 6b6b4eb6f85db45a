// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/system/result.hpp"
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
// symbolic link. A new file is made with O_EXCL and O_NOFOLLOW; the new
// contents of a file there go into its temporary file beside it, renamed
// over it at the end under the file's lock, once it is found unchanged (a
// file that cannot be so replaced goes through ReplaceFileContents at once).
// write is the test hook for every write. Everything is synced in one pass
// once all is written, then each folder once. When one fails, those written
// before get their old contents back and the new ones go. A failure says
// what failed, naming the file.
Result<void> WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write = {});

// As WriteAllOrNothing, but a single file whose path IsStandardOutput goes
// to out instead. The caller refuses standard output among several files.
Result<void> WriteOutputs(std::span<const OutputFile> files, std::ostream& out);

}  // namespace kelp::icntool
