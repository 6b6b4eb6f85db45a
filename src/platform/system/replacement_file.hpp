// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

namespace kelp {

// The temporary file that a new version of a file (or a copy of its old
// bytes) is written into before it is renamed or linked into place. Its
// name, when it has one, is TemporaryNameOf(target) (see leftovers.hpp):
// one fixed name per file, so that what a killed save left is found without
// listing the folder. It is held under flock from its creation on, so
// RemoveStaleTemporary leaves it alone while it is in use.
// Closed, and removed if it has a name, when destroyed before it is renamed
// or linked. Move-only. Failing operations leave errno set.
class ReplacementFile {
public:
    enum class Kind {
        Unnamed,  // O_TMPFILE: no name until Name(), so a killed program leaves nothing
        Named,    // named from the start
    };

    // Creates the file in target's folder (a stale temporary file of that
    // name is removed first); nullopt when that fails.
    static std::optional<ReplacementFile> Create(const std::filesystem::path& target, Kind kind);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    int fd() const { return fd_; }

    // Links an unnamed file into the folder under its temporary name (a
    // named one has its name already). Call it only once the contents are
    // synced. An unnamed file needs /proc for it.
    bool Name();
    // Renames the file over target, then closes it.
    bool RenameOver(const std::filesystem::path& target);
    // Links the file in as target, which must not exist (EEXIST otherwise,
    // also for a dangling symbolic link), and drops its temporary name.
    // Call it only once the contents are synced. An unnamed file needs /proc
    // for it.
    bool LinkAs(const std::filesystem::path& target);

private:
    ReplacementFile() = default;
    void Discard();

    int fd_ = -1;
    std::filesystem::path target_;     // the file it is made for
    std::filesystem::path temporary_;  // the name it has or gets
    bool named_ = false;
};

}  // namespace kelp
