// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/system/file_lock.hpp"
#include "platform/system/result.hpp"

namespace kelp {

// Replaces the contents of the file that the caller holds locked, and from
// which it read oldBytes under the same lock, with newBytes. Through a
// symbolic link the file it points at is replaced. A failure says what
// failed; the file is then as it was.
//
// The new contents go into a temporary file in the same folder that gets the
// file's owner, group and permissions, is synced and then renamed over the
// file, so the file holds either its old or its new bytes at every moment.
// The temporary file has no name until it is complete, so a program killed
// before leaves nothing behind; where the file system cannot do that it is
// named "." + name + ".kelp-new" from the start (see leftovers.hpp), and
// such a file is removed when the file is next locked. After the rename the
// LockedFile holds the old file: lock again for another save.
//
// Where a temporary file cannot stand in for the file, the file is written in
// place: when it has more than one hard link (the other names would keep the
// old bytes), when the temporary file cannot be given the file's owner, group
// or permissions, or when the folder cannot be written. Room for any growth
// is reserved first without changing the file's length, and only the bytes
// from the first one that differs are written. Where the folder can be
// written, a complete copy of the old bytes is first made beside the file
// ("." + name + ".kelp-old", synced before it gets that name) and removed
// once the new bytes are synced; a copy found later means the save was
// killed, and the next access puts the old bytes back from it (see
// OpenFile::OpenExisting and LockedFile). Where the folder cannot be written
// there is no copy: a save killed part-way leaves the file's first bytes new
// and the rest old, never longer than the longer of the two and never with
// zeros beyond its old end. A failure part-way puts the old bytes back and
// cuts the file to its old length.
//
// Nothing is written when the file no longer holds oldBytes ("it has changed
// since it was read"). A limit on the size of files makes the write fail; it
// does not end the program.
Result<void> ReplaceFileContents(const LockedFile& file, std::span<const std::uint8_t> oldBytes,
                                 std::span<const std::uint8_t> newBytes,
                                 const WriteCall& write = {});

// As above, for the file at path, which this call locks itself for the
// time of the write. Never call it while holding a LockedFile of the same
// file: flock locks of one process on two descriptors conflict, and it
// would wait for itself.
Result<void> ReplaceFileContents(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> oldBytes,
                                 std::span<const std::uint8_t> newBytes,
                                 const WriteCall& write = {});

// Creates the file at path, which does not exist, holding bytes: the file
// appears whole, with permissions 0666 less the umask, or not at all; a file
// that appears under that name meanwhile, or a symbolic link there even if
// it leads nowhere, is left alone ("cannot create it: File exists"). The
// bytes go into a temporary file in the same folder, which is synced and
// then linked in under the name. Where the file system cannot make unnamed
// files, the temporary file has its fixed name from the start, and one left
// by a killed save goes with the next save of that name. A failure says what
// failed.
Result<void> CreateFileWithContents(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes,
                                    const WriteCall& write = {});

}  // namespace kelp
