// SPDX-License-Identifier: MIT
#pragma once

// An icon file read once, from one open file, into memory: what counting its
// icons, loading one of them or showing them all needs. The walks then run
// over this copy, so a file that another program shrinks or rewrites while
// it is read is only a file that holds other bytes (fewer icons, or no valid
// icon file at all); nothing after the read can fail.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "icn/header.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/result.hpp"

namespace kelp {

// No walk reaches beyond kMaxFileBytes: with one byte more kept, a walk over
// the copy stops where it would stop over the whole file, and a longer file
// shows as one.
inline constexpr std::uint64_t kSnapshotBytes = icn::kMaxFileBytes + 1;

struct IconFileSnapshot {
    std::string name;            // the name it was read by, for messages
    std::filesystem::path path;  // the resolved path the file was opened by
    bool writable = false;       // the file was opened for writing too
    // The file's bytes from its start up to the end of the file as the reads
    // found it, at most kSnapshotBytes of them (see OpenFile::ReadToEnd).
    std::vector<std::uint8_t> bytes;
    // More bytes than kMaxFileBytes: longer than an icon file can be.
    bool tooLong() const { return bytes.size() > icn::kMaxFileBytes; }
    icn::MemorySource source() const { return icn::MemorySource(bytes); }
};

// Opens the icon file by its DOS name (see OpenFile::OpenExisting: without
// blocking, regular files only); a failure says "Open of NAME failed: why".
Result<OpenFile> OpenIconFile(std::string_view name);

// Reads the open file, which name names, up to its end (at most
// kSnapshotBytes); a failure says "Read of NAME failed: why".
Result<IconFileSnapshot> ReadIconFile(const OpenFile& file, std::string_view name);

// Both: the file by its DOS name, read up to its end.
Result<IconFileSnapshot> ReadIconFile(std::string_view name);

}  // namespace kelp
