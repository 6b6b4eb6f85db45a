// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/system/result.hpp"

namespace kelp {

// What a save of a file that was killed can leave beside it, under names
// derived from the file's name: "." + name + ".kelp-new" (a new version or
// a copy of the old bytes, not yet complete) and "." + name + ".kelp-old"
// (the complete copy of the old bytes kept while the file is written in
// place). For a name too long to take the suffix, "." + 16 hex digits of a
// hash of the name stands in for "." + name.

// The name of target's temporary file, in target's folder.
std::filesystem::path TemporaryNameOf(const std::filesystem::path& target);
// The name of the copy of target's old bytes, in target's folder.
std::filesystem::path BackupNameOf(const std::filesystem::path& target);

// The folder of path ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);
// Syncs path's folder, so that a rename or link in it lasts.
void SyncFolderOf(const std::filesystem::path& path);

// Removes target's temporary file if it is a regular file that no process
// holds locked (each holds its temporary file under flock while it writes).
// lockedFd, when given, is target open and locked by the caller: a temporary
// name of that same file is stale too (a new file's save was killed after
// linking it in under its own name).
void RemoveStaleTemporary(const std::filesystem::path& target, int lockedFd = -1);

// For the caller holding target locked through fd, which is open for
// writing: a copy of the old bytes left beside it by a killed in-place save
// is written back into the file, which is cut to its length and synced, and
// the copy is removed; size is then the file's new length. Nothing to do
// when there is no copy, when target no longer names the file open on fd,
// or when the copy belongs to neither this user nor the file's owner. Fails
// when the copy is there but cannot be put back (it then stays).
Result<void> PutBackKilledSave(int fd, const std::filesystem::path& target, std::uint64_t& size);

// Whether a copy of the old bytes lies beside target.
bool HasBackup(const std::filesystem::path& target);

}  // namespace kelp
