#include "icntool/output_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"

namespace kelp::icntool {

namespace fs = std::filesystem;

namespace {

// A file as it was before the write: new, or there with these bytes.
struct Before {
    bool existed = false;
    std::vector<std::uint8_t> bytes;
};

std::string Failed(const fs::path& path, const std::string& why) {
    return "Write of " + path.string() + " failed: " + why;
}

// What the file holds now, after checking that it can be written; error set
// when it cannot.
std::optional<Before> Check(const fs::path& path, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        if (!fs::is_directory(folder, ec)) {
            error = Failed(path, "there is no folder " + folder.string());
            return std::nullopt;
        }
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            error = Failed(path, "cannot create it: " + ErrorText(errno));
            return std::nullopt;
        }
        return Before{};
    }
    const Descriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0) {
        error = Failed(path, ErrorText(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = Failed(path, "not a regular file");
        return std::nullopt;
    }
    Before before{true, std::vector<std::uint8_t>(static_cast<std::size_t>(st.st_size))};
    std::size_t done = 0;
    while (done < before.bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), before.bytes.data() + done, before.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            error = Failed(path, got < 0 ? ErrorText(errno) : "it changed while it was read");
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return before;
}

// Writes one file; empty on success. A new file that cannot be written is
// removed again.
std::string WriteOne(const OutputFile& file, const Before& before, const WriteCall& write) {
    if (before.existed) {
        const std::string failed = ReplaceFileContents(file.path, before.bytes, file.bytes, write);
        return failed.empty() ? failed : Failed(file.path, failed);
    }
    const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(file.path, "cannot create it: " + ErrorText(errno));
    ::close(fd);
    const std::string failed = ReplaceFileContents(file.path, {}, file.bytes, write);
    if (failed.empty()) return failed;
    std::error_code ec;
    fs::remove(file.path, ec);
    return Failed(file.path, failed);
}

// Puts a written file back as it was; false when that fails.
bool Undo(const OutputFile& file, const Before& before) {
    std::error_code ec;
    if (before.existed) return ReplaceFileContents(file.path, file.bytes, before.bytes).empty();
    return fs::remove(file.path, ec);
}

}  // namespace

std::string WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write) {
    std::vector<Before> before;
    before.reserve(files.size());
    for (const OutputFile& file : files) {
        std::string error;
        std::optional<Before> checked = Check(file.path, error);
        if (!checked) return error;
        before.push_back(std::move(*checked));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string failed = WriteOne(files[i], before[i], write);
        if (failed.empty()) continue;
        for (std::size_t j = i; j-- > 0;) {
            if (!Undo(files[j], before[j])) {
                failed += "; " + files[j].path.string() + " could not be put back as it was";
            }
        }
        return failed;
    }
    return {};
}

}  // namespace kelp::icntool
