// SPDX-License-Identifier: MIT
#include "iconlib/icn_snapshot.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/system/file_access.hpp"

namespace kelp {

bool ReadWholeFile(const OpenFile& file, std::vector<std::uint8_t>& bytes, std::string& error) {
    // Reads until a read finds the end, whatever length the file reported;
    // that length only sizes the first buffer (one byte more, so that the
    // end is seen without growing it).
    const std::uint64_t limit = kSnapshotBytes;
    bytes.assign(static_cast<std::size_t>(std::min(limit, file.size() + 1)), 0);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            if (done == limit) break;
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, done * 2 + 4096)));
        }
        const ssize_t got =
            ::pread(file.fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            error = ErrorText(errno);
            bytes.clear();
            return false;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

SnapshotRead ReadIconFile(std::string_view name) {
    SnapshotRead read;
    read.snapshot.name = std::string(name);
    std::string error;
    const std::optional<OpenFile> file = OpenFile::OpenExisting(name, error);
    if (!file) {
        read.failure = SnapshotFailure::NotOpened;
        read.error = "Open of " + std::string(name) + " failed: " + error;
        return read;
    }
    read.snapshot.path = file->path();
    read.snapshot.writable = file->writable();
    if (!ReadWholeFile(*file, read.snapshot.bytes, error)) {
        read.failure = SnapshotFailure::NotRead;
        read.error = "Read of " + std::string(name) + " failed: " + error;
    }
    return read;
}

}  // namespace kelp
