// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>

namespace kelp::test {

// For the calling child only: mounts a tmpfs of the given size over folder
// in a mount namespace of its own (and a user namespace where it is not
// root), and makes it the current directory. Throws ChildSetUpFailed where
// that cannot be made.
void MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes);

// Makes the disk that MountSmallDisk mounted read-only.
void MakeDiskReadOnly(const std::filesystem::path& folder);

// Fills the current directory's file system with the file name, up to the
// last byte it takes.
void FillDisk(const std::filesystem::path& name);

}  // namespace kelp::test
