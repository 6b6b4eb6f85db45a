#include "icntool/output_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
#include <system_error>

#include "icntool/regular_file.hpp"
#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"

namespace kelp::icntool {

namespace fs = std::filesystem;

namespace {

using Bytes = std::span<const std::uint8_t>;

// A file as it was before the write: new, or there with these bytes.
struct Before {
    bool existed = false;
    std::vector<std::uint8_t> bytes;
};

std::string Failed(const fs::path& path, const std::string& why) {
    return "Write of " + path.string() + " failed: " + why;
}

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// Whether a new file may be made in the folder; error set when not.
bool FolderTakesNewFiles(const fs::path& path, std::string& error) {
    const fs::path folder = FolderOf(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = Failed(path, "there is no folder " + folder.string());
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = Failed(path, "cannot create it: " + ErrorText(errno));
        return false;
    }
    return true;
}

// What the file holds now, after checking that it can be written; error set
// when it cannot. Nothing waits: a named pipe is refused without opening it
// for good. lastFolder is the folder last found to take new files.
std::optional<Before> Check(const fs::path& path, fs::path& lastFolder, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        if (FolderOf(path) != lastFolder) {
            if (!FolderTakesNewFiles(path, error)) return std::nullopt;
            lastFolder = FolderOf(path);
        }
        return Before{};
    }
    if (status.type() == fs::file_type::symlink &&
        fs::status(path, ec).type() == fs::file_type::not_found) {
        error = Failed(path, "it is a symbolic link to nothing; no file is made through it");
        return std::nullopt;
    }
    struct stat st {};
    std::string why;
    const Descriptor fd(OpenRegularFile(path, O_RDWR, st, why));
    if (fd.get() < 0) {
        error = Failed(path, why);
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

// Writes all of bytes through write (or write(2)); false with errno set.
bool WriteAll(int fd, Bytes bytes, const WriteCall& write) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const Bytes rest = bytes.subspan(done);
        const long wrote =
            write ? write(fd, rest) : static_cast<long>(::write(fd, rest.data(), rest.size()));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Makes a new file holding bytes; empty on success. The name must not be
// there, not even as a symbolic link. Synced later, with the others. A file
// made but not written whole is removed again.
std::string CreateNew(const OutputFile& file, const WriteCall& write) {
    const int fd =
        ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(file.path, "cannot create it: " + ErrorText(errno));
    bool written = WriteAll(fd, file.bytes, write);
    int code = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written) return {};
    ::unlink(file.path.c_str());
    return Failed(file.path, "write failed: " + ErrorText(code));
}

// Writes one file; empty on success. A file there is replaced at once,
// synced; a new one is made.
std::string WriteOne(const OutputFile& file, const Before& before, const WriteCall& write) {
    if (!before.existed) return CreateNew(file, write);
    const std::string failed = ReplaceFileContents(file.path, before.bytes, file.bytes, write);
    return failed.empty() ? failed : Failed(file.path, failed);
}

// Puts a written file back as it was; false when that fails.
bool Undo(const OutputFile& file, const Before& before) {
    if (before.existed) return ReplaceFileContents(file.path, file.bytes, before.bytes).empty();
    return ::unlink(file.path.c_str()) == 0;
}

// Syncs the new files, then each of their folders once, so that they stay
// after a crash; empty on success.
std::string SyncNewFiles(std::span<const OutputFile> files, std::span<const Before> before) {
    std::set<fs::path> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (before[i].existed) continue;  // replaced and synced already
        const fs::path& path = files[i].path;
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
            return Failed(path, "sync failed: " + ErrorText(errno));
        }
        folders.insert(FolderOf(path));
    }
    for (const fs::path& folder : folders) {
        const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
            return "Sync of the folder " + folder.string() + " failed: " + ErrorText(errno);
        }
    }
    return {};
}

}  // namespace

std::string WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write) {
    std::vector<Before> before;
    before.reserve(files.size());
    fs::path lastFolder;
    for (const OutputFile& file : files) {
        std::string error;
        std::optional<Before> checked = Check(file.path, lastFolder, error);
        if (!checked) return error;
        before.push_back(std::move(*checked));
    }
    // On a failure, the files written before it are put back.
    const auto undoFirst = [&](std::size_t count, std::string failed) {
        for (std::size_t j = count; j-- > 0;) {
            if (!Undo(files[j], before[j])) {
                failed += "; " + files[j].path.string() + " could not be put back as it was";
            }
        }
        return failed;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string failed = WriteOne(files[i], before[i], write);
        if (!failed.empty()) return undoFirst(i, failed);
    }
    const std::string failed = SyncNewFiles(files, before);
    if (!failed.empty()) return undoFirst(files.size(), failed);
    return {};
}

}  // namespace kelp::icntool
