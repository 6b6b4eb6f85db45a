// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/system/result.hpp"

namespace kelp {

// Opens the file at path with flags (O_RDONLY or O_RDWR, O_CLOEXEC is
// added) only if it is a regular file. The open does not wait: a named pipe
// or a device is opened without blocking, found out by fstat and closed
// again; a regular file then loses O_NONBLOCK. The descriptor, with st
// filled in; otherwise why not ("it is a named pipe, not a regular file", or
// the system's reason), errno then the open's error, or 0 when the file
// opened but is not a regular one.
Result<int> OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& st);

// Why a file of this type (st_mode) is not opened as a regular file.
std::string NotRegular(mode_t mode);

}  // namespace kelp
