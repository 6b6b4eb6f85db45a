// SPDX-License-Identifier: MIT
#pragma once

// An icon file read once, from one open file, into memory: what counting its
// icons, loading one of them or showing them all needs. The walks then run
// over this copy, so a file that another program shrinks or rewrites while
// it is read is only a file that holds other bytes (fewer icons, or no valid
// icon file at all); nothing after the read can fail.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "iconlib/icn_walk.hpp"

namespace kelp {

class OpenFile;

// No walk reaches beyond kMaxFileBytes: with one byte more kept, a walk over
// the copy stops where it would stop over the whole file, and a longer file
// shows as one.
inline constexpr std::uint64_t kSnapshotBytes = icn::kMaxFileBytes + 1;

struct IconFileSnapshot {
    std::string name;            // the name it was read by, for messages
    std::filesystem::path path;  // the resolved path the file was opened by
    bool writable = false;       // the file was opened for writing too
    // The file's bytes from its start up to the end of the file as the reads
    // found it, at most kSnapshotBytes of them (the file's reported length is
    // not trusted: files in /proc and /sys report more than they hold).
    std::vector<std::uint8_t> bytes;
    // More bytes than kMaxFileBytes: longer than an icon file can be.
    bool tooLong() const { return bytes.size() > icn::kMaxFileBytes; }
    icn::MemorySource source() const { return icn::MemorySource(bytes); }
};

enum class SnapshotFailure {
    None,
    NotOpened,  // no regular file of that name could be opened
    NotRead,    // it was opened, but reading it failed
};

struct SnapshotRead {
    IconFileSnapshot snapshot;  // holds the file when failure is None
    SnapshotFailure failure = SnapshotFailure::None;
    // What failed, naming the operation and the file: "Open of NAME failed:
    // why" or "Read of NAME failed: why".
    std::string error;
    bool ok() const { return failure == SnapshotFailure::None; }
};

// Opens the file by its DOS name (see OpenFile::OpenExisting: without
// blocking, regular files only) and reads it up to its end, at most
// kSnapshotBytes. Never ends the program.
SnapshotRead ReadIconFile(std::string_view name);

// The same from a file the caller holds open (a locked file, for example):
// read from byte 0 up to its end, at most kSnapshotBytes; false with error
// set when a read fails.
bool ReadWholeFile(const OpenFile& file, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace kelp
