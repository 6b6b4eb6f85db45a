#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace kelp {

// Writes bytes to an open file as write(2) does: the number of bytes written,
// or -1 with errno set. Tests pass one that fails part-way.
using WriteCall = std::function<long(int fd, std::span<const std::uint8_t> bytes)>;

// Replaces the contents of the file at path, which holds oldBytes as the
// caller read them, with newBytes. Through a symbolic link the file it points
// at is replaced. Returns an empty string on success, else what failed; the
// file is then as it was.
//
// The new contents go into a temporary file in the same folder that gets the
// file's owner, group and permissions, is synced and then renamed over the
// file, so the file holds either its old or its new bytes at every moment.
// The temporary file has no name until it is complete, so a program killed
// before leaves nothing behind; where the file system cannot do that it is
// named "." + name + ".kelp-" + PID + "-XXXXXX" from the start, and such files
// of processes that no longer run are removed at every save.
//
// Where a temporary file cannot stand in for the file, the file is written in
// place, as a plain write would: when it has more than one hard link (the
// other names would keep the old bytes), when the temporary file cannot be
// given the file's owner, group or permissions, or when the folder cannot be
// written. Room for any growth is reserved first, only the bytes from the
// first one that differs are written, and a failure part-way puts the old
// bytes back and cuts the file to its old length.
//
// Nothing is written when the file no longer holds oldBytes. A limit on the
// size of files makes the write fail; it does not end the program.
[[nodiscard]] std::string ReplaceFileContents(const std::filesystem::path& path,
                                              std::span<const std::uint8_t> oldBytes,
                                              std::span<const std::uint8_t> newBytes,
                                              const WriteCall& write = {});

// Creates the file at path, which does not exist, holding bytes: the file
// appears whole, with permissions 0666 less the umask, or not at all; a file
// that appears under that name meanwhile is left alone ("cannot create it:
// File exists"). The bytes go into a temporary file in the same folder,
// which is synced and then linked in under the name; temporary files of
// that name left by processes that no longer run are removed first, as at
// every save. Returns an empty string on success, else what failed.
[[nodiscard]] std::string CreateFileWithContents(const std::filesystem::path& path,
                                                 std::span<const std::uint8_t> bytes,
                                                 const WriteCall& write = {});

}  // namespace kelp
