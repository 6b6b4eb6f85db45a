// WriteIcon: replacing or appending one icon without ever leaving a mix of
// old and new bytes in the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "iconlib/icn_file.hpp"
#include "iconlib/icn_walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_access.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

WriteResult Result(WriteOutcome outcome, std::string message) {
    return WriteResult{outcome, std::move(message)};
}

long PlainWrite(int fd, std::span<const std::uint8_t> bytes) {
    return static_cast<long>(::write(fd, bytes.data(), bytes.size()));
}

// Writes bytes as the new content of target: into a temporary file in the
// same directory with the given permission bits, synced, then renamed over
// target. On failure the temporary file is removed and target is untouched.
// Returns an empty string on success, else what failed.
std::string ReplaceFile(const fs::path& target, unsigned mode, std::span<const std::uint8_t> bytes,
                        const WriteCall& write) {
    const fs::path dir = target.parent_path();
    std::string temp =
        (dir.empty() ? fs::path(".") : dir) / ("." + target.filename().string() + ".XXXXXX");
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return "cannot create a temporary file beside it: " + ErrorText(errno);

    const auto fail = [&](const std::string& what) {
        const int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return what + ": " + ErrorText(code);
    };
    if (::fchmod(fd, mode) != 0) return fail("cannot set its permissions");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long wrote =
            write ? write(fd, bytes.subspan(done)) : PlainWrite(fd, bytes.subspan(done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = ENOSPC;
            return fail("write failed after " + std::to_string(done) + " bytes");
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0) return fail("sync failed");
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return "close failed: " + ErrorText(code);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return "rename over the old file failed: " + ErrorText(code);
    }
    // Make the rename itself durable; the file is complete either way.
    const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace

WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      const IconEntry& entry, const WriteCall& write) {
    const std::string file(name);
    if (type != kTPImage) {
        return Result(WriteOutcome::Refused,
                      "file type " + std::to_string(type) + " is not an icon file format");
    }
    if (n < 1) return Result(WriteOutcome::Refused, "there is no icon number " + std::to_string(n));

    // The image must be one whole ImageBuffer of the entry's dimensions.
    const int width = entry.width;
    const int height = entry.height;
    const std::uint32_t size =
        width < 1 || height < 1 ? 0 : icn::ImageBytes(unsigned(width - 1), unsigned(height - 1));
    if (size == 0 || entry.image.size() < size || image::Width(entry.image) != width ||
        image::Height(entry.image) != height) {
        return Result(WriteOutcome::Refused, "the image is not a whole " + std::to_string(width) +
                                                 "x" + std::to_string(height) + " icon");
    }

    std::string error;
    std::optional<OpenFile> opened = OpenFile::OpenExisting(name, error);
    if (!opened) return Result(WriteOutcome::Failed, "Open of " + file + " failed: " + error);
    if (!opened->writable()) {
        return Result(WriteOutcome::Refused, file + " cannot be written: " + opened->writeError());
    }
    if (opened->size() > icn::kMaxFileBytes) {
        return Result(WriteOutcome::Refused, file + " is longer than an icon file can be");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened->size()));
    if (!opened->ReadAt(0, bytes, error)) {
        return Result(WriteOutcome::Failed, "Read of " + file + " failed: " + error);
    }
    // Through a symbolic link the file it points at is replaced, not the link.
    fs::path path = opened->path();
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path real = fs::canonical(path, ec);
        if (ec) return Result(WriteOutcome::Failed, "Open of " + file + " failed: " + ec.message());
        path = real;
    }
    const unsigned mode = opened->mode();
    opened.reset();

    // The header walk, on the copy of the file.
    const icn::MemorySource src(bytes);
    const std::string answer = icn::Dimensions(src, n);
    const std::string wanted = std::to_string(width) + "x" + std::to_string(height);
    const std::span<const std::uint8_t> icon = entry.image.first(size);
    const std::string number = "icon " + std::to_string(n);
    if (answer == "EOF") {
        const int next = icn::NextNumber(src);
        if (next == 0) return Result(WriteOutcome::Refused, file + " is not a valid icon file");
        if (n != next) {
            return Result(WriteOutcome::Refused,
                          number + " lies beyond the next icon number " + std::to_string(next));
        }
        if (icn::Offset(src, next) != bytes.size()) {
            return Result(WriteOutcome::Refused, "the last icon of " + file + " is cut short");
        }
        if (bytes.size() > icn::kLastIconStart) {
            return Result(WriteOutcome::Refused,
                          file + " is full: an icon must start below byte 65,536");
        }
        bytes.insert(bytes.end(), icon.begin(), icon.end());
    } else if (answer == wanted) {
        const std::uint64_t at = icn::Offset(src, n);
        if (at + size > bytes.size()) {
            return Result(WriteOutcome::Refused, number + " of " + file + " is cut short");
        }
        std::copy(icon.begin(), icon.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (answer == "OutOfRange") {
        return Result(WriteOutcome::Refused, number + " of " + file + " cannot be reached");
    } else {
        return Result(WriteOutcome::DimensionsDiffer, number + " of " + file + " is " + answer);
    }

    const std::string failed = ReplaceFile(path, mode, bytes, write);
    if (!failed.empty()) {
        return Result(WriteOutcome::Failed, "Write of " + file + " failed: " + failed);
    }
    return Result(WriteOutcome::Written, {});
}

}  // namespace kelp
