// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.hpp"

namespace kelp {

// An open regular file, closed when destroyed. Move-only.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    // Opens an existing file by a DOS name (see ResolveFileName) for reading
    // and writing; a file that may be read but not written (its permissions,
    // a read-only file system, a running program) is opened for reading only
    // and is not writable(). A directory or anything but a regular file is
    // not opened, and the open never waits (a named pipe without a writer,
    // a device). A failure gives the system's reason.
    // Where a killed in-place save left a copy of the file's old bytes beside
    // it (see leftovers.hpp) and no other program holds the file locked, the
    // old bytes are put back first; while another one does, the file is read
    // as it is.
    static Result<OpenFile> OpenExisting(std::string_view name);

    int fd() const { return fd_; }
    // The resolved path the file was opened by.
    const std::filesystem::path& path() const { return path_; }
    // Length and permission bits at the time of the open.
    std::uint64_t size() const { return size_; }
    unsigned mode() const { return mode_; }
    // Whether the file was opened for writing too; if not, writeError() says
    // why it could not be.
    bool writable() const { return writeError_.empty(); }
    const std::string& writeError() const { return writeError_; }

    // Reads bytes.size() bytes at offset; fails when the file system fails
    // or the file ends first (the reason then says so).
    Result<void> ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const;

    // The file's bytes from byte 0 up to the end that the reads find, at
    // most limit of them, whatever length the file reported (files in /proc
    // and /sys report more than they hold); the system's reason when a read
    // fails.
    Result<std::vector<std::uint8_t>> ReadToEnd(std::uint64_t limit) const;

private:
    friend class LockedFile;
    // Opens the file at path as OpenExisting does, leaving any leftovers.
    static Result<OpenFile> OpenPath(const std::filesystem::path& path);

    int fd_ = -1;
    std::filesystem::path path_;
    std::uint64_t size_ = 0;
    unsigned mode_ = 0;
    std::string writeError_;
};

// The text of errno value code.
std::string ErrorText(int code);

// Reads bytes.size() bytes of fd from offset on, again after an
// interruption; false when a read fails (errno set) or the file ends first
// (errno 0).
bool ReadExactlyAt(int fd, std::uint64_t offset, std::span<std::uint8_t> bytes);

// Writes bytes to an open file as write(2) does: the number of bytes written,
// or -1 with errno set. Tests pass one that fails part-way.
using WriteCall = std::function<long(int fd, std::span<const std::uint8_t> bytes)>;

// Writes all of bytes at the file's position through write (or write(2) when
// it is empty), again after an interruption; false with errno set when it
// fails (ENOSPC for a write that wrote nothing), done saying how far it got.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, const WriteCall& write,
              std::size_t& done);

// Whether the open file holds exactly bytes, no more and no fewer.
bool FileHolds(int fd, std::span<const std::uint8_t> bytes);

}  // namespace kelp
