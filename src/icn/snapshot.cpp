// SPDX-License-Identifier: MIT
#include "icn/snapshot.hpp"

namespace kelp {

// Turns a DOS name into an open file and then into a snapshot, putting the failed step and the
// name before the reason; path and writable come from the same open file as the bytes, so they
// belong together.
Result<OpenFile> OpenIconFile(std::string_view name) {
    Result<OpenFile> file = OpenFile::OpenExisting(name);
    if (!file) return Fail("Open of " + std::string(name) + " failed: " + file.reason());
    return file;
}

Result<IconFileSnapshot> ReadIconFile(const OpenFile& file, std::string_view name) {
    Result<std::vector<std::uint8_t>> bytes = file.ReadToEnd(kSnapshotBytes);
    if (!bytes) return Fail("Read of " + std::string(name) + " failed: " + bytes.reason());
    return IconFileSnapshot{std::string(name), file.path(), file.writable(), std::move(*bytes)};
}

Result<IconFileSnapshot> ReadIconFile(std::string_view name) {
    const Result<OpenFile> file = OpenIconFile(name);
    if (!file) return file.failure();
    return ReadIconFile(*file, name);
}

}  // namespace kelp
