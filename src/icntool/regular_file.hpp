// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace kelp::icntool {

// Opens the file at path with flags (O_RDONLY or O_RDWR, O_CLOEXEC is
// added) only if it is a regular file. The open does not wait: a named pipe
// or a device is opened without blocking, found out by fstat and closed
// again; a regular file then loses O_NONBLOCK. The descriptor, with st
// filled in; -1 with why set ("it is a named pipe, not a regular file", or
// the system's reason) otherwise.
int OpenRegularFile(const std::filesystem::path& path, int flags, struct stat& st,
                    std::string& why);

}  // namespace kelp::icntool
