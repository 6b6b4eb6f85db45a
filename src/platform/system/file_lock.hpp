// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/file_access.hpp"
#include "platform/system/result.hpp"

namespace kelp {

// An existing regular file, opened as OpenFile::OpenExisting opens it (by
// DOS name, without blocking, regular files only, read-write or read-only)
// and held under an exclusive advisory lock (flock) for the object's
// lifetime. After the lock is taken the name is checked to still name the
// locked file: another writer may have renamed a new version over it
// meanwhile, and then that one is opened and locked instead. The wait for
// another process's lock is bounded (a few seconds), then it is an error
// ("another program is writing it"). Leftovers of a save of this file that
// was killed are dealt with once the lock is held: a stale temporary file is
// removed, and a copy of the old bytes is put back into the file (a file
// opened for reading only is read as it is). Move-only.
//
// A save that renames a new version over the file leaves this object
// holding the old one, unlinked: lock again before the next save.
class LockedFile {
public:
    static Result<LockedFile> Lock(std::string_view name);
    // As Lock, for a path as the system names it (no DOS name resolution).
    static Result<LockedFile> LockPath(const std::filesystem::path& path);

    // fd(), path() (through links: the file itself), size() (once locked),
    // writable().
    const OpenFile& file() const { return file_; }

private:
    explicit LockedFile(OpenFile file) : file_(std::move(file)) {}

    OpenFile file_;
};

}  // namespace kelp
